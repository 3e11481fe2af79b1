// The page: opens the window its address names, as the command line would, and maps what
// the module describes to the page: the picture to a canvas, switches and pictures that
// open a sibling to buttons, read-outs to outputs. Nothing here knows a circuit.
"use strict";

const LANGUAGES = @WEB_LANGUAGES@;  // the catalogues besides Czech, made from translations/
const LANGUAGE_KEY = "hradla.language";

let M = null;  // the module
const api = {};
const windows = new Map();  // window id -> its page side
let symbolIndex = {};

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

// Opens the window `words` name; null when the command line is refused (said in the alert).
async function open(words, channel) {
  for (const word of words) call("hradla_arg", word);
  const id = call("hradla_open", storedLanguage());
  if (id < 0) {
    refuse(call("hradla_refusal"));
    return null;
  }
  const d = json("hradla_describe", id);
  const symbols = d.components.filter((c) => c.symbol).map((c) => c.symbol);
  await HradlaDraw.loadSymbols(symbols, d.language, symbolIndex);
  const win = build(id, d);
  win.channel = channel;
  windows.set(id, win);
  document.getElementById("desk").append(win.element);
  paint(win);
  apply(win, { title: d.title, changed: [], timers: d.timers });
  return win;
}

function px(n) {
  return n + "px";
}
function place(element, box) {
  element.style.left = px(box[0]);
  element.style.top = px(box[1]);
  element.style.width = px(box[2]);
  element.style.height = px(box[3]);
}

// The window's elements: its frame, title and client area with the canvas, its buttons
// over their boxes, and its read-outs.
function build(id, d) {
  const element = document.createElement("section");
  element.className = "window";
  element.dataset.program = d.program;
  element.setAttribute("role", "region");
  element.setAttribute("aria-label", d.name);
  element.lang = d.language;
  const title = document.createElement("div");
  title.className = "title";
  const client = document.createElement("div");
  client.setAttribute("data-client", "");
  client.style.width = px(d.width);
  client.style.height = px(d.height);
  const canvas = document.createElement("canvas");
  canvas.setAttribute("aria-hidden", "true");
  client.append(canvas);
  const win = { id, d, element, title, client, canvas, buttons: new Map(), readouts: [], timers: [], state: d.state };

  // The switches and buttons in their tab order, then the pictures that open a sibling.
  const buttons = d.components.map((c, i) => ({ c, i })).filter(({ c }) => c.kind === "push" || c.kind === "bit");
  buttons.sort((a, b) => (a.c.tab < 0) - (b.c.tab < 0) || a.c.tab - b.c.tab || a.i - b.i);
  for (const { c, i } of buttons) {
    const button = document.createElement("button");
    button.type = "button";
    button.className = "switch";
    button.dataset.component = i;
    button.setAttribute("aria-label", c.accessible);
    if (c.description) button.title = c.description;
    button.style.font = HradlaDraw.font(c.font[0], c.font[1]);
    button.style.color = HradlaDraw.rgb(c.font[2]);
    place(button, c.box);
    button.addEventListener("click", () => serve(win, "hradla_click", id, i));
    client.append(button);
    win.buttons.set(i, button);
  }
  d.components.forEach((c, i) => {
    if (!c.launches) return;
    const button = document.createElement("button");
    button.type = "button";
    button.className = "opens";
    button.dataset.component = i;
    button.setAttribute("aria-label", c.opens);
    place(button, c.box);
    // A pointer's click lands on the canvas beneath, which serves it at its point.
    button.addEventListener("click", (event) => {
      if (event.detail === 0) serve(win, "hradla_click", id, i);
    });
    client.append(button);
  });
  for (const r of d.readouts) {
    const output = document.createElement("output");
    output.className = "readout";
    output.setAttribute("aria-label", r.name);
    output.setAttribute("aria-live", "polite");
    place(output, r.box);
    client.append(output);
    win.readouts.push(output);
  }
  client.addEventListener("click", (event) => {
    if (event.target.closest("button.switch")) return;
    const r = client.getBoundingClientRect();
    serve(win, "hradla_click_point", id, Math.floor(event.clientX - r.left), Math.floor(event.clientY - r.top));
  });
  element.append(title, client);
  return win;
}

function paint(win) {
  const ratio = window.devicePixelRatio || 1;
  const { width, height } = win.d;
  if (win.canvas.width !== Math.round(width * ratio)) {
    win.canvas.width = Math.round(width * ratio);
    win.canvas.height = Math.round(height * ratio);
    win.canvas.style.width = px(width);
    win.canvas.style.height = px(height);
  }
  HradlaDraw.run(win.canvas, json("hradla_picture", win.id), ratio, win.d.language, symbolIndex);
}

// What a pass changed: the state, the buttons, the read-outs, the title, the timers.
function apply(win, changes) {
  for (const [i, shown, caption] of changes.changed) win.state[i] = [i, shown, caption];
  for (const [i, button] of win.buttons) {
    const [, shown, caption] = win.state[i];
    const c = win.d.components[i];
    button.textContent = caption;
    if (c.kind === "bit") button.setAttribute("aria-pressed", caption === "1" ? "true" : "false");
    else if (c.toggle) button.setAttribute("aria-pressed", shown ? "true" : "false");
  }
  const values = json("hradla_readouts", win.id);
  win.readouts.forEach((output, k) => {
    if (output.textContent !== values[k]) output.textContent = values[k];
  });
  win.title.textContent = changes.title;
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
  for (const other of windows.values()) {
    if (other === win || other.channel === undefined || other.channel < 0) continue;
    const followed = json("hradla_follow", other.id, other.channel);
    if (followed) settle(other, followed);
  }
  for (const start of json("hradla_starts")) open([start.program, ...start.arguments], start.channel);
}

function settle(win, changes) {
  apply(win, changes);
  if (changes.changed.length) paint(win);
}

async function main() {
  const version = document.getElementById("version");
  version.textContent = version.dataset.version;
  M = await HradlaModule();
  for (const name of ["hradla_arg", "hradla_open", "hradla_refusal", "hradla_describe", "hradla_picture",
                      "hradla_readouts", "hradla_click", "hradla_click_at", "hradla_click_point", "hradla_tick",
                      "hradla_starts", "hradla_follow", "hradla_close", "hradla_catalogue"]) {
    const numbers = { hradla_open: ["string"], hradla_arg: ["string"], hradla_catalogue: ["string", "string", "string"] };
    const types = numbers[name] || [];
    const returns = ["hradla_open"].includes(name) ? "number" : ["hradla_arg", "hradla_close", "hradla_catalogue"].includes(name) ? null : "string";
    api[name] = (...args) => M.ccall(name, returns, types.length ? types : args.map(() => "number"), args);
  }
  const [index, ...catalogues] = await Promise.all([
    fetch("symbols/index.json").then((r) => r.json()),
    ...LANGUAGES.map((code) => fetch("lang/" + code + ".json").then((r) => r.json())),
  ]);
  symbolIndex = index;
  LANGUAGES.forEach((code, k) => {
    for (const [czech, text] of Object.entries(catalogues[k])) call("hradla_catalogue", code, czech, text);
  });
  await open(wordsOf(location.hash));
  document.body.dataset.ready = "";
}

window.addEventListener("hashchange", () => location.reload());
if ("serviceWorker" in navigator && location.protocol !== "file:") navigator.serviceWorker.register("sw.js");
main();
