// The page's one executor of a window's picture: the core composes the drawing operations
// (device pixels, paint order, within a clip); this only carries them out on a canvas,
// and measures text for the core in the face it draws it in.
"use strict";

const HradlaDraw = (() => {
  const rgb = (n) => "#" + n.toString(16).padStart(6, "0");
  const symbols = new Map();  // "name" or "name.code" -> loaded image
  let meter = null;

  function font(px, bold) {
    return (bold ? "bold " : "") + px + "px 'Liberation Sans'";
  }

  const advances = new Map();  // font -> a character, or a pair -> its whole advance, its kerning
  // The faces' kerning of pairs with a space, which the browser leaves out of what it
  // measures (fonts/kerning.json).
  let spaceKerning = { unitsPerEm: 1, regular: {}, bold: {} };
  function useSpaceKerning(kerning) {
    spaceKerning = kerning;
    advances.clear();
    measured.clear();
  }

  // [advance, line height, ascent] of `text`, whole pixels, as the desktop's face lays text
  // out: each character's advance rounded to whole pixels, and the kerning of each pair
  // rounded on its own. The face kerns only in a script: a text of no letter at all (digits,
  // signs) is not kerned. Each text is measured once (and what was measured forgotten now
  // and then, as a long run words a new count every frame).
  const measured = new Map();
  function measure(text, px, bold) {
    const key = (bold ? "b" : "r") + px + " " + text;
    let m = measured.get(key);
    if (m) return m;
    if (!meter) meter = document.createElement("canvas").getContext("2d");
    const f = font(px, bold);
    meter.font = f;
    if (!advances.has(f)) advances.set(f, new Map());
    const own = advances.get(f);
    const width = (s) => meter.measureText(s).width;
    const kerning = (pair) => {
      const spaced = (bold ? spaceKerning.bold : spaceKerning.regular)[pair];
      if (spaced !== undefined) return (spaced * px) / spaceKerning.unitsPerEm;
      if (pair.includes(" ")) return 0;
      const [a, b] = [...pair];
      return width(pair) - width(a) - width(b);
    };
    const chars = [...text];
    const kerned = /\p{L}/u.test(text);
    let advance = 0;
    chars.forEach((c, i) => {
      if (!own.has(c)) own.set(c, Math.round(width(c)));
      advance += own.get(c);
      if (i + 1 === chars.length || !kerned) return;
      const pair = c + chars[i + 1];
      if (!own.has(pair)) own.set(pair, Math.round(kerning(pair)));
      advance += own.get(pair);
    });
    const metrics = meter.measureText(text);
    const ascent = Math.round(metrics.fontBoundingBoxAscent);
    m = [advance, ascent + Math.round(metrics.fontBoundingBoxDescent), ascent];
    if (measured.size >= 4096) measured.clear();
    measured.set(key, m);
    return m;
  }

  // A text black on white in a scratch as large as its advance and line with a margin,
  // rotated to run bottom to top where `upward`: its size and its coverage, 0 to 255.
  function ink(text, px, bold, upward) {
    const [advance, height, ascent] = measure(text, px, bold);
    const margin = Math.floor(px / 2) + 2;
    const along = advance + 2 * margin, across = height + 2 * margin;
    const width = upward ? across : along, h = upward ? along : across;
    const c = document.createElement("canvas");
    c.width = width;
    c.height = h;
    const g = c.getContext("2d");
    g.fillStyle = "#fff";
    g.fillRect(0, 0, width, h);
    g.fillStyle = "#000";
    g.font = font(px, bold);
    if (upward) {
      g.translate(margin + ascent, along - margin);
      g.rotate(-Math.PI / 2);
      g.fillText(text, 0, 0);
    } else {
      g.fillText(text, margin, margin + ascent);
    }
    const data = g.getImageData(0, 0, width, h).data;
    const coverage = new Uint8Array(width * h);
    for (let k = 0; k < coverage.length; ++k) coverage[k] = 255 - data[4 * k];
    return { width, height: h, coverage };
  }

  // Pixels of the module (0xffRRGGBB, little-endian) into a canvas of their size, and back.
  function fromModule(bytes, width, height) {
    const c = document.createElement("canvas");
    c.width = width;
    c.height = height;
    const g = c.getContext("2d");
    const image = g.createImageData(width, height);
    for (let k = 0; k < width * height; ++k) {
      image.data[4 * k] = bytes[4 * k + 2];
      image.data[4 * k + 1] = bytes[4 * k + 1];
      image.data[4 * k + 2] = bytes[4 * k];
      image.data[4 * k + 3] = 255;
    }
    g.putImageData(image, 0, 0);
    return c;
  }
  function toModule(c, bytes) {
    const data = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    for (let k = 0; k < c.width * c.height; ++k) {
      bytes[4 * k] = data[4 * k + 2];
      bytes[4 * k + 1] = data[4 * k + 1];
      bytes[4 * k + 2] = data[4 * k];
      bytes[4 * k + 3] = 255;
    }
  }

  // Writes `text` over pixels (0xffRRGGBB, little-endian) within `area` by alignment flags
  // (1 left, 2 right, 4 centred; 0x20 top, 0x40 bottom, 0x80 centred).
  function write(bytes, width, height, area, align, text, px, bold, colour) {
    const c = fromModule(bytes, width, height);
    const g = c.getContext("2d");
    const [advance, lineHeight, ascent] = measure(text, px, bold);
    const [l, t, w, h] = area;
    const x = align & 2 ? l + w - advance : align & 4 ? l + Math.floor((w - advance) / 2) : l;
    const y = align & 0x40 ? t + h - lineHeight : align & 0x80 ? t + Math.floor((h - lineHeight) / 2) : t;
    g.beginPath();
    g.rect(l, t, w, h);
    g.clip();
    g.font = font(px, bold);
    g.fillStyle = rgb(colour);
    g.fillText(text, x, y + ascent);
    toModule(c, bytes);
  }

  function key(name, code, index) {
    return index && index[name] && index[name].includes(code) ? name + "." + code : name;
  }

  // Loads the symbol images `names` in language `code` (its own copy where there is one);
  // one already on its way is waited for, not fetched again: how many could not be had.
  const coming = new Map();  // key -> its load, to whether it came
  async function loadSymbols(names, code, index) {
    const loaded = await Promise.all([...new Set(names)].map((n) => {
      const k = key(n, code, index);
      if (symbols.has(k)) return true;
      if (!coming.has(k))
        coming.set(k, new Promise((resolve) => {
          const image = new Image();
          image.onload = () => { symbols.set(k, image); resolve(true); };
          image.onerror = () => resolve(false);
          image.src = "symbols/" + k + ".png";
        }).finally(() => coming.delete(k)));
      return coming.get(k);
    }));
    return loaded.filter((ok) => !ok).length;
  }
  // A loaded symbol image (1x), or undefined.
  function symbol(name, code, index) {
    return symbols.get(key(name, code, index));
  }
  // What the pixels of the symbols' 1x copies stand for, where a palette moves any
  // (symbols/meanings.json: runs of a count and a meaning).
  let meaningsByKey = {};
  function useMeanings(runs) {
    meaningsByKey = runs;
  }
  // The runs of a copy; none where no palette moves its pixels.
  function meanings(name, code, index) {
    return meaningsByKey[key(name, code, index)] || null;
  }

  // Runs `ops` within the device boxes `clip` on the canvas, symbols in language `code`:
  // the build's copies, or what `drawn(component, name)` gives (at another scale, in another palette).
  function run(canvas, clip, ops, code, index, drawn) {
    const g = canvas.getContext("2d");
    g.save();
    g.beginPath();
    for (const [x, y, w, h] of clip) g.rect(x, y, w, h);
    g.clip();
    g.imageSmoothingEnabled = false;
    g.textBaseline = "alphabetic";
    // The colour and face are set only where they change: setting one costs more than most
    // of what is drawn with it.
    let colourNow = -1, faceNow = "";
    const colour = (c) => {
      if (c !== colourNow) g.fillStyle = rgb((colourNow = c));
    };
    const face = (px, bold) => {
      const f = font(px, bold);
      if (f !== faceNow) g.font = faceNow = f;
    };
    for (const op of ops) {
      switch (op[0]) {
        case "fill":
          colour(op[5]);
          g.fillRect(op[1], op[2], op[3], op[4]);
          break;
        case "symbol": {
          const image = drawn ? drawn(op[6], op[1]) : symbols.get(key(op[1], code, index));
          if (!image) break;
          const w = op[4] >= 0 ? op[4] : image.width, h = op[5] >= 0 ? op[5] : image.height;
          g.drawImage(image, 0, 0, w, h, op[2], op[3], w, h);
          break;
        }
        case "text": {
          const [, text, px, bold, ink, x, y, centred, box, spill] = op;
          // Set before the text's own clip, so that they outlast it.
          face(px, bold);
          colour(ink);
          const clipped = !spill && box[2] > 0 && box[3] > 0;
          if (clipped) {
            g.save();
            g.beginPath();
            g.rect(box[0], box[1], box[2], box[3]);
            g.clip();
          }
          if (centred) {
            const [advance, height, ascent] = measure(text, px, bold);
            g.fillText(text, box[0] + Math.floor((box[2] - advance) / 2), box[1] + Math.floor((box[3] - height) / 2) + ascent);
          } else {
            g.fillText(text, x, y);
          }
          if (clipped) g.restore();
          break;
        }
        case "frame": {
          // One device pixel round the inside of the box, solid or a dot every other pixel.
          const [, x, y, w, h, ink, dotted] = op;
          colour(ink);
          if (!dotted) {
            g.fillRect(x, y, w, 1);
            g.fillRect(x, y + h - 1, w, 1);
            g.fillRect(x, y, 1, h);
            g.fillRect(x + w - 1, y, 1, h);
            break;
          }
          for (let i = 0; i < w; i += 2) {
            g.fillRect(x + i, y, 1, 1);
            g.fillRect(x + i, y + h - 1, 1, 1);
          }
          for (let i = 0; i < h; i += 2) {
            g.fillRect(x, y + i, 1, 1);
            g.fillRect(x + w - 1, y + i, 1, 1);
          }
          break;
        }
        case "stroke": {
          // Square ends, no blending: a t x t square at every pixel of each segment, the
          // segment's pixels stepped along its longer axis.
          const [, t, ink, points] = op;
          colour(ink);
          const half = Math.floor(t / 2);
          for (let k = 0; k + 3 < points.length; k += 2) {
            const [x1, y1, x2, y2] = [points[k], points[k + 1], points[k + 2], points[k + 3]];
            const steps = Math.max(Math.abs(x2 - x1), Math.abs(y2 - y1));
            for (let i = 0; i <= steps; ++i) {
              const x = steps ? Math.round(x1 + ((x2 - x1) * i) / steps) : x1;
              const y = steps ? Math.round(y1 + ((y2 - y1) * i) / steps) : y1;
              g.fillRect(x - half, y - half, t, t);
            }
          }
          break;
        }
      }
    }
    g.restore();
  }

  return { loadSymbols, symbol, useMeanings, meanings, run, font, measure, useSpaceKerning, ink, write, fromModule, toModule, rgb };
})();
