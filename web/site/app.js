// The page: opens the window its address names, as the command line would, and maps what
// the module describes to the page: the picture to a canvas, switches and pictures that
// open a sibling to buttons, read-outs to outputs. Nothing here knows a circuit.
"use strict";

let LANGUAGES = [];  // the codes of the languages besides Czech (lang/index.json)
const LANGUAGE_KEY = "hradla.language";

let M = null;  // the module
const api = {};
const windows = new Map();  // window id -> its page side
let symbolIndex = {};
let ZOOM = { steps: [100], keys: [] };  // the desktop's zoom steps (per cent) and keys

function call(name, ...args) {
  return api[name](...args);
}
function json(name, ...args) {
  const text = call(name, ...args);
  return text ? JSON.parse(text) : null;
}

// "#PROGRAM?options": the command line's words, the options in query form.
function wordsOf(hash) {
  const text = hash.replace(/^#/, "");
  const at = text.indexOf("?");
  const program = decodeURIComponent(at < 0 ? text : text.slice(0, at));
  const words = program ? [program] : [];
  for (const [name, value] of new URLSearchParams(at < 0 ? "" : text.slice(at + 1))) {
    words.push("--" + name);
    if (value !== "") words.push(value);
  }
  return words;
}

function refuse(line) {
  let alert = document.getElementById("refusal");
  if (!alert) {
    alert = document.createElement("p");
    alert.id = "refusal";
    alert.setAttribute("role", "alert");
    document.getElementById("desk").before(alert);
  }
  alert.textContent = line;
}

function storedLanguage() {
  try {
    return localStorage.getItem(LANGUAGE_KEY) || "cs";
  } catch (e) {
    return "cs";
  }
}

// Opens the window `words` name; null when the command line is refused (said in the alert),
// or, for a sibling a window asked for, when any of it could not be had (its window says so).
async function open(words, channel = -1, sibling = false) {
  for (const word of words) call("hradla_arg", word);
  const id = call("hradla_open", storedLanguage());
  if (id < 0) {
    if (!sibling) refuse(call("hradla_refusal"));
    return null;
  }
  const d = json("hradla_describe", id);
  const symbols = d.ops.filter((op) => op[0] === "symbol").map((op) => op[1]);
  const missing = await HradlaDraw.loadSymbols(symbols, d.language, symbolIndex);
  if (missing && sibling) {
    call("hradla_close", id);
    return null;
  }
  const win = build(id, d);
  win.channel = channel;
  windows.set(id, win);
  document.getElementById("desk").append(win.element);
  settle(win, d);
  rescale(win);
  placeWindow(win);
  toFront(win);
  return win;
}

// A new window goes where it covers no other window: beside one, else below them all.
function placeWindow(win) {
  const boxes = [...windows.values()].filter((w) => w !== win).map((w) => w.element.getBoundingClientRect());
  const desk = document.getElementById("desk").getBoundingClientRect();
  const own = win.element.getBoundingClientRect();
  const overlaps = (x, y) => boxes.some((b) => x < b.right && x + own.width > b.left && y < b.bottom && y + own.height > b.top);
  const candidates = [[8, 8], ...boxes.flatMap((b) => [[b.right + 8, b.top], [b.left, b.bottom + 8]])];
  let spot = candidates.find(([x, y]) => x + own.width <= Math.max(desk.width, window.innerWidth) && !overlaps(x, y));
  if (!spot) spot = [8, Math.max(8, ...boxes.map((b) => b.bottom + 8))];
  win.element.style.left = Math.round(spot[0] - desk.left) + "px";
  win.element.style.top = Math.round(spot[1] - desk.top) + "px";
}

// The picture at the screen's ratio of device pixels to CSS pixels, composed again by the
// core so that every edge is a whole device pixel.
function rescale(win) {
  const ratio = window.devicePixelRatio || 1;
  if (ratio * win.zoom === win.scale) return;
  win.ratio = ratio;
  win.scale = ratio * win.zoom;
  win.drawn.clear();
  const changes = json("hradla_scale", win.id, win.scale);
  if (changes) settle(win, changes);
}
function watchRatio() {
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", () => {
    for (const win of windows.values()) rescale(win);
    watchRatio();
  }, { once: true });
}

let frontmost = 0;
function toFront(win) {
  win.element.style.zIndex = String(++frontmost);
}

function close(win) {
  for (const t of win.timers) if (t) clearInterval(t.handle);
  call("hradla_close", win.id);
  windows.delete(win.id);
  win.element.remove();
  carry();
}

// The window menu (right click, the Menu key), as the core describes it: entries run by
// the module, the page doing what only it can (files, the picture, the language kept).
// One entry of a menu: a button with its role, check and key, that closes the menu and runs.
function menuEntry(text, { role = "menuitem", checked, enabled = true, shortcut = "" }, run) {
  const entry = document.createElement("button");
  entry.type = "button";
  entry.setAttribute("role", role);
  if (checked !== undefined) entry.setAttribute("aria-checked", checked ? "true" : "false");
  entry.disabled = !enabled;
  entry.textContent = text.replace(/&/g, "");
  if (shortcut) {
    const key = document.createElement("span");
    key.className = "key";
    key.textContent = shortcut;
    entry.append(key);
    entry.setAttribute("aria-keyshortcuts", shortcut);
  }
  entry.addEventListener("click", () => {
    closeMenu();
    run();
  });
  return entry;
}
const separator = () => Object.assign(document.createElement("hr"), { role: "separator" });

// The window menu's entries into `into`, each submenu a group under its heading.
function addEntries(win, items, into) {
  for (const item of items) {
    if (item.items) {
      const group = document.createElement("div");
      group.setAttribute("role", "group");
      group.setAttribute("aria-label", item.text.replace(/&/g, ""));
      const heading = document.createElement("div");
      heading.className = "heading";
      heading.textContent = item.text.replace(/&/g, "");
      group.append(heading);
      addEntries(win, item.items, group);
      into.append(group);
    } else {
      const role = item.checkable ? (item.radio ? "menuitemradio" : "menuitemcheckbox") : "menuitem";
      into.append(menuEntry(item.text, { role, checked: item.checkable ? item.checked : undefined, enabled: item.enabled,
                                         shortcut: item.shortcut }, () => runEntry(win, item)));
    }
    if (item.separatorAfter) into.append(separator());
  }
}

// Arrows walk the entries, Escape closes the menu.
function menuKeys(menu, win) {
  menu.addEventListener("keydown", (event) => {
    const entries = [...menu.querySelectorAll("button:not(:disabled)")];
    const at = entries.indexOf(document.activeElement);
    if (event.key === "Escape") closeMenu(win);
    else if (event.key === "ArrowDown") entries[(at + 1) % entries.length].focus();
    else if (event.key === "ArrowUp") entries[(at - 1 + entries.length) % entries.length].focus();
    else return;
    event.preventDefault();
  });
}

// The menu at page point x, y: the component's own entries first (a breakpoint, a part to
// open), then the window's.
function openMenu(win, x, y, at) {
  closeMenu();
  const menu = document.createElement("div");
  menu.className = "menu";
  menu.setAttribute("role", "menu");
  menu.setAttribute("aria-label", win.d.name);
  const own = json("hradla_context", win.id, at.component, at.x, at.y) || [];
  own.forEach((item, k) =>
    menu.append(menuEntry(item.text, { role: "menuitemcheckbox", checked: item.checked },
                          () => serve(win, "hradla_context_run", win.id, k))));
  if (own.length) menu.append(separator());
  addEntries(win, json("hradla_menu", win.id), menu);
  zoomEntries(win, menu);
  document.body.append(menu);
  menu.style.left = Math.max(0, Math.min(x, window.innerWidth - menu.offsetWidth)) + "px";
  menu.style.top = Math.max(0, Math.min(y, window.innerHeight - menu.offsetHeight)) + "px";
  menuKeys(menu, win);
  const first = menu.querySelector("button:not(:disabled)");
  if (first) first.focus();
}
function closeMenu(win) {
  for (const m of document.querySelectorAll("body > .menu")) m.remove();
  if (win) win.client.querySelector("button, output")?.focus();
}
document.addEventListener("pointerdown", (event) => {
  if (!event.target.closest(".menu")) closeMenu();
});

const FILES = "/files";
function inFiles() {
  M.FS.mkdirTree(FILES);
  M.FS.chdir(FILES);
}
async function runEntry(win, item, given = null) {
  let file = "";
  if (item.act === "command" && item.file === "open") {
    const picked = given || await pickFile(item.filter);
    if (!picked) return;
    file = picked.name.replace(/[\\/]/g, "_");
    inFiles();
    M.FS.writeFile(file, new Uint8Array(await picked.arrayBuffer()));
  } else if (item.act === "command" && item.file === "save") {
    const suffix = (item.filter.match(/\*(\.[A-Za-z0-9]+)/) || ["", ".txt"])[1];
    file = win.d.program + suffix;
  }
  // Files go by their own names, as the user named them, in the page's folder of files.
  if (file) inFiles();
  if (item.act === "language") await loadCatalogue(languageOf(item));
  // What was drawn in the old palette goes.
  if (item.act === "palette") win.drawn.clear();
  const changes = M.ccall("hradla_menu_run", "string", ["number", "string", "string"], [win.id, item.path, file]);
  if (!changes) return;
  const reply = JSON.parse(changes);
  settle(win, reply);
  carry();
  if (reply.error) messageBox(win, { title: reply.errorTitle || win.d.name, text: reply.error });
  else if (item.act === "command" && item.file === "save") download(new Blob([M.FS.readFile(FILES + "/" + file)]), file);
  if (reply.act === "language") await speak(win, reply.language);
  if (reply.act === "save-picture") choosePictureType(win);
  if (reply.act === "copy-picture")
    pictureCanvas(win, 0).toBlob((blob) => navigator.clipboard?.write([new ClipboardItem({ "image/png": blob })]).catch(() => {}));
  if (reply.act === "about")
    messageBox(win, JSON.parse(M.ccall("hradla_about", "string", ["number", "string"],
                                       [win.id, document.getElementById("version").dataset.version])));
}

// "Uložit obrázek…": the desktop's file types to choose from, then the file downloaded.
function choosePictureType(win) {
  const texts = pageTexts(win.d.language);
  const types = json("hradla_picture_types", win.id);
  const box = messageBox(win, { title: texts.savePicture, text: "" }, "picture");
  box.querySelectorAll("button.type").forEach((b) => b.remove());
  const choices = types.map((type) => {
    const choice = Object.assign(document.createElement("button"), { type: "button", className: "type", textContent: type.filter });
    choice.addEventListener("click", () => {
      box.remove();
      savePicture(win, type);
    });
    return choice;
  });
  const cancel = box.querySelector("button:not(.type)");
  cancel.textContent = texts.cancel;
  cancel.before(...choices);
  choices[0].focus();
}

// The picture as the desktop saves it: a PNG of its pixels, or the SVG the core writes.
function savePicture(win, type) {
  const print = type.print ? 1 : 0;
  if (type.format === "svg") {
    giveSymbols(win, print);
    const text = M.ccall("hradla_svg", "string", ["number", "number"], [win.id, print]);
    download(new Blob([text], { type: "image/svg+xml" }), win.d.program + ".svg");
    return;
  }
  pictureCanvas(win, print).toBlob((blob) => download(blob, win.d.program + ".png"));
}

// The picture as a file holds it: all of it, no button held and no focus frame.
function pictureCanvas(win, print) {
  const picture = json("hradla_picture", win.id, print);
  const canvas = Object.assign(document.createElement("canvas"), { width: picture.width, height: picture.height });
  HradlaDraw.run(canvas, [[0, 0, picture.width, picture.height]], picture.ops, win.d.language, symbolIndex,
                 (component, name) => symbolCanvas(win, component, name, print));
  return canvas;
}

// The 1x pixels of every symbol of the window, in the palette of the SVG to come (the print
// palette where `print`), for the module's SVG.
function giveSymbols(win, print) {
  if (win.scale !== 1) return;
  const names = new Set(json("hradla_describe", win.id).ops.filter((op) => op[0] === "symbol").map((op) => op[1]));
  for (const name of names) {
    const image = symbolCanvas(win, "given:" + name, name, print);
    if (!image) continue;
    withPixels(image, (pointer) =>
      M.ccall("hradla_give_symbol", null, ["number", "string", "number", "number", "number"],
              [win.id, name, pointer, image.width, image.height]));
  }
}

// An image's pixels in the module's memory (0xffRRGGBB) for `use`, which may change them:
// a canvas of what they are afterwards.
function withPixels(image, use) {
  const c = Object.assign(document.createElement("canvas"), { width: image.width, height: image.height });
  c.getContext("2d").drawImage(image, 0, 0);
  const bytes = 4 * image.width * image.height;
  const pointer = M._malloc(bytes);
  try {
    HradlaDraw.toModule(c, M.HEAPU8.subarray(pointer, pointer + bytes));
    use(pointer);
    return HradlaDraw.fromModule(M.HEAPU8.subarray(pointer, pointer + bytes), image.width, image.height);
  } finally {
    M._free(pointer);
  }
}

// A symbol as the picture shows it: at 1x the build's copy, at another scale drawn by the
// module, in the window's palette (or the print palette). At 1x a palette moves the
// pixels the build says stand for a wire or the window's grey.
function symbolCanvas(win, component, name, print = 0) {
  const key = print ? component + "p" : component;
  if (win.drawn.has(key)) return win.drawn.get(key);
  let shown = null;
  if (win.scale === 1) {
    const image = HradlaDraw.symbol(name, win.d.language, symbolIndex);
    const runs = image && HradlaDraw.meanings(name, win.d.language, symbolIndex);
    shown = runs ? withPixels(image, (pointer) => withWords(runs, (at) =>
      M.ccall("hradla_recolour", null, ["number", "number", "number", "number", "number", "number", "number"],
              [win.id, print, pointer, image.width, image.height, at, runs.length]))) : image;
  } else {
    const size = M._malloc(8);
    const pixels = M.ccall("hradla_symbol", "number", ["number", "number", "number", "number"], [win.id, component, size, print]);
    const width = M.HEAP32[size >> 2], height = M.HEAP32[(size >> 2) + 1];
    M._free(size);
    if (pixels) shown = HradlaDraw.fromModule(M.HEAPU8.subarray(pixels, pixels + 4 * width * height), width, height);
  }
  win.drawn.set(key, shown);
  return shown;
}

// 32-bit words in the module's memory for `use`.
function withWords(words, use) {
  const at = M._malloc(4 * words.length);
  try {
    M.HEAPU32.set(words, at >> 2);
    return use(at);
  } finally {
    M._free(at);
  }
}

// The window's zoom: the desktop's steps, walked by its keys; the picture composed again
// at the new scale, the client area and its parts grown with it.
function setZoom(win, step) {
  win.zoomStep = step;
  win.zoom = ZOOM.steps[step] / 100;
  rescale(win);
}
function zoomKey(win, key) {
  const found = ZOOM.keys.find(([k]) => sameKey(k, key));
  if (!found) return false;
  setZoom(win, call("hradla_zoom_after", win.zoomStep, found[1]));
  return true;
}
// The zoom steps as a group of the window menu, the one shown checked.
function zoomEntries(win, menu) {
  const group = document.createElement("div");
  group.setAttribute("role", "group");
  const text = pageTexts(win.d.language).zoom;
  group.setAttribute("aria-label", text);
  group.append(Object.assign(document.createElement("div"), { className: "heading", textContent: text }));
  ZOOM.steps.forEach((percent, step) =>
    group.append(menuEntry(percent + " %", { role: "menuitemradio", checked: step === win.zoomStep }, () => setZoom(win, step))));
  menu.append(separator(), group);
}

// A layout point of a pointer's event over the window's picture.
function layoutPoint(win, event) {
  const r = win.canvas.getBoundingClientRect();
  return [Math.floor((event.clientX - r.left) / win.zoom), Math.floor((event.clientY - r.top) / win.zoom)];
}

// A file dropped on a window is opened as "Otevřít…" opens a picked one, where it has one.
function acceptDrops(win) {
  win.element.addEventListener("dragover", (event) => {
    if (event.dataTransfer?.types.includes("Files")) event.preventDefault();
  });
  win.element.addEventListener("drop", (event) => {
    const file = event.dataTransfer?.files[0];
    const item = file && findEntry(json("hradla_menu", win.id), (m) => m.act === "command" && m.file === "open" && m.enabled);
    if (!item) return;
    event.preventDefault();
    runEntry(win, item, file);
  });
}

// The page's own words in `code`, asked of the catalogue once.
const pageWords = new Map();
function pageTexts(code) {
  if (!pageWords.has(code)) pageWords.set(code, JSON.parse(M.ccall("hradla_page_texts", "string", ["string"], [code])));
  return pageWords.get(code);
}

function pickFile(filter) {
  return new Promise((resolve) => {
    const input = document.createElement("input");
    input.type = "file";
    const kinds = [...filter.matchAll(/\*(\.[A-Za-z0-9]+)/g)].map((m) => m[1]);
    if (kinds.length) input.accept = kinds.join(",");
    input.addEventListener("change", () => resolve(input.files[0] || null));
    input.addEventListener("cancel", () => resolve(null));
    input.click();
  });
}

function download(blob, name) {
  const a = document.createElement("a");
  a.href = URL.createObjectURL(blob);
  a.download = name;
  a.click();
  setTimeout(() => URL.revokeObjectURL(a.href), 1000);
}

let messages = 0;
// A message box of a window, as the desktop's: its title, its text line by line, and OK.
// One box of a `kind` at a time: a new message of that kind takes its place.
function messageBox(win, { title, text }, kind = "message") {
  let box = win.element.querySelector(`.message[data-kind="${kind}"]`);
  if (!box) {
    box = document.createElement("div");
    box.className = "message";
    box.dataset.kind = kind;
    box.setAttribute("role", "alertdialog");
    const heading = Object.assign(document.createElement("div"), { className: "heading" });
    const body = Object.assign(document.createElement("p"), { className: "text" });
    body.id = "message-" + ++messages;
    box.setAttribute("aria-describedby", body.id);
    const ok = Object.assign(document.createElement("button"), { type: "button", textContent: "OK" });
    const dismiss = () => {
      box.remove();
      win.client.querySelector("button, output")?.focus();
    };
    ok.addEventListener("click", dismiss);
    box.addEventListener("keydown", (event) => {
      if (event.key !== "Escape") return;
      event.preventDefault();
      event.stopPropagation();
      dismiss();
    });
    box.append(heading, body, ok);
    win.element.append(box);
  }
  box.setAttribute("aria-label", title);
  box.querySelector(".heading").textContent = title;
  box.querySelector(".text").textContent = text;
  box.querySelector("button").focus();
  return box;
}

// The language chosen in a menu: kept in the browser, spoken by every window of the page.
async function speak(chosen, code) {
  try {
    localStorage.setItem(LANGUAGE_KEY, code);
  } catch (e) {
    // a browser that keeps nothing still switches the windows open now
  }
  for (const win of windows.values()) {
    if (win !== chosen) {
      const entry = findEntry(json("hradla_menu", win.id), (m) => m.act === "language" && languageOf(m) === code);
      if (entry) M.ccall("hradla_menu_run", "string", ["number", "string", "string"], [win.id, entry.path, ""]);
    }
    win.d.language = code;
    win.element.lang = code;
    win.d.name = json("hradla_describe", win.id).name;
    win.element.setAttribute("aria-label", win.d.name);
    const symbols = json("hradla_describe", win.id).ops.filter((op) => op[0] === "symbol").map((op) => op[1]);
    await HradlaDraw.loadSymbols(symbols, code, symbolIndex);
    win.drawn.clear();
    win.element.querySelector(".title .close").setAttribute("aria-label", pageTexts(code).close);
    settle(win, json("hradla_scale", win.id, win.scale));
  }
}
function findEntry(items, test) {
  for (const item of items) {
    if (test(item)) return item;
    const inner = item.items && findEntry(item.items, test);
    if (inner) return inner;
  }
  return null;
}
// A language entry's code: the page's languages in the order the menu lists them.
function languageOf(item) {
  return ["cs", ...LANGUAGES][Number(item.path.split(".").pop())];
}

// Moves a window by its title bar, whole pixels.
function movable(win) {
  win.title.addEventListener("pointerdown", (event) => {
    if (event.target !== win.title) return;
    const start = [event.clientX, event.clientY, win.element.offsetLeft, win.element.offsetTop];
    win.title.setPointerCapture(event.pointerId);
    const move = (e) => {
      win.element.style.left = Math.round(start[2] + e.clientX - start[0]) + "px";
      win.element.style.top = Math.max(0, Math.round(start[3] + e.clientY - start[1])) + "px";
    };
    win.title.addEventListener("pointermove", move);
    win.title.addEventListener("pointerup", () => win.title.removeEventListener("pointermove", move), { once: true });
  });
}

function px(n) {
  return n + "px";
}
// A layout box in CSS pixels at the window's zoom, its edges where the zoom puts them.
function zoomed(win, [x, y, w, h]) {
  const at = (v) => Math.round(v * win.zoom);
  return [at(x), at(y), at(x + w) - at(x), at(y + h) - at(y)];
}
function place(element, box) {
  element.style.left = px(box[0]);
  element.style.top = px(box[1]);
  element.style.width = px(box[2]);
  element.style.height = px(box[3]);
}

// The window's frame: its title outside the client area, the client area with its canvas.
function build(id, d) {
  const element = document.createElement("section");
  element.className = "window";
  element.dataset.program = d.program;
  element.setAttribute("role", "region");
  element.setAttribute("aria-label", d.name);
  element.lang = d.language;
  const title = document.createElement("div");
  title.className = "title";
  const caption = document.createElement("span");
  const closer = document.createElement("button");
  closer.type = "button";
  closer.className = "close";
  closer.textContent = "×";
  closer.setAttribute("aria-label", pageTexts(d.language).close);
  title.append(caption, closer);
  const client = document.createElement("div");
  client.setAttribute("data-client", "");
  const canvas = document.createElement("canvas");
  canvas.setAttribute("aria-hidden", "true");
  client.append(canvas);
  element.append(title, client);
  const win = { id, d, element, title, caption, client, canvas, parts: new Map(), timers: [], ratio: 1, drawn: new Map(),
                zoom: 1, zoomStep: 0, scale: 1 };
  closer.addEventListener("click", () => close(win));
  // Keys of the window's buttons and of its menu's entries, while the window is in use.
  element.addEventListener("keydown", (event) => {
    const key = keyOf(event);
    if (!key) return;
    if (zoomKey(win, key)) {
      event.preventDefault();
      return;
    }
    const part = win.partsNow.find((p) => p.shortcut && sameKey(p.shortcut, key));
    if (part) {
      event.preventDefault();
      serve(win, "hradla_click", win.id, part.index);
      return;
    }
    const item = findEntry(json("hradla_menu", win.id), (m) => m.shortcut && sameKey(m.shortcut, key) && m.enabled && !m.items);
    if (item) {
      event.preventDefault();
      runEntry(win, item);
    }
  });
  element.addEventListener("contextmenu", (event) => {
    event.preventDefault();
    // A pointer's menu is of the point; the Menu key's, of the part with the focus.
    const r = canvas.getBoundingClientRect();
    const inside = event.button === 2 && event.clientX >= r.left && event.clientY >= r.top;
    const focused = document.activeElement?.dataset?.component;
    const [x, y] = layoutPoint(win, event);
    const at = inside ? { component: -1, x, y }
                      : { component: focused !== undefined ? Number(focused) : -1, x: -1, y: -1 };
    openMenu(win, event.clientX, event.clientY, at);
  });
  element.addEventListener("pointerdown", () => toFront(win), true);
  movable(win);
  // A pointer's click on the picture is served at its point; buttons serve their own.
  canvas.addEventListener("click", (event) => serve(win, "hradla_click_point", id, ...layoutPoint(win, event)));
  acceptDrops(win);
  return win;
}

// A part of the window as a person meets it: a button for what is pressed, an output for
// what is read; placed over its box, named, valued and in the window's order.
function partElement(win, part) {
  const key = part.kind + ":" + part.index;
  let element = win.parts.get(key);
  const pressed = part.role === "button" || part.role === "checkbox";
  if (!element || (element.tagName === "BUTTON") !== pressed) {
    if (element) element.remove();
    if (pressed) {
      element = document.createElement("button");
      element.type = "button";
      element.className = part.kind === "button" ? "switch" : part.kind;
      if (["button", "check", "picture", "readout"].includes(part.kind)) {
        // A face is drawn down while it is held, and what has the focus framed.
        const self = part.kind === "check" ? -2 : part.index;
        const state = (pressed) => {
          // A launching picture or an asked output shows its frame for the keyboard only.
          const shown = part.kind === "button" || part.kind === "check" || element.matches(":focus-visible");
          const focused = document.activeElement === element && shown ? self : -1;
          const changes = json("hradla_button_state", win.id, pressed ? self : -1, focused);
          if (changes) settle(win, changes);
        };
        if (part.kind === "button" || part.kind === "check") {
          element.addEventListener("pointerdown", () => state(true));
          element.addEventListener("pointerup", () => state(false));
          element.addEventListener("pointerleave", () => state(false));
        }
        element.addEventListener("focus", () => state(false));
        element.addEventListener("blur", () => state(false));
      }
      element.addEventListener("click", (event) => {
        if (part.kind === "check") return serve(win, "hradla_check", win.id);
        // An asked output while the answer is hidden: its next prediction.
        if (part.kind === "readout") return serve(win, "hradla_predict", win.id, part.index);
        // The picture serves a pointer's click at its point; a key's press is the part's.
        if (part.kind === "picture" && event.detail !== 0) return serve(win, "hradla_click_point", win.id, ...layoutPoint(win, event));
        if (part.kind === "button" || part.kind === "picture") serve(win, "hradla_click", win.id, part.index);
      });
    } else {
      element = document.createElement("output");
      element.className = "readout";
      element.setAttribute("aria-live", "polite");
    }
    if (["button", "picture", "readout"].includes(part.kind)) element.dataset.component = part.index;
    win.parts.set(key, element);
  }
  return element;
}

// A key as the core writes one ("T", "Ctrl+Z", "Ctrl+Shift+S", "F"); none for a bare
// modifier, or a plain key typed in a field of the page.
function keyOf(event) {
  if (["Control", "Shift", "Alt", "Meta"].includes(event.key)) return "";
  if (event.target.closest("input, textarea")) return "";
  const named = { " ": "Space", Enter: "Return", Escape: "Esc", "+": "+", "-": "-" };
  let key = named[event.key] || (event.key.length === 1 ? event.key.toUpperCase() : event.key);
  // Space and Return press the focused button itself.
  if ((key === "Space" || key === "Return") && !event.ctrlKey && !event.altKey) return "";
  if (event.shiftKey && event.key.length !== 1) key = "Shift+" + key;
  else if (event.shiftKey && (event.ctrlKey || event.altKey)) key = "Shift+" + key;
  if (event.altKey) key = "Alt+" + key;
  if (event.ctrlKey || event.metaKey) key = "Ctrl+" + key;
  return key;
}

// The same key whatever order its modifiers are written in.
function sameKey(a, b) {
  const norm = (k) => {
    const plus = k.endsWith("++");
    const parts = (plus ? k.slice(0, -2) : k).split("+").filter((p) => p);
    const key = plus ? "+" : parts.pop();
    return [...parts.sort(), key].join("+");
  };
  return norm(a) === norm(b);
}

// The parts as the core told them: each one new or changed since last told, or 0 where it
// is the part the page has at that place.
function showParts(win, told) {
  const before = win.partsNow || [];
  const parts = told.map((part, k) => (part === 0 ? before[k] : part));
  win.partsNow = parts;
  // The same parts in the same places: none goes, and one told as before keeps its element.
  const same = parts.length === before.length &&
    parts.every((part, k) => part.kind === before[k].kind && part.index === before[k].index);
  // A new zoom moves every part, told or not.
  const rezoomed = win.partsZoom !== win.zoom;
  win.partsZoom = win.zoom;
  let previous = win.canvas;
  parts.forEach((part, k) => {
    const element = told[k] === 0 && part.element ? part.element : partElement(win, part);
    part.element = element;
    if (told[k] !== 0 || rezoomed || !element.isConnected) showPart(win, element, part);
    // The document's order is the order the window's parts are met in.
    if (previous.nextSibling !== element) previous.after(element);
    previous = element;
  });
  if (same) return;
  const seen = new Set(parts.map((part) => part.kind + ":" + part.index));
  for (const [key, element] of win.parts)
    if (!seen.has(key)) {
      element.remove();
      win.parts.delete(key);
    }
}

// One part's element as the core tells the part: its box, name, description and value.
function showPart(win, element, part) {
  const zoomedBox = zoomed(win, part.box);
  const box = zoomedBox.join(",");
  if (element.dataset.box !== box) {
    place(element, zoomedBox);
    element.dataset.box = box;
  }
  if (element.getAttribute("aria-label") !== part.name) element.setAttribute("aria-label", part.name);
  if (part.description) {
    if (element.title !== part.description) element.title = part.description;
  } else if (element.hasAttribute("title")) {
    element.removeAttribute("title");
  }
  if (element.tagName === "BUTTON") {
    if (part.kind !== "picture" && element.textContent !== part.value) element.textContent = part.value;
    if (part.checkable) {
      const pressed = part.checked ? "true" : "false";
      if (element.getAttribute("aria-pressed") !== pressed) element.setAttribute("aria-pressed", pressed);
    } else if (element.hasAttribute("aria-pressed")) {
      element.removeAttribute("aria-pressed");
    }
  } else if (element.textContent !== part.value) {
    element.textContent = part.value;
  }
}

// What the core said of the window after a pass: the title, the picture's stale boxes,
// the parts, the timers.
function settle(win, changes) {
  if (changes.width !== undefined) win.size = [changes.width, changes.height];
  const [width, height] = win.size || [win.d.width, win.d.height];
  if (win.canvas.width !== width || win.canvas.height !== height) {
    win.canvas.width = width;
    win.canvas.height = height;
    // The client area keeps the layout's size in CSS pixels at any ratio.
    win.client.style.width = px(Math.round(width / win.ratio));
    win.client.style.height = px(Math.round(height / win.ratio));
    win.canvas.style.width = px(Math.round(width / win.ratio));
    win.canvas.style.height = px(Math.round(height / win.ratio));
  }
  if (changes.ops.length)
    HradlaDraw.run(win.canvas, changes.clip, changes.ops, win.d.language, symbolIndex,
                   win.scale === 1 && !changes.palette ? null : (component, name) => symbolCanvas(win, component, name));
  showParts(win, changes.parts);
  win.caption.textContent = changes.title;
  changes.timers.forEach(([enabled, interval, starts], t) => {
    const running = win.timers[t];
    if (running && (!enabled || running.interval !== interval || running.starts !== starts)) {
      clearInterval(running.handle);
      win.timers[t] = null;
    }
    if (enabled && !win.timers[t])
      win.timers[t] = { interval, starts, handle: setInterval(() => serve(win, "hradla_tick", win.id, t), interval) };
  });
}

// Serves one event of a window, then carries what it sent to its following windows and
// opens the siblings it asked for.
function serve(win, name, ...args) {
  const changes = json(name, ...args);
  if (!changes) return;
  settle(win, changes);
  carry();
}

// Carries what parents sent to the windows following them, and opens what was asked for.
function carry() {
  for (const other of windows.values()) {
    if (other.channel < 0) continue;
    const followed = json("hradla_follow", other.id, other.channel);
    if (!followed) continue;
    if (followed.link === "free") other.channel = -1;
    settle(other, followed);
  }
  for (const start of json("hradla_starts"))
    open([start.program, ...start.arguments], start.channel, true).catch(() => null).then((win) => started(start, win));
}

// Tells the module how a start went; a window whose sibling did not open says so, as the
// desktop's does, in one message that grows with each failure.
function started(start, win) {
  M.ccall("hradla_started", null, ["number", "number"], [start.start, win ? 1 : 0]);
  if (win) return;
  for (const other of windows.values()) {
    const shown = other.element.querySelector('.message[data-kind="launch"] .text')?.textContent || "";
    const said = M.ccall("hradla_launch_message", "string", ["number", "string"], [other.id, shown]);
    if (said) messageBox(other, JSON.parse(said), "launch");
  }
}

const loaded = new Set(["cs"]);
// A language's catalogue, fetched the first time it is spoken.
async function loadCatalogue(code) {
  if (loaded.has(code) || !LANGUAGES.includes(code)) return;
  const entries = await fetch("lang/" + code + ".json").then((r) => r.json());
  for (const [czech, text] of Object.entries(entries)) call("hradla_catalogue", code, czech, text);
  loaded.add(code);
}

// The teacher's page (#check): an exercise and students' solutions, picked or dropped,
// checked by `hradla check` in the page, its lines shown and its JSON and CSV offered.
// Nothing leaves the computer.
function checkPage(options) {
  const language = options.get("lang") || storedLanguage();
  const texts = pageTexts(language);
  const page = document.createElement("section");
  page.className = "check";
  page.lang = language;
  page.setAttribute("aria-label", "hradla check");
  const pick = (text, multiple) => {
    const label = document.createElement("label");
    const input = document.createElement("input");
    input.type = "file";
    input.multiple = multiple;
    label.append(text + " ", input);
    page.append(label);
    return input;
  };
  const exercise = pick(texts.exercise, false);
  exercise.dataset.check = "exercise";
  const solutions = pick(texts.solutions, true);
  solutions.dataset.check = "solutions";
  const folder = pick(texts.folder, true);
  folder.webkitdirectory = true;
  folder.dataset.check = "folder";
  const run = document.createElement("button");
  run.type = "button";
  run.textContent = texts.check;
  const hint = Object.assign(document.createElement("p"), { className: "drop", textContent: texts.drop });
  const results = document.createElement("ol");
  results.setAttribute("aria-live", "polite");
  const downloads = document.createElement("p");
  page.append(run, hint, results, downloads);
  document.getElementById("desk").append(page);
  const picked = () => [...exercise.files, ...solutions.files, ...folder.files].map((file) => ({ path: file.webkitRelativePath || file.name, file }));
  let dropped = { files: [], words: [] };
  page.addEventListener("dragover", (event) => event.preventDefault());
  page.addEventListener("drop", async (event) => {
    event.preventDefault();
    dropped = await droppedForCheck(event.dataTransfer, exercise.files.length > 0);
    if (exercise.files.length || dropped.words.length) run.click();
  });
  run.addEventListener("click", () => {
    const files = [...picked(), ...dropped.files];
    runCheck(files, [...picked().map((f) => f.path), ...dropped.words], language, results, downloads);
  });
}

// What a drop on the teacher's page holds, as `hradla check` takes it: every file under the
// path it was dropped by (a folder's files under the folder), and the words naming them, a
// folder by its name as the command line names one. Without an exercise picked, the first
// exercise file dropped (.hrx), or else one in a dropped folder, leads the words.
async function droppedForCheck(transfer, haveExercise) {
  const files = [], words = [];
  const walk = async (entry) => {
    if (entry.isFile) {
      files.push({ path: entry.fullPath.replace(/^\/+/, ""), file: await new Promise((ok, fail) => entry.file(ok, fail)) });
      return;
    }
    // A folder's reader gives its entries in batches, until an empty one.
    const reader = entry.createReader();
    for (;;) {
      const batch = await new Promise((ok, fail) => reader.readEntries(ok, fail));
      if (!batch.length) break;
      for (const inner of batch) await walk(inner);
    }
  };
  const entries = [...(transfer.items || [])].map((item) => [item.webkitGetAsEntry?.(), item.getAsFile?.()]);
  for (const [entry, file] of entries) {
    if (entry && entry.isDirectory) {
      await walk(entry);
      words.push(entry.fullPath.replace(/^\/+/, ""));
    } else if (entry || file) {
      const path = entry ? entry.fullPath.replace(/^\/+/, "") : file.name;
      files.push({ path, file: file || await new Promise((ok, fail) => entry.file(ok, fail)) });
      words.push(path);
    }
  }
  if (!haveExercise) {
    const at = words.findIndex((w) => /\.hrx$/i.test(w));
    if (at > 0) words.unshift(...words.splice(at, 1));
    // One inside a dropped folder, which stands for its solutions alone.
    const inside = files.find((f) => /\.hrx$/i.test(f.path));
    if (at < 0 && inside) words.unshift(inside.path);
  }
  return { files, words };
}

// Checks as `hradla check` would, given `words`, in a folder holding `files` ({path,
// file}, each under the path it was picked or dropped by): its lines, its JSON and CSV.
async function runCheck(files, words, language, results, downloads) {
  if (!words.length) return;
  M.FS.mkdirTree("/check");
  M.FS.chdir("/check");
  const clean = (path) => path.split("/").filter((p) => p && p !== "." && p !== "..").join("/");
  for (const { path, file } of files) {
    const name = clean(path);
    const dir = name.split("/").slice(0, -1).join("/");
    if (dir) M.FS.mkdirTree("/check/" + dir);
    M.FS.writeFile("/check/" + name, new Uint8Array(await file.arrayBuffer()));
  }
  const names = words.map(clean);
  const check = (format) => {
    if (format) call("hradla_arg", format);
    call("hradla_arg", "--");
    for (const n of names) call("hradla_arg", n);
    return JSON.parse(M.ccall("hradla_check_files", "string", ["string"], [language]));
  };
  const lines = check("");
  results.replaceChildren(...(lines.out + lines.err).split("\n").filter((l) => l).map((l) => {
    const item = document.createElement("li");
    item.setAttribute("data-check-result", "");
    item.textContent = l;
    return item;
  }));
  downloads.replaceChildren();
  for (const [format, suffix, type] of [["--json", ".json", "application/json"], ["--csv", ".csv", "text/csv"]]) {
    const a = document.createElement("a");
    a.href = URL.createObjectURL(new Blob([check(format).out], { type }));
    a.download = "hradla-check" + suffix;
    a.textContent = "hradla-check" + suffix;
    downloads.append(a, " ");
  }
}

// The symbols the addressed window opens with, fetched while the module compiles.
async function prefetchSymbols(indexes) {
  try {
    const [programs, [index]] = await Promise.all([fetch("symbols/programs.json").then((r) => r.json()), indexes]);
    const program = wordsOf(location.hash)[0] || Object.keys(programs)[0];
    const language = new URLSearchParams(location.hash.replace(/^[^?]*\??/, "")).get("lang") || storedLanguage();
    await HradlaDraw.loadSymbols(programs[program] || [], language, index);
  } catch (e) {
    // only sooner: the window fetches what it draws when it opens
  }
}

async function main() {
  const version = document.getElementById("version");
  version.textContent = version.dataset.version;
  // The module, the faces and the indexes all come at once. Text is measured in the
  // bundled face: it must be there before the first window.
  const module = HradlaModule();
  const indexes = Promise.all([
    fetch("symbols/index.json").then((r) => r.json()),
    fetch("lang/index.json").then((r) => r.json()),
    fetch("fonts/kerning.json").then((r) => r.json()),
    fetch("symbols/meanings.json").then((r) => r.json()),
  ]);
  prefetchSymbols(indexes);
  await Promise.all([document.fonts.load(HradlaDraw.font(11, false)), document.fonts.load(HradlaDraw.font(11, true))]);
  M = await module;
  for (const name of ["hradla_arg", "hradla_open", "hradla_refusal", "hradla_describe",
                      "hradla_click", "hradla_click_point", "hradla_tick", "hradla_button_state", "hradla_scale",
                      "hradla_quiz", "hradla_predict", "hradla_check", "hradla_menu", "hradla_context",
                      "hradla_context_run",
                      "hradla_starts", "hradla_follow", "hradla_close", "hradla_catalogue",
                      "hradla_language", "hradla_zoom", "hradla_zoom_after", "hradla_picture_types", "hradla_picture"]) {
    const numbers = { hradla_open: ["string"], hradla_arg: ["string"], hradla_catalogue: ["string", "string", "string"],
                      hradla_language: ["string", "string"] };
    const types = numbers[name] || [];
    const returns = ["hradla_open", "hradla_zoom_after"].includes(name) ? "number"
      : ["hradla_arg", "hradla_close", "hradla_catalogue", "hradla_language"].includes(name) ? null : "string";
    api[name] = (...args) => M.ccall(name, returns, types.length ? types : args.map(() => "number"), args);
  }
  const [index, languages, kerning, meanings] = await indexes;
  HradlaDraw.useSpaceKerning(kerning);
  HradlaDraw.useMeanings(meanings);
  symbolIndex = index;
  ZOOM = json("hradla_zoom");
  LANGUAGES = languages.map((l) => l.code);
  for (const { code, name } of languages) call("hradla_language", code, name);
  // The catalogue the page starts in, from the address or the kept choice.
  const asked = new URLSearchParams(location.hash.replace(/^[^?]*\??/, "")).get("lang") || storedLanguage();
  await loadCatalogue(asked);
  if (/^#check(\?|$)/.test(location.hash)) checkPage(new URLSearchParams(location.hash.replace(/^#check\??/, "")));
  else await open(wordsOf(location.hash));
  watchRatio();
  document.body.dataset.ready = "";
}

window.addEventListener("hashchange", () => location.reload());
if ("serviceWorker" in navigator && location.protocol !== "file:") navigator.serviceWorker.register("sw.js");
main();

// For the tests: the boxes the texts of a window's picture take, where the two font
// engines may put different ink.
window.hradlaTextBoxes = (element) => {
  const win = [...windows.values()].find((w) => w.element === element);
  return json("hradla_describe", win.id).ops.filter((op) => op[0] === "text").map((op) => {
    const [, text, px, bold, , x, y, centred, box] = op;
    if (centred) return box;
    const [advance, height, ascent] = HradlaDraw.measure(text, px, bold);
    // Either engine may put ink a little past the advance (overhangs, hinting), and a long
    // line measures a little longer in one than in the other.
    return [x - 2, y - ascent - 3, Math.ceil(advance * 1.03) + Math.ceil(px / 2) + 4, height + 6];
  });
};

// For the tests: the window's picture drawn whole again, as it opened, over what the
// passes drew where they changed.
window.hradlaDrawWhole = (element) => {
  const win = [...windows.values()].find((w) => w.element === element);
  settle(win, json("hradla_scale", win.id, win.ratio));
};

// For the tests: the device boxes of the symbols in a window's picture.
window.hradlaSymbolBoxes = (element) => {
  const win = [...windows.values()].find((w) => w.element === element);
  return json("hradla_describe", win.id).ops.filter((op) => op[0] === "symbol").map((op) => {
    const [, name, x, y, w, h, component] = op;
    const image = win.scale === 1 ? null : win.drawn.get(component);
    return [x, y, w >= 0 ? w : image ? image.width : 0, h >= 0 ? h : image ? image.height : 0, name];
  });
};
