// What every browser test needs: the built site served on 127.0.0.1 by a server of its own,
// and Debian's Chromium, headless, driven by playwright-core. Both are the test's own
// processes and end with it.
import { spawn, execFileSync } from "node:child_process";
import { once } from "node:events";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));

export const site = process.env.HRADLA_WEB_SITE;
if (!site) throw new Error("HRADLA_WEB_SITE names the built site");

// Serves `folder` (the built site unless another is named).
export async function startServer(folder = site) {
  const serve = process.env.HRADLA_WEB_SERVE || path.join(here, "..", "serve.py");
  const server = spawn("python3", [serve, folder, "0"], { stdio: ["ignore", "pipe", "inherit"] });
  let out = "";
  server.stdout.setEncoding("utf8");
  while (!out.includes("\n")) {
    const [chunk] = await Promise.race([once(server.stdout, "data"), once(server, "exit").then(() => {
      throw new Error("the site's server ended before it listened");
    })]);
    out += chunk;
  }
  const url = out.trim();
  return {
    url,
    async stop() {
      if (server.exitCode !== null) return;
      server.kill("SIGTERM");
      await once(server, "exit");
    },
  };
}

function chromiumOnPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch (e) {
      // the next name
    }
  }
  throw new Error("no chromium on PATH: install Debian's chromium (scripts/setup.sh does)");
}

export async function startBrowser() {
  return chromium.launch({
    executablePath: chromiumOnPath(),
    headless: true,
    // Root in a container has no user namespaces for the sandbox.
    args: ["--no-sandbox", "--font-render-hinting=none"],
  });
}

// A page at device ratio 1 that has opened the window the address names (or refused it).
export async function openPage(browser, url, { ratio = 1, width = 1400, height = 1000 } = {}) {
  const context = await browser.newContext({ deviceScaleFactor: ratio, viewport: { width, height } });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  await page.goto(url);
  await page.waitForSelector("body[data-ready]", { timeout: 20000 });
  page.errors = errors;
  return page;
}
