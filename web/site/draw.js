// The page's one executor of a window's picture: the module composes the operations, in
// layout pixels and paint order; this only carries them out on a canvas.
"use strict";

const HradlaDraw = (() => {
  const rgb = (n) => "#" + n.toString(16).padStart(6, "0");
  const symbols = new Map();  // "name" or "name.code" -> loaded image

  // Loads the symbol images `names` in language `code` (its own copy where there is one).
  async function loadSymbols(names, code, index) {
    const wanted = [...new Set(names)].filter((n) => !symbols.has(key(n, code, index)));
    await Promise.all(wanted.map((n) => new Promise((resolve) => {
      const k = key(n, code, index);
      const image = new Image();
      image.onload = () => { symbols.set(k, image); resolve(); };
      image.onerror = () => resolve();
      image.src = "symbols/" + k + ".png";
    })));
  }
  function key(name, code, index) {
    return index && index[name] && index[name].includes(code) ? name + "." + code : name;
  }

  function font(px, bold) {
    return (bold ? "bold " : "") + px + "px 'Liberation Sans'";
  }

  // Runs `ops` on the canvas's 2D context at device ratio `ratio`, symbols in `code`.
  function run(canvas, ops, ratio, code, index) {
    const g = canvas.getContext("2d");
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    g.imageSmoothingEnabled = false;
    g.textBaseline = "alphabetic";
    for (const op of ops) {
      switch (op[0]) {
        case "fill":
          g.fillStyle = rgb(op[5]);
          g.fillRect(op[1], op[2], op[3], op[4]);
          break;
        case "symbol": {
          const image = symbols.get(key(op[1], code, index));
          if (image) g.drawImage(image, 0, 0, Math.min(image.width, op[4]), Math.min(image.height, op[5]),
                                 op[2], op[3], Math.min(image.width, op[4]), Math.min(image.height, op[5]));
          break;
        }
        case "text": {
          const [, x, y, w, h, text, px, bold, colour, background] = op;
          g.font = font(px, bold);
          const m = g.measureText(text);
          const ascent = Math.round(m.fontBoundingBoxAscent);
          const height = Math.round(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent);
          if (background >= 0) {
            g.fillStyle = rgb(background);
            g.fillRect(x, y, Math.max(w, Math.ceil(m.width)), Math.max(h, height));
          }
          g.fillStyle = rgb(colour);
          g.fillText(text, x, y + ascent);
          break;
        }
      }
    }
  }

  return { loadSymbols, run, font, rgb };
})();
