// The page against the desktop: every window opens from its address with the accessible
// names and values the desktop's window has on the bus, a wrong address is refused as the
// desktop refuses it, a click changes what it changes there, and the picture equals the
// desktop's offscreen render pixel for pixel outside its texts.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { startServer, startBrowser, openPage } from "./harness.mjs";

const desktopTool = process.env.HRADLA_DESKTOP_WINDOW;
let server;
let browser;
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "hradla-web-"));

before(async () => {
  server = await startServer();
  browser = await startBrowser();
});
after(async () => {
  if (browser) await browser.close();
  if (server) await server.stop();
  fs.rmSync(scratch, { recursive: true, force: true });
});

const programs = execFileSync(desktopTool, ["--list"], { encoding: "utf8" }).trim().split("\n");

// What the desktop shows of PROGRAM after the presses: its accessible tree and its picture.
function desktop(program, presses = [], ratio = 1) {
  const out = fs.mkdtempSync(path.join(scratch, program + "-"));
  execFileSync(desktopTool, [out, program, ...presses], {
    stdio: ["ignore", "ignore", "inherit"],
    env: { ...process.env, SUITE_DEVICE_RATIO: String(ratio) },
  });
  return { ...JSON.parse(fs.readFileSync(path.join(out, "names.json"), "utf8")), picture: path.join(out, "picture.png") };
}

// The page's window as the accessibility tree meets it: its name and its parts in order.
function pageTree(page, program) {
  return page.evaluate((program) => {
    const win = document.querySelector(`[data-program="${program}"]`);
    const children = [...win.querySelectorAll("[data-client] > button, [data-client] > output")].map((e) => ({
      role: e.tagName === "OUTPUT" ? "text" : e.hasAttribute("aria-pressed") ? "checkbox" : "button",
      name: e.getAttribute("aria-label"),
      value: e.textContent,
      checked: e.getAttribute("aria-pressed") === "true",
    }));
    return { window: win.getAttribute("aria-label"), children };
  }, program);
}

// Names and roles of every part; values of the read-outs and switches; switches' bits.
function assertSameTree(got, want, what) {
  assert.equal(got.window, want.window, `${what}: the window's name`);
  assert.deepEqual(got.children.map((c) => `${c.role} ${c.name}`), want.children.map((c) => `${c.role} ${c.name}`),
                   `${what}: the parts in order`);
  want.children.forEach((c, k) => {
    if (c.role === "button") return;
    assert.equal(got.children[k].value, c.value, `${what}: the value of ${c.name}`);
    assert.equal(got.children[k].checked, c.checked, `${what}: whether ${c.name} is checked`);
  });
}

async function clickButton(page, program, name) {
  await page.locator(`[data-program="${program}"] [data-client] > button[aria-label="${name}"]`).first().click();
}

test("every program opens from its address, named as on the desktop's bus, its client area the layout's size", async () => {
  for (const program of programs) {
    const page = await openPage(browser, `${server.url}index.html#${program}`);
    try {
      assert.deepEqual(page.errors, [], program);
      assert.equal(await page.locator("[role=alert]").count(), 0, program);
      const want = desktop(program);
      assertSameTree(await pageTree(page, program), want, program);
      const client = await page.locator(`[data-program="${program}"] [data-client]`).boundingBox();
      const size = await page.evaluate((file) => new Promise((resolve) => {
        const image = new Image();
        image.onload = () => resolve([image.width, image.height]);
        image.src = file;
      }), "data:image/png;base64," + fs.readFileSync(want.picture).toString("base64"));
      assert.deepEqual([client.width, client.height], size, `${program}: the client area`);
      assert.equal(client.x, Math.round(client.x), `${program}: on whole pixels`);
      assert.equal(client.y, Math.round(client.y), `${program}: on whole pixels`);
    } finally {
      await page.context().close();
    }
  }
});

test("index.html alone opens the computer, and the page says its version", async () => {
  const page = await openPage(browser, `${server.url}index.html`);
  try {
    assert.equal(await page.locator("[data-program]").getAttribute("data-program"), programs[0]);
    assert.match(await page.locator("#version").textContent(), /^\d+\.\d+\.\d+$/);
  } finally {
    await page.context().close();
  }
});

test("a wrong program or option is refused in one alert with the desktop's words, and no window opens", async () => {
  const cases = [
    ["nosuch", "hradla: there is no program 'nosuch'; `hradla --list` lists them"],
    ["strokegate?inputs=4", "strokegate: --inputs 4: takes one of 2 3"],
    ["strokegate?set=Q=1", null],
    ["quadgate?lang=xx", null],
    ["quadgate?frobnicate", null],
  ];
  for (const [hash, words] of cases) {
    const page = await openPage(browser, `${server.url}index.html#${hash}`);
    try {
      const alerts = page.locator("[role=alert]");
      assert.equal(await alerts.count(), 1, hash);
      const text = await alerts.textContent();
      if (words) assert.equal(text, words, hash);
      else assert.match(text, /^[a-z]+: .+/, hash);
      assert.equal(await page.locator("[data-program]").count(), 0, hash);
    } finally {
      await page.context().close();
    }
  }
});

test("options in the address set switches and the language, as on the command line", async () => {
  const page = await openPage(browser, `${server.url}index.html#strokegate?set=A=1&set=B=1&lang=en`);
  try {
    const tree = await pageTree(page, "strokegate");
    const a = tree.children.find((c) => c.name === "A");
    assert.equal(a.checked, true);
    assert.equal(tree.children.find((c) => c.name === "Y").value, "0");
    assert.equal(await page.locator("[data-program=strokegate]").getAttribute("lang"), "en");
  } finally {
    await page.context().close();
  }
});

// Clicks on switches, and what the desktop shows after the same presses.
const clicked = [
  ["strokegate", ["A"]],
  ["strokegate", ["A", "B"]],
  ["nibblesum", ["A0", "B0", "B1"]],
  ["toggleflop", ["J", "C", "C"]],
  ["floatbuf", ["ČTENÍ", "D"]],
  ["nibblecpu", ["Takt", "Takt"]],
];

test("a click on a switch changes its aria-pressed and the read-outs as on the desktop", async () => {
  for (const [program, presses] of clicked) {
    const page = await openPage(browser, `${server.url}index.html#${program}`);
    try {
      for (const name of presses) await clickButton(page, program, name);
      assertSameTree(await pageTree(page, program), desktop(program, presses), `${program} after ${presses}`);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.context().close();
    }
  }
});

// The canvas against the desktop's render, outside the boxes its texts take (the faces are
// rasterised by different engines): the pixels that differ, as [x, y, page, desktop].
// With `symbolInk`, a difference between two neutral pixels (grey, black or white) inside a
// symbol is the ink of the symbol's words, which each engine rasterises its own way at a
// scale: not counted.
async function pictureDifferences(page, program, picture, symbolInk = false) {
  return page.evaluate(async ({ program, file, symbolInk }) => {
    const win = document.querySelector(`[data-program="${program}"]`);
    const canvas = win.querySelector("canvas");
    const got = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const image = new Image();
    await new Promise((resolve) => { image.onload = resolve; image.src = file; });
    const c = document.createElement("canvas");
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext("2d");
    g.drawImage(image, 0, 0);
    const want = g.getImageData(0, 0, c.width, c.height).data;
    const texts = window.hradlaTextBoxes(win);
    const inText = (x, y) => texts.some(([l, t, w, h]) => x >= l && x < l + w && y >= t && y < t + h);
    const symbols = symbolInk ? window.hradlaSymbolBoxes(win) : [];
    const inSymbol = (x, y) => symbols.some(([l, t, w, h]) => x >= l && x < l + w && y >= t && y < t + h);
    const neutral = (v) => (v >> 16) === ((v >> 8) & 0xff) && ((v >> 8) & 0xff) === (v & 0xff);
    const differ = [];
    // Where the desktop writes a text, the page writes one too: some ink in each text box.
    const inked = (data, [l, t, w, h]) => {
      let n = 0;
      for (let y = Math.max(0, t); y < Math.min(c.height, t + h); ++y)
        for (let x = Math.max(0, l); x < Math.min(c.width, l + w); ++x) {
          const k = 4 * (y * c.width + x);
          if (data[k] + data[k + 1] + data[k + 2] < 3 * 0x80) ++n;
        }
      return n;
    };
    for (const box of texts)
      if (inked(want, box) > 0 && inked(got, box) === 0) differ.push(["text", ...box]);
    for (let y = 0; y < c.height; ++y)
      for (let x = 0; x < c.width; ++x) {
        const k = 4 * (y * c.width + x);
        const a = (got[k] << 16) | (got[k + 1] << 8) | got[k + 2], b = (want[k] << 16) | (want[k + 1] << 8) | want[k + 2];
        if (a === b || inText(x, y)) continue;
        if (symbolInk && neutral(a) && neutral(b) && inSymbol(x, y)) continue;
        differ.push([x, y, a.toString(16), b.toString(16)]);
      }
    return differ;
  }, { program, file: "data:image/png;base64," + fs.readFileSync(picture).toString("base64"), symbolInk });
}

test("the client area's picture equals the desktop's render outside its texts", async () => {
  const states = [...programs.map((p) => [p, []]), ...clicked];
  const failed = [];
  for (const [program, presses] of states) {
    const page = await openPage(browser, `${server.url}index.html#${program}`);
    try {
      for (const name of presses) await clickButton(page, program, name);
      const differ = await pictureDifferences(page, program, desktop(program, presses).picture);
      if (differ.length) failed.push(`${program} after [${presses}]: ${differ.length} differences, first ${differ.slice(0, 3).join(" | ")}`);
      const stale = await staleDifferences(page, program);
      if (stale.length) failed.push(`${program} after [${presses}]: ${stale.length} pixels not drawn again, first ${stale.slice(0, 3).join(" | ")}`);
    } finally {
      await page.context().close();
    }
  }
  assert.deepEqual(failed, []);
});

test("after the first visit the site works with no network", async () => {
  const page = await openPage(browser, `${server.url}index.html#pairsum`);
  try {
    // Kept once the service worker is active; the next load is its to serve.
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
    });
    assert.ok(await page.evaluate(async () => (await caches.keys()).some((k) => k.startsWith("hradla-"))));
    await page.context().setOffline(true);
    for (const hash of ["#pairsum", "", "#toggleflop?lang=en"]) {
      await page.goto(`${server.url}index.html${hash}`);
      await page.waitForSelector("body[data-ready]", { timeout: 20000 });
      assert.equal(await page.locator("[data-program]").count(), 1, hash);
    }
    assert.deepEqual(page.errors, []);
  } finally {
    await page.context().close();
  }
});

test("a gate opens its window in the same page, in state, following its parent until the parent closes", async () => {
  const page = await openPage(browser, `${server.url}index.html#pairsum`);
  try {
    await clickButton(page, "pairsum", "A0");
    // Pressed by the keyboard: served as the part's own click.
    await page.locator('[data-program=pairsum] [data-client] > button.picture').first().press("Enter");
    const child = page.locator("[data-program=strokegate]");
    await child.waitFor();
    const title = () => child.locator(".title span").textContent();
    assert.match(await title(), /^dvouvstupové hradlo NAND ← dvoubitová sčítačka, /);
    const before = await pageTree(page, "strokegate");
    await clickButton(page, "pairsum", "A0");
    const after = await pageTree(page, "strokegate");
    assert.notDeepEqual(after.children.map((c) => c.checked), before.children.map((c) => c.checked), "it follows the parent");
    // Neither covers the other's client area.
    const a = await page.locator("[data-program=pairsum] [data-client]").boundingBox();
    const b = await child.locator("[data-client]").boundingBox();
    assert.ok(a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y);
    await page.locator("[data-program=pairsum] .title .close").click();
    assert.equal(await page.locator("[data-program=pairsum]").count(), 0);
    assert.doesNotMatch(await title(), /←/, "a closed parent leaves it free");
    assert.deepEqual(page.errors, []);
  } finally {
    await page.context().close();
  }
});

test("a following window is free again on its own click, and \"Sledovat znovu\" follows again", async () => {
  const page = await openPage(browser, `${server.url}index.html#pairsum`);
  try {
    await page.locator("[data-program=pairsum] [data-client] > button.picture").first().press("Enter");
    const child = page.locator("[data-program=strokegate]");
    await child.waitFor();
    const title = () => child.locator(".title span").textContent();
    const bits = async () => (await pageTree(page, "strokegate")).children.map((c) => c.checked);
    await child.locator("[data-client] > button[aria-pressed]").first().click();
    assert.match(await title(), /^dvouvstupové hradlo NAND – nesleduje: dvoubitová sčítačka, /);
    const own = await bits();
    await clickButton(page, "pairsum", "A0");
    assert.deepEqual(await bits(), own, "a free window keeps its own state");
    await menuEntry(page, "strokegate", "Sledovat znovu");
    assert.match(await title(), /^dvouvstupové hradlo NAND ← dvoubitová sčítačka, /);
    const again = await bits();
    await clickButton(page, "pairsum", "A0");
    assert.notDeepEqual(await bits(), again, "it follows the parent again");
    assert.deepEqual(page.errors, []);
  } finally {
    await page.context().close();
  }
});

test("at other ratios the picture is composed again, every edge on a whole device pixel, as on the desktop", async () => {
  const failed = [];
  for (const ratio of [1.25, 1.5, 2, 3])
    for (const program of ["quadgate", "nibblesum", "toggleflop"]) {
      const page = await openPage(browser, `${server.url}index.html#${program}`, { ratio });
      try {
        const canvas = await page.evaluate(() => [document.querySelector("canvas").width, document.querySelector("canvas").height]);
        const want = desktop(program, [], ratio);
        const size = await page.evaluate((file) => new Promise((resolve) => {
          const image = new Image();
          image.onload = () => resolve([image.width, image.height]);
          image.src = file;
        }), "data:image/png;base64," + fs.readFileSync(want.picture).toString("base64"));
        assert.deepEqual(canvas, size, `${program} at ${ratio}: the device size`);
        const differ = await pictureDifferences(page, program, want.picture, true);
        if (differ.length) failed.push(`${program} at ${ratio} (${canvas}): ${differ.length} differences, first ${differ.slice(0, 3).join(" | ")}`);
      } finally {
        await page.context().close();
      }
    }
  assert.deepEqual(failed, []);
});

test("with ?quiz the answer is hidden, a prediction is made by clicks and Ověřit marks it, as on the desktop", async () => {
  const page = await openPage(browser, `${server.url}index.html#quadgate?quiz`);
  try {
    const client = await page.locator("[data-program=quadgate] [data-client]").boundingBox();
    const want = desktop("quadgate");
    const size = await page.evaluate((file) => new Promise((resolve) => {
      const image = new Image();
      image.onload = () => resolve([image.width, image.height]);
      image.src = file;
    }), "data:image/png;base64," + fs.readFileSync(want.picture).toString("base64"));
    assert.ok(client.height > size[1], "the quiz's strip belongs to the client area");
    const output = page.locator('[data-program=quadgate] [data-client] > button.readout[aria-label="výstup"]');
    assert.equal(await output.textContent(), "?");
    await output.click();
    assert.equal(await output.textContent(), "0");
    await page.locator("[data-program=quadgate] [data-client] > button.check").click();
    const read = page.locator('[data-program=quadgate] [data-client] > output[aria-label="výstup"]');
    assert.equal(await read.textContent(), "0");
    assert.deepEqual(page.errors, []);
  } finally {
    await page.context().close();
  }
});

test("the computer runs its program on its own timer after Běh, and stops on a second Běh", async () => {
  const page = await openPage(browser, `${server.url}index.html`);
  try {
    const steps = page.locator('[data-program=nibblecpu] [data-client] > output[aria-label="kroky"]');
    assert.equal(await steps.textContent(), "0");
    await clickButton(page, "nibblecpu", "Běh");
    await page.waitForFunction(() => Number(document.querySelector('output[aria-label="kroky"]').textContent) >= 3);
    await clickButton(page, "nibblecpu", "Běh");
    const stopped = await steps.textContent();
    await page.waitForTimeout(300);
    assert.equal(await steps.textContent(), stopped);
    assert.deepEqual(await staleDifferences(page, "nibblecpu"), [], "what the ticks drew is the whole picture");
    assert.deepEqual(page.errors, []);
  } finally {
    await page.context().close();
  }
});

async function menuEntry(page, program, text) {
  await page.locator(`[data-program="${program}"] [data-client] canvas`).click({ button: "right", position: { x: 5, y: 5 } });
  await page.locator(".menu [role^=menuitem]", { hasText: text }).first().click();
}

test("the window menu: English for every window and kept, the colour-safe palette, and the computer's program saved and opened again", async () => {
  const page = await openPage(browser, `${server.url}index.html`);
  try {
    await clickButton(page, "nibblecpu", "RAM 15, bit 0");
    const download = page.waitForEvent("download");
    await menuEntry(page, "nibblecpu", "Uložit…");
    const saved = await (await download).path();
    const text = fs.readFileSync(saved, "utf8");
    assert.match(text, /\n/, "a program file");
    // Opened again into a fresh window: RAM 15's bit 0 comes back with it.
    await page.goto(`${server.url}index.html#nibblecpu`);
    await page.waitForSelector("body[data-ready]");
    const bit = page.locator('[data-program=nibblecpu] [data-client] > button[aria-label="RAM 15, bit 0"]');
    assert.equal(await bit.getAttribute("aria-pressed"), "false");
    const chooser = page.waitForEvent("filechooser");
    await menuEntry(page, "nibblecpu", "Otevřít…");
    await (await chooser).setFiles(saved);
    await page.waitForFunction(() =>
      document.querySelector('button[aria-label="RAM 15, bit 0"]').getAttribute("aria-pressed") === "true");

    await menuEntry(page, "nibblecpu", "modrá / oranžová");
    const wires = await page.evaluate(() => {
      const c = document.querySelector("[data-program=nibblecpu] canvas");
      const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
      const seen = new Set();
      for (let k = 0; k < d.length; k += 4) seen.add((d[k] << 16) | (d[k + 1] << 8) | d[k + 2]);
      return [seen.has(0xff0000), seen.has(0x0044cc) || seen.has(0xee7700)];
    });
    assert.deepEqual(wires, [false, true], "no red wire left, the safe colours instead");

    await menuEntry(page, "nibblecpu", "English");
    await page.waitForFunction(() => document.querySelector("[data-program=nibblecpu]").lang === "en");
    assert.equal(await page.locator("[data-program=nibblecpu]").getAttribute("aria-label"), "four-bit computer");
    assert.ok(await page.locator('[data-client] > button[aria-label="Clock"]').count() +
              await page.locator('[data-client] > button[aria-label="Step"]').count() > 0, "its buttons in English");
    await page.reload();
    await page.waitForSelector("body[data-ready]");
    assert.equal(await page.locator("[data-program=nibblecpu]").getAttribute("lang"), "en", "the choice is kept");
    assert.deepEqual(page.errors, []);
  } finally {
    await page.context().close();
  }
});

test("the teacher's page checks solutions with the lines `hradla check` prints, and offers its JSON and CSV", async () => {
  const dir = process.env.HRADLA_EXERCISES;
  const exercise = "03-sedm-plus-ctyri.hrx";
  const solutions = fs.readdirSync(path.join(dir, "solutions")).filter((f) => f.startsWith("03-")).sort();
  // The desktop's command over the same files, named as the page names them.
  const work = fs.mkdtempSync(path.join(scratch, "check-"));
  fs.copyFileSync(path.join(dir, exercise), path.join(work, exercise));
  for (const s of solutions) fs.copyFileSync(path.join(dir, "solutions", s), path.join(work, s));
  const run = (format) => spawnSync(process.env.HRADLA_BINARY, ["check", ...format, exercise, ...solutions],
                                    { cwd: work, encoding: "utf8" });
  const lines = (text) => text.split("\n").filter((l) => l);
  const page = await openPage(browser, `${server.url}index.html#check`);
  try {
    await page.locator("input[data-check=exercise]").setInputFiles(path.join(work, exercise));
    await page.locator("input[data-check=solutions]").setInputFiles(solutions.map((s) => path.join(work, s)));
    await page.locator(".check button").click();
    await page.locator("[data-check-result]").first().waitFor();
    const shown = await page.locator("[data-check-result]").allTextContents();
    const want = run([]);
    assert.deepEqual(shown, lines(want.stdout + want.stderr));
    assert.ok(shown.length >= solutions.length);
    for (const [format, suffix] of [["--json", ".json"], ["--csv", ".csv"]]) {
      const download = page.waitForEvent("download");
      await page.locator(`.check a[download$="${suffix}"]`).click();
      assert.equal(fs.readFileSync(await (await download).path(), "utf8"), run([format]).stdout, format);
    }
    assert.deepEqual(page.errors, []);
  } finally {
    await page.context().close();
  }
});

test("keys: a button's key presses it, Ctrl+Z steps back, a menu entry's key runs it, Tab reaches the launching pictures", async () => {
  const page = await openPage(browser, `${server.url}index.html`);
  try {
    const steps = page.locator('[data-program=nibblecpu] [data-client] > output[aria-label="kroky"]');
    await page.locator('[data-program=nibblecpu] [data-client] > button[aria-label="Takt"]').focus();
    await page.keyboard.press("t");
    await page.keyboard.press("t");
    assert.equal(await steps.textContent(), "2");
    await page.keyboard.press("Control+z");
    assert.equal(await steps.textContent(), "1");
    const download = page.waitForEvent("download");
    await page.keyboard.press("Control+s");
    assert.ok(await (await download).path());
    await page.goto(`${server.url}index.html#pairsum`);
    await page.waitForSelector("body[data-ready]");
    await page.locator('[data-program=pairsum] [data-client] > button[aria-label="A1"]').focus();
    // After the switches and the adder's button come the gates, in the window's order.
    for (let k = 0; k < 6; ++k) await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.className), "picture");
    await page.keyboard.press("Enter");
    await page.locator("[data-program=strokegate]").waitFor();
    assert.deepEqual(page.errors, []);
  } finally {
    await page.context().close();
  }
});

test("a component's own menu entries come first: a breakpoint set on a RAM row of the computer", async () => {
  const page = await openPage(browser, `${server.url}index.html`);
  try {
    const row = page.locator('[data-program=nibblecpu] [data-client] > output[aria-label="RAM 3"]');
    const box = await row.boundingBox();
    const at = { button: "right", position: { x: box.x + box.width / 2, y: box.y + box.height / 2 } };
    const canvas = page.locator("[data-program=nibblecpu] canvas");
    const origin = await canvas.boundingBox();
    const point = { button: "right", position: { x: at.position.x - origin.x, y: at.position.y - origin.y } };
    await canvas.click(point);
    const entry = page.locator(".menu [role=menuitemcheckbox]").first();
    assert.match(await entry.textContent(), /3/);
    assert.equal(await entry.getAttribute("aria-checked"), "false");
    await entry.click();
    await canvas.click(point);
    assert.equal(await page.locator(".menu [role=menuitemcheckbox]").first().getAttribute("aria-checked"), "true");
    assert.deepEqual(page.errors, []);
  } finally {
    await page.context().close();
  }
});

test("in English and with the quiz on, every window's picture equals the desktop's outside its texts", async () => {
  const failed = [];
  for (const [options, words] of [["lang=en", ["--lang", "en"]], ["quiz", ["--quiz"]]])
    for (const program of programs) {
      const page = await openPage(browser, `${server.url}index.html#${program}?${options}`);
      try {
        // A window that asks nothing refuses --quiz, as on the desktop.
        if (options === "quiz" && (await page.locator("[role=alert]").count()) === 1) continue;
        const differ = await pictureDifferences(page, program, desktop(program, words).picture);
        if (differ.length) failed.push(`${program}?${options}: ${differ.length} differences, first ${differ.slice(0, 3).join(" | ")}`);
      } finally {
        await page.context().close();
      }
    }
  assert.deepEqual(failed, []);
});

// The pixels of the window's canvas that differ from its picture drawn whole: what a pass
// changed and the page did not draw again, as [x, y, drawn, whole].
function staleDifferences(page, program) {
  return page.evaluate((program) => {
    const win = document.querySelector(`[data-program="${program}"]`);
    const canvas = win.querySelector("canvas");
    const pixels = () => canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const drawn = pixels();
    window.hradlaDrawWhole(win);
    const whole = pixels();
    const differ = [];
    for (let k = 0; k < drawn.length; k += 4) {
      const a = (drawn[k] << 16) | (drawn[k + 1] << 8) | drawn[k + 2], b = (whole[k] << 16) | (whole[k + 1] << 8) | whole[k + 2];
      if (a !== b) differ.push([(k / 4) % canvas.width, Math.floor(k / 4 / canvas.width), a.toString(16), b.toString(16)]);
    }
    return differ;
  }, program);
}

// A step as the desktop's tool takes it: a part by its accessible name ("NAME#K" the K-th
// of that name; a picture is opened as the keyboard opens it), or "menu:TEXT".
async function takeStep(page, program, step) {
  if (step.startsWith("menu:")) return menuEntry(page, program, step.slice(5));
  const [name, nth] = step.split("#");
  const part = page.locator(`[data-program="${program}"] [data-client] > button[aria-label="${name}"]`).nth((Number(nth) || 1) - 1);
  if ((await part.getAttribute("class")) === "picture") await part.press("Enter");
  else await part.click();
}

// States past the switches: the colour-safe palette, a gate's window opened from its
// parent and following it (compared in the gate's window), the computer's step predicted
// and marked, and a quiz checked. `shows` is the window compared, the last one opened.
const beyondSwitches = [
  { program: "pairsum", palette: true, steps: ["A0", "B1"] },
  { program: "nibblecpu", palette: true, steps: ["Takt", "Takt"] },
  { program: "floatbuf", palette: true, steps: ["ČTENÍ"] },
  // Its flip-flops' symbol draws a wire at 1, which the palette moves.
  { program: "ticker", palette: true, steps: [] },
  { program: "pairsum", steps: ["A0", "dvouvstupové hradlo NAND#2", "A0", "B0"], shows: "strokegate" },
  { program: "pairsum", steps: ["A0", "dvouvstupové hradlo NAND#2", "B0"], shows: "strokegate" },
  { program: "nibblesum", steps: ["B3", "dvouvstupové hradlo NAND#20", "A3"], shows: "strokegate" },
  { program: "nibblecpu", steps: ["menu:Předpovídat", "předpověď: IR/W", "předpověď: PC/I", "Takt"] },
  { program: "quadgate", quiz: true, steps: ["vstup 1", "vstup 3", "výstup", "Ověřit"] },
  { program: "pairsum", quiz: true, steps: ["A0", "B0", "S1", "S1", "S0", "Ověřit"] },
  // A switch after Ověřit hides the answer again: only what changes look is drawn again.
  { program: "toggleflop", quiz: true, steps: ["J", "Ověřit", "K"] },
];

test("past the switches (colour choice, a following gate, a marked prediction, a checked quiz) the picture, names and values are the desktop's", async () => {
  const failed = [];
  for (const { program, palette, quiz, steps, shows = program } of beyondSwitches) {
    const what = `${program}${palette ? " colour-safe" : ""}${quiz ? " ?quiz" : ""} after [${steps}]`;
    const page = await openPage(browser, `${server.url}index.html#${program}${quiz ? "?quiz" : ""}`);
    try {
      if (palette) await menuEntry(page, program, "modrá / oranžová");
      for (const step of steps) await takeStep(page, program, step);
      // The desktop's render has no focus frame.
      await page.evaluate(() => document.activeElement?.blur());
      const want = desktop(program, [...(palette ? ["--palette", "1"] : []), ...(quiz ? ["--quiz"] : []), ...steps]);
      assertSameTree(await pageTree(page, shows), want, what);
      const differ = await pictureDifferences(page, shows, want.picture);
      if (differ.length) failed.push(`${what}: ${differ.length} differences, first ${differ.slice(0, 3).join(" | ")}`);
      // Where the passes drew only what they changed, the picture is the whole one, texts too.
      const stale = await staleDifferences(page, shows);
      if (stale.length) failed.push(`${what}: ${stale.length} pixels not drawn again, first ${stale.slice(0, 3).join(" | ")}`);
      assert.deepEqual(page.errors, [], what);
    } finally {
      await page.context().close();
    }
  }
  assert.deepEqual(failed, []);
});

// The window menu's entry, then a button of the box it opens.
async function menuChoice(page, program, entry, choice) {
  await menuEntry(page, program, entry);
  await page.locator(`[data-program="${program}"] .message button`, { hasText: choice }).first().click();
}

test("the picture saved as SVG, and for print, is the desktop's SVG of the same state byte for byte", async () => {
  const states = [...programs.map((p) => [p, [], false]), ["pairsum", ["A0", "B1"], true], ["toggleflop", ["J", "C"], true]];
  for (const [program, presses, clicked] of states) {
    const page = await openPage(browser, `${server.url}index.html#${program}`);
    try {
      for (const name of presses) await clickButton(page, program, name);
      const want = desktop(program, presses);
      const types = [["SVG (*.svg)", "picture.svg"], ["SVG – pro tisk (*.svg)", "picture-print.svg"]];
      for (const [choice, file] of clicked ? types : types.slice(0, 1)) {
        const download = page.waitForEvent("download");
        await menuChoice(page, program, "Uložit obrázek…", choice);
        const saved = await download;
        assert.equal(saved.suggestedFilename(), `${program}.svg`);
        const got = fs.readFileSync(await saved.path(), "utf8");
        assert.ok(got === fs.readFileSync(path.join(path.dirname(want.picture), file), "utf8"), `${program}: ${choice}`);
      }
      if (!clicked) continue;
      // The PNG for print: on white, no wire's colour left, in the symbols neither.
      const download = page.waitForEvent("download");
      await menuChoice(page, program, "Uložit obrázek…", "PNG – pro tisk (*.png)");
      const colours = await page.evaluate(async (file) => {
        const image = new Image();
        await new Promise((resolve) => { image.onload = resolve; image.src = file; });
        const c = Object.assign(document.createElement("canvas"), { width: image.width, height: image.height });
        const g = c.getContext("2d");
        g.drawImage(image, 0, 0);
        const d = g.getImageData(0, 0, c.width, c.height).data;
        const seen = new Set();
        for (let k = 0; k < d.length; k += 4) seen.add((d[k] << 16) | (d[k + 1] << 8) | d[k + 2]);
        return { corner: (d[0] << 16) | (d[1] << 8) | d[2], coloured: [0xff0000, 0x008000, 0x2060ff].filter((v) => seen.has(v)) };
      }, "data:image/png;base64," + fs.readFileSync(await (await download).path()).toString("base64"));
      assert.equal(colours.corner, 0xffffff, `${program}: white ground`);
      assert.deepEqual(colours.coloured, [], `${program}: colours of the screen left in print`);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.context().close();
    }
  }
});

test("the zoom keys walk the desktop's steps: the picture composed at the step as the desktop's at that scale, clicks still served", async () => {
  const page = await openPage(browser, `${server.url}index.html#quadgate`);
  try {
    const client = page.locator("[data-program=quadgate] [data-client]");
    const at1 = await client.boundingBox();
    await page.locator("[data-program=quadgate] [data-client] > button").first().focus();
    await page.keyboard.press("Control+=");
    const at125 = await client.boundingBox();
    assert.deepEqual([at125.width, at125.height], [Math.round(at1.width * 1.25), Math.round(at1.height * 1.25)]);
    const differ = await pictureDifferences(page, "quadgate", desktop("quadgate", [], 1.25).picture, true);
    assert.deepEqual(differ.slice(0, 3), [], `${differ.length} differences`);
    const first = page.locator("[data-program=quadgate] [data-client] > button[aria-pressed]").first();
    await first.click();
    assert.equal(await first.getAttribute("aria-pressed"), "true", "a click on the zoomed switch");
    await page.keyboard.press("Control+0");
    assert.deepEqual(await client.boundingBox().then((b) => [b.width, b.height]), [at1.width, at1.height]);
    // The menu offers the steps too, the one shown checked.
    await page.locator("[data-program=quadgate] canvas").click({ button: "right", position: { x: 5, y: 5 } });
    assert.equal(await page.locator('.menu [role=menuitemradio][aria-checked=true]', { hasText: "%" }).textContent(), "100 %");
    // The menu's groups are parted as the desktop's: the languages from "O programu" too.
    assert.equal(await page.locator('.menu [role=group][aria-label="Jazyk"] + [role=separator]').count(), 1);
    await page.locator(".menu [role=menuitemradio]", { hasText: "200 %" }).click();
    assert.equal((await client.boundingBox()).width, at1.width * 2);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.context().close();
  }
});

test("the about box and a sibling that cannot open say what the desktop's say", async () => {
  const version = fs.readFileSync(path.join(process.env.HRADLA_WEB_SITE, "index.html"), "utf8").match(/data-version="([^"]+)"/)[1];
  // No service worker: the page's fetches are the network's, and the test's to fail.
  const context = await browser.newContext({ serviceWorkers: "block", viewport: { width: 1400, height: 1000 } });
  const page = await context.newPage();
  try {
    await page.goto(`${server.url}index.html#pairsum`);
    await page.waitForSelector("body[data-ready]");
    await menuEntry(page, "pairsum", "O programu");
    const about = page.locator("[data-program=pairsum] .message[role=alertdialog]");
    assert.equal(await about.getAttribute("aria-label"), "O programu");
    assert.equal(await about.locator(".text").evaluate((e) => e.textContent),
                 `pairsum – dvoubitová sčítačka\nverze ${version}\n\nSoučást výukové sady hradla.\nLicence: GPL-3.0-or-later`);
    await about.locator("button").click();
    assert.equal(await about.count(), 0);
    // The gates' window cannot be had whole: its symbols do not come. Each picture that fails
    // adds its line to the one message, once.
    await page.goto(`${server.url}index.html#toggleflop`);
    await page.waitForSelector("body[data-ready]");
    await page.route("**/symbols/**", (route) => route.abort());
    const pictures = page.locator("[data-program=toggleflop] [data-client] > button.picture");
    const names = [];
    for (let k = 0; k < 3; ++k) {
      names.push(await pictures.nth(k).getAttribute("aria-label"));
      await pictures.nth(k).press("Enter");
      // The message takes the focus, as the desktop's does: the next press waits for it.
      await page.waitForFunction((n) => document.querySelector("[data-program=toggleflop] .message .text")?.textContent.split("\n").length === n &&
                                        document.activeElement.closest(".message"), new Set(names).size);
    }
    const failed = page.locator("[data-program=toggleflop] .message[role=alertdialog]");
    assert.equal(await failed.count(), 1);
    assert.equal(await failed.getAttribute("aria-label"), "Otevření okna");
    assert.deepEqual((await failed.locator(".text").evaluate((e) => e.textContent)).split("\n"),
                     [...new Set(names)].map((name) => `Nepodařilo se otevřít: ${name}. Program strokegate nebyl nalezen.`));
    assert.equal(await page.locator("[data-program=strokegate]").count(), 0);
  } finally {
    await context.close();
  }
});

test("a program file dropped on the computer opens as Otevřít… opens it", async () => {
  const page = await openPage(browser, `${server.url}index.html`);
  try {
    await clickButton(page, "nibblecpu", "RAM 15, bit 0");
    const download = page.waitForEvent("download");
    await menuEntry(page, "nibblecpu", "Uložit…");
    const text = fs.readFileSync(await (await download).path(), "utf8");
    await page.goto(`${server.url}index.html#nibblecpu`);
    await page.waitForSelector("body[data-ready]");
    const bit = page.locator('[data-program=nibblecpu] [data-client] > button[aria-label="RAM 15, bit 0"]');
    assert.equal(await bit.getAttribute("aria-pressed"), "false");
    const drop = (name, content) => page.evaluate(([name, content]) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([content], name));
      document.querySelector("[data-program=nibblecpu] canvas").dispatchEvent(
        new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, [name, content]);
    await drop("program.hrd", text);
    await page.waitForFunction(() =>
      document.querySelector('button[aria-label="RAM 15, bit 0"]').getAttribute("aria-pressed") === "true");
    // A file that is no program: the desktop's message, the program kept.
    await drop("junk.hrd", "not a program\n");
    const message = page.locator("[data-program=nibblecpu] .message[role=alertdialog]");
    await message.waitFor();
    assert.equal(await message.getAttribute("aria-label"), "Otevřít");
    assert.match(await message.locator(".text").textContent(), /junk\.hrd/);
    assert.equal(await bit.getAttribute("aria-pressed"), "true");
    assert.deepEqual(page.errors, []);
  } finally {
    await page.context().close();
  }
});

test("a folder dropped on the teacher's page, its exercise and solutions in it, is checked as `hradla check EXERCISE FOLDER`", async () => {
  const dir = process.env.HRADLA_EXERCISES;
  const exercise = "trida/03-sedm-plus-ctyri.hrx";
  const work = fs.mkdtempSync(path.join(scratch, "drop-"));
  const solutions = fs.readdirSync(path.join(dir, "solutions")).filter((f) => f.startsWith("03-")).sort();
  fs.mkdirSync(path.join(work, "trida", "skupina"), { recursive: true });
  fs.copyFileSync(path.join(dir, path.basename(exercise)), path.join(work, exercise));
  solutions.forEach((s, k) => fs.copyFileSync(path.join(dir, "solutions", s), path.join(work, "trida", k % 2 ? "skupina" : "", s)));
  const want = spawnSync(process.env.HRADLA_BINARY, ["check", exercise, "trida"], { cwd: work, encoding: "utf8" });
  // The folder as the browser hands a dropped one over: entries read in batches of two.
  const tree = (folder) => fs.readdirSync(path.join(work, folder), { withFileTypes: true }).map((e) =>
    e.isDirectory() ? { folder: path.join(folder, e.name), entries: tree(path.join(folder, e.name)) }
                    : { file: path.join(folder, e.name), text: fs.readFileSync(path.join(work, folder, e.name), "utf8") });
  const dropped = [{ folder: "trida", entries: tree("trida") }];
  const page = await openPage(browser, `${server.url}index.html#check`);
  try {
    await page.evaluate((dropped) => {
      const entry = (e) => e.folder ? {
        isFile: false, isDirectory: true, name: e.folder.split("/").pop(), fullPath: "/" + e.folder,
        createReader() {
          let left = e.entries.map(entry);
          return { readEntries(ok) { setTimeout(() => ok(left.splice(0, 2))); } };
        },
      } : {
        isFile: true, isDirectory: false, name: e.file.split("/").pop(), fullPath: "/" + e.file,
        file(ok) { ok(new File([e.text], e.file.split("/").pop())); },
      };
      const event = new Event("drop", { bubbles: true, cancelable: true });
      Object.defineProperty(event, "dataTransfer", {
        value: { types: ["Files"], items: dropped.map((d) => ({ kind: "file", webkitGetAsEntry: () => entry(d) })) },
      });
      document.querySelector(".check").dispatchEvent(event);
    }, dropped);
    await page.locator("[data-check-result]").first().waitFor();
    const lines = (text) => text.split("\n").filter((l) => l);
    assert.deepEqual(await page.locator("[data-check-result]").allTextContents(), lines(want.stdout + want.stderr));
    assert.ok(lines(want.stdout).length >= solutions.length);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.context().close();
  }
});

test("the English page shows no Czech-only text: its window, menu, boxes, the teacher's page and a refusal", async () => {
  const czech = /[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]/;
  // Each language is named in itself, Czech too.
  const languages = new Set(["čeština", ...JSON.parse(fs.readFileSync(path.join(process.env.HRADLA_WEB_SITE, "lang", "index.json"), "utf8")).map((l) => l.name)]);
  const shown = (page) => page.evaluate(() => {
    const texts = [];
    const walk = (node) => {
      if (node.nodeType === Node.TEXT_NODE) texts.push(node.textContent);
      if (node.nodeType !== Node.ELEMENT_NODE) return;
      for (const a of ["aria-label", "title", "placeholder"]) if (node.hasAttribute(a)) texts.push(node.getAttribute(a));
      node.childNodes.forEach(walk);
    };
    walk(document.body);
    return texts.filter((t) => t.trim());
  });
  const page = await openPage(browser, `${server.url}index.html#pairsum?lang=en`);
  try {
    await menuEntry(page, "pairsum", "About");
    await page.locator("[data-program=pairsum] canvas").click({ button: "right", position: { x: 5, y: 5 } });
    const seen = await shown(page);
    await page.keyboard.press("Escape");
    await menuEntry(page, "pairsum", "Save Picture");
    seen.push(...await shown(page));
    for (const hash of ["check?lang=en", "?list&lang=en"]) {
      await page.goto(`${server.url}index.html#${hash}`);
      await page.waitForSelector("body[data-ready]");
      seen.push(...await shown(page));
    }
    assert.ok(seen.some((t) => t.includes("the page opens windows only")), "the refusal of a command that opens no window");
    assert.deepEqual(seen.filter((t) => czech.test(t) && !languages.has(t.trim())), []);
  } finally {
    await page.context().close();
  }
});
