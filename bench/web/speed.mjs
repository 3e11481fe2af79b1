// Not a test: the web page's speed in Debian's Chromium, one run on one machine. Run by
// bench/web-speed.sh; every figure is printed beside the goal it is weighed against.
//   first      start of the navigation to the first frame drawn after the window opened,
//              a fresh profile each time, against a blank page with one canvas of the
//              same size from a server of the same kind in the same browser, taking turns
//   click      a switch's click served to its drawing: the pass in the module, its changes
//              crossing to the page, the canvas drawn where it changed, the parts updated
//              (every switch of every window at ratio 1, each click in a frame of its own)
//   max        the computer's steps per second in the page while it runs at "max"
//   followers  the four-bit adder's switches clicked with ten gates following it, against
//              none: the click with its followers brought up to date in the same handler
// HRADLA_BENCH_ONLY="click followers" measures those alone; HRADLA_BENCH_ROUNDS first loads.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { startServer, startBrowser } from "../tests/harness.mjs";

const rounds = Number(process.env.HRADLA_BENCH_ROUNDS || 9);
const only = (process.env.HRADLA_BENCH_ONLY || "first click max followers").split(/\s+/);
const programs = process.env.HRADLA_PROGRAMS.split(" ");
const firstFrameWindows = ["", "quadgate", "pairsum", "ticker", "ctrlmatrix"];

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const ms = (x) => x.toFixed(3).padStart(9) + " ms";
const spread = (xs) => `median ${ms(median(xs))}  worst ${ms(Math.max(...xs))}`;

// A fresh profile each time: nothing cached, no service worker yet. The page notes when
// the first frame after "ready" was drawn: the frame after the one that began with it.
async function freshPage(browser) {
  const context = await browser.newContext({ deviceScaleFactor: 1, viewport: { width: 1400, height: 1000 } });
  const page = await context.newPage();
  await page.addInitScript(() => {
    new MutationObserver((_, watch) => {
      if (!document.body || !document.body.hasAttribute("data-ready")) return;
      watch.disconnect();
      requestAnimationFrame(() => requestAnimationFrame(() => { window.hradlaFirstFrame = performance.now(); }));
    }).observe(document, { attributes: true, subtree: true, childList: true });
  });
  return page;
}

async function firstFrame(browser, url) {
  const page = await freshPage(browser);
  try {
    await page.goto(url);
    await page.waitForFunction(() => window.hradlaFirstFrame !== undefined, null, { timeout: 30000 });
    return await page.evaluate(() => {
      const c = document.querySelector("canvas");
      return { time: window.hradlaFirstFrame, size: [c.width, c.height] };
    });
  } finally {
    await page.context().close();
  }
}

// Sub-millisecond clocks need a page isolated from other origins: the bench's copy of the
// document is sent with the headers that make it so (the site itself needs none).
async function isolatedPage(browser, server, hash) {
  const page = await freshPage(browser);
  await page.route(/\/index\.html$/, async (route) => {
    const response = await route.fetch();
    await route.fulfill({ response, headers: { ...response.headers(), "cross-origin-opener-policy": "same-origin",
                                                "cross-origin-embedder-policy": "require-corp" } });
  });
  await page.goto(`${server.url}index.html${hash}`);
  await page.waitForSelector("body[data-ready]", { timeout: 30000 });
  return page;
}

// Every switch and push button of the window clicked `times` rounds, each click timed from
// its event to the end of its handler; a button that opens another window or starts a run
// is left out. `perFrame`: each click in a frame of its own, as a person's would be (the
// caches cold, the canvas just shown); else back to back.
function timeClicks(page, program, times, perFrame = true) {
  return page.evaluate(async ({ program, times, perFrame }) => {
    const count = () => document.querySelectorAll("[data-program]").length;
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    const buttons = [...document.querySelectorAll(`[data-program="${program}"] [data-client] > button.switch`)];
    const usable = [];
    for (const b of buttons) {
      if (b.getAttribute("aria-label") === "Běh") continue;
      const before = count();
      b.click();
      // A window opens once its symbols have come.
      await new Promise((resolve) => setTimeout(resolve, 100));
      if (count() === before) usable.push(b);
      for (const w of [...document.querySelectorAll("[data-program]")].slice(before)) w.querySelector(".close").click();
    }
    const took = [];
    for (let k = 0; k < times; ++k)
      for (const b of usable) {
        if (perFrame) await frame();
        const t0 = performance.now();
        b.click();
        took.push(performance.now() - t0);
      }
    return { took, buttons: usable.length, isolated: crossOriginIsolated };
  }, { program, times, perFrame });
}

async function firstFrames(browser, server, blank) {
  console.log(`start to first frame (median of ${rounds}, fresh profile each time; goal within 1.5x of blank)`);
  const sizes = {};
  for (const hash of firstFrameWindows) sizes[hash] = (await firstFrame(browser, `${server.url}index.html#${hash}`)).size;
  const times = Object.fromEntries(firstFrameWindows.map((h) => [h, { page: [], blank: [] }]));
  for (let k = 0; k < rounds; ++k)
    for (const hash of firstFrameWindows) {
      const [w, h] = sizes[hash];
      times[hash].blank.push((await firstFrame(browser, `${blank.url}blank.html?w=${w}&h=${h}`)).time);
      times[hash].page.push((await firstFrame(browser, `${server.url}index.html#${hash}`)).time);
    }
  for (const hash of firstFrameWindows) {
    const p = median(times[hash].page), b = median(times[hash].blank);
    console.log(`  ${(hash || "index.html (nibblecpu)").padEnd(24)} ${ms(p)}   blank ${sizes[hash].join("x").padEnd(9)} ${ms(b)}` +
                `   ${(p / b).toFixed(2)}x`);
  }
}

async function clicks(browser, server) {
  console.log("a switch's click served to its drawing, ratio 1 (goal under 1 ms): one a frame | back to back");
  const all = [[], []];
  for (const program of programs) {
    const page = await isolatedPage(browser, server, `#${program}`);
    try {
      const rounds = program === "nibblecpu" ? 2 : 10;
      const framed = await timeClicks(page, program, rounds);
      const hot = await timeClicks(page, program, 3 * rounds, false);
      all[0].push(...framed.took);
      all[1].push(...hot.took);
      console.log(`  ${program.padEnd(12)} ${String(framed.buttons).padStart(3)} buttons  ${spread(framed.took)} | ` +
                  spread(hot.took) + (framed.isolated ? "" : "  (coarse clock)"));
    } finally {
      await page.context().close();
    }
  }
  console.log(`  ${"every window".padEnd(12)} ${String(all[0].length).padStart(4)} clicks  ${spread(all[0])} | ${spread(all[1])}`);
}

async function runAtMax(browser, server) {
  console.log('the computer at "max", a loop that never stops (JMP 0; goal at least 10,000,000 steps/s)');
  const page = await isolatedPage(browser, server, "#nibblecpu");
  try {
    const rate = await page.evaluate(async () => {
      const button = (name) => document.querySelector(`[data-client] > button[aria-label="${name}"]`);
      const read = (name) => document.querySelector(`[data-client] > output[aria-label="${name}"]`).textContent;
      // RAM 0 = 1001 (JMP 0), every other word 0000.
      for (let r = 0; r < 16; ++r)
        for (let bit = 0; bit < 4; ++bit) {
          const b = button(`RAM ${r}, bit ${bit}`);
          if ((b.getAttribute("aria-pressed") === "true") !== (r === 0 && (bit === 0 || bit === 3))) b.click();
        }
      while (read("rychlost") !== "max") button("rychleji").click();
      const steps = () => Number(read("kroky").replace(/\D/g, ""));
      const wait = (t) => new Promise((resolve) => setTimeout(resolve, t));
      button("Běh").click();
      await wait(1000);
      const [s0, t0] = [steps(), performance.now()];
      await wait(3000);
      const [s1, t1] = [steps(), performance.now()];
      button("Běh").click();
      return (s1 - s0) / ((t1 - t0) / 1000);
    });
    console.log(`  ${Math.round(rate).toLocaleString("en")} steps/s`);
  } finally {
    await page.context().close();
  }
}

async function followers(browser, server) {
  console.log("the four-bit adder's switches clicked, ten gates following it against none (goal at most 1.5x): " +
              "one a frame | back to back");
  const clickTimes = async (count) => {
    const page = await isolatedPage(browser, server, "#nibblesum");
    try {
      const gates = page.locator("[data-program=nibblesum] [data-client] > button.picture");
      for (let k = 0; k < count; ++k) {
        await gates.nth(3 * k).press("Enter");
        await page.locator("[data-program=strokegate]").nth(k).waitFor();
      }
      return [(await timeClicks(page, "nibblesum", 40)).took, (await timeClicks(page, "nibblesum", 120, false)).took];
    } finally {
      await page.context().close();
    }
  };
  const none = await clickTimes(0), ten = await clickTimes(10);
  console.log(`  none  ${spread(none[0])} | ${spread(none[1])}`);
  console.log(`  ten   ${spread(ten[0])} | ${spread(ten[1])}`);
  console.log(`  ten against none: ${(median(ten[0]) / median(none[0])).toFixed(2)}x | ${(median(ten[1]) / median(none[1])).toFixed(2)}x`);
}

// The blank page: one canvas of the asked size, filled, then ready as the site's page says.
const blankDir = fs.mkdtempSync(path.join(os.tmpdir(), "hradla-blank-"));
fs.writeFileSync(path.join(blankDir, "blank.html"), `<!doctype html>
<html><head><meta charset="utf-8"><title>blank</title></head><body>
<canvas></canvas>
<script>
const q = new URLSearchParams(location.search), c = document.querySelector("canvas");
c.width = Number(q.get("w")); c.height = Number(q.get("h"));
const g = c.getContext("2d"); g.fillStyle = "#d4d0c8"; g.fillRect(0, 0, c.width, c.height);
document.body.dataset.ready = "";
</script></body></html>
`);
const server = await startServer();
const blank = await startServer(blankDir);
const browser = await startBrowser();
try {
  if (only.includes("first")) await firstFrames(browser, server, blank);
  if (only.includes("click")) await clicks(browser, server);
  if (only.includes("max")) await runAtMax(browser, server);
  if (only.includes("followers")) await followers(browser, server);
} finally {
  await browser.close();
  await server.stop();
  await blank.stop();
  fs.rmSync(blankDir, { recursive: true, force: true });
}
