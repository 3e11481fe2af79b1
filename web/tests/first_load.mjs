// Not a test: what the computer's page fetches on a first visit, each file's size as sent
// and gzipped (as a static server compresses it), and the sum. Run by bench/web-first-load.sh.
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { site, startServer, startBrowser, openPage } from "./harness.mjs";

const server = await startServer();
const browser = await startBrowser();
try {
  const fetched = new Set();
  const context = await browser.newContext({ viewport: { width: 1400, height: 1000 } });
  const page = await context.newPage();
  page.on("request", (r) => fetched.add(new URL(r.url()).pathname));
  await page.goto(server.url + "index.html");
  await page.waitForSelector("body[data-ready]");
  // What the service worker keeps for the next visit is fetched after the first frame.
  await page.waitForTimeout(500);
  const firstFrame = [...fetched];
  await context.close();
  let total = 0, raw = 0;
  for (const file of firstFrame.sort()) {
    const local = path.join(site, file === "/" ? "index.html" : file);
    if (!fs.existsSync(local)) continue;
    const bytes = fs.readFileSync(local);
    const gz = zlib.gzipSync(bytes, { level: 9 }).length;
    total += gz;
    raw += bytes.length;
    console.log(`${String(gz).padStart(8)} ${String(bytes.length).padStart(8)}  ${file}`);
  }
  console.log(`${String(total).padStart(8)} ${String(raw).padStart(8)}  first load of the computer (gzipped, as stored)`);
} finally {
  await browser.close();
  await server.stop();
}
