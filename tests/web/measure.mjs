// Figures of the page in headless chromium, printed (not checked):
//   - CPU of all browser processes while the game idles in the key loop,
//     beside the same browser showing a blank page, in the same run;
//   - a key event to the changed canvas (the frame put on the canvas, and the
//     browser's next animation frame after it);
//   - page load to the first frame, cold (a fresh browser profile: nothing
//     cached) and warm (a reload, from the service worker's cache), beside a
//     blank page's load in the same run; and the title prompt's blink cycle;
//   - vanto14.wasm and vanto14.js, raw and gzipped;
//   - a first visit's bytes as sent (the precompressed files where the
//     browser takes them), the service worker's precache included, and the
//     first frame on "Slow 4G" with the CPU 4x slower (Chromium's network and
//     CPU throttling), beside a blank page under the same throttling.
//
//   node tests/web/measure.mjs [seconds]   (after scripts/web.sh --build-only)
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

import { launchBrowser, openPage, pageFolder, servePage } from "./harness.mjs";

const seconds = Number(process.argv[2] || 10);
const ticksPerSecond = 100;  // USER_HZ on Linux

function descendants(root) {
  const children = new Map();
  for (const entry of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, "utf8");
      const parent = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(entry));
    } catch {
      // gone meanwhile
    }
  }
  const all = [root];
  for (let i = 0; i < all.length; ++i) all.push(...(children.get(all[i]) || []));
  return all;
}

// The browser's processes: everything this script started (but itself).
function cpuTicks() {
  let ticks = 0;
  for (const pid of descendants(process.pid).slice(1)) {
    try {
      const fields = fs.readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ");
      ticks += Number(fields[11]) + Number(fields[12]);  // utime, stime
    } catch {
      // gone meanwhile
    }
  }
  return ticks;
}

async function cpuPercent() {
  const start = cpuTicks();
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  return ((cpuTicks() - start) / ticksPerSecond / seconds) * 100;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await servePage();
const browser = await launchBrowser();

// Page load to the first frame, over a few fresh profiles: cold, then warm
// from the service worker once it has the files; and a blank page's load.
const coldFrames = [];
const warmFrames = [];
const blankLoads = [];
for (let i = 0; i < 5; ++i) {
  const { context, page } = await openPage(browser, server.url, { serviceWorkers: "allow" });
  coldFrames.push(await page.evaluate(() => window.vanto.firstFrameMs));
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(async () => (await caches.keys()).length === 1);
  await page.reload();
  await page.waitForFunction(() => window.vanto && window.vanto.framesShown > 0);
  warmFrames.push(await page.evaluate(() => window.vanto.firstFrameMs));
  await page.goto(`${server.url}blank.html`);
  await page.waitForFunction(() => performance.getEntriesByType("navigation")[0].loadEventEnd > 0);
  blankLoads.push(await page.evaluate(() => performance.getEntriesByType("navigation")[0].loadEventEnd));
  await context.close();
}

// A first visit on Slow 4G with a 4x slower CPU, and a blank page beside it.
const slow4g = { offline: false, latency: 562.5, downloadThroughput: (1.6 * 1024 * 1024) / 8 * 0.9, uploadThroughput: (750 * 1024) / 8 * 0.9 };
async function throttled(url, frame) {
  const context = await browser.newContext({ serviceWorkers: "allow", viewport: { width: 390, height: 844 } });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", slow4g);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await page.goto(url);
  const ms = frame
    ? (await page.waitForFunction(() => window.vanto && window.vanto.firstFrameMs, null, { timeout: 60000 }), await page.evaluate(() => window.vanto.firstFrameMs))
    : await page.evaluate(() => performance.getEntriesByType("paint").concat(performance.getEntriesByType("navigation"))
      .map((e) => e.startTime + (e.duration || 0)).reduce((a, b) => Math.max(a, b), 0));
  await context.close();
  return ms;
}
const visit = await servePage();
const slowFrame = await throttled(visit.url, true);
await new Promise((resolve) => setTimeout(resolve, 3000));  // the precache's downloads
const visitBytes = [...visit.bytes.entries()].filter(([name]) => name !== "/blank.html").reduce((sum, [, n]) => sum + n, 0);
const visitRequests = [...visit.requests.entries()].filter(([name]) => name !== "/blank.html").reduce((sum, [, n]) => sum + n, 0);
const slowBlank = await throttled(`${visit.url}blank.html`, false);
visit.close();

const { context, page } = await openPage(browser, server.url);
// The title's prompt: shown and hidden once a cycle.
await page.evaluate(() => {
  const present = window.vanto.present;
  window.titleFrames = [];
  window.vanto.present = (...args) => {
    window.titleFrames.push(performance.now());
    present(...args);
  };
});
await page.waitForTimeout(5000);
const titleFrames = await page.evaluate(() => window.titleFrames);
const blinkCycleMs = (titleFrames[titleFrames.length - 1] - titleFrames[0]) / ((titleFrames.length - 1) / 2);
await page.keyboard.press("Space");
await page.waitForTimeout(2500);

// Key event to changed canvas: the page notes when each frame is put on the
// canvas and the animation frame that follows it.
await page.evaluate(() => {
  window.frameTimes = [];
  let seen = window.vanto.framesShown;
  const watch = (now) => {
    if (window.vanto.framesShown !== seen) {
      seen = window.vanto.framesShown;
      window.frameTimes.push({ key: window.vanto.lastKeyMs, put: window.vanto.lastFrameMs, painted: now });
    }
    if (!window.stopWatching) requestAnimationFrame(watch);
  };
  requestAnimationFrame(watch);
});
for (let i = 0; i < 20; ++i) {
  await page.keyboard.press(i % 2 ? "ArrowLeft" : "ArrowRight");
  await page.waitForTimeout(120);
}
const frames = await page.evaluate(() => {
  window.stopWatching = true;  // the watch itself would keep the browser drawing
  return window.frameTimes;
});
const toPut = frames.map((f) => f.put - f.key);
const toPaint = frames.map((f) => f.painted - f.key);

const idleGame = await cpuPercent();
await page.goto("about:blank");
await page.waitForTimeout(3000);
const idleBlank = await cpuPercent();
await context.close();
await browser.close();
server.close();

const sizes = ["vanto14.wasm", "vanto14.js"].map((name) => {
  const bytes = fs.readFileSync(path.join(pageFolder, name));
  return `${name} ${bytes.length} bytes, ${zlib.gzipSync(bytes, { level: 9 }).length} gzipped`;
});

const ms = (value) => `${value.toFixed(1)} ms`;
console.log(`idle in the key loop: ${idleGame.toFixed(2)} % of one core (all browser processes, ${seconds} s)`);
console.log(`blank page:           ${idleBlank.toFixed(2)} % of one core (same browser, ${seconds} s)`);
console.log(`key event to frame on the canvas: median ${ms(median(toPut))}, max ${ms(Math.max(...toPut))} (${toPut.length} keys)`);
console.log(`key event to the next animation frame: median ${ms(median(toPaint))}, max ${ms(Math.max(...toPaint))}`);
const runs = (values) => `median ${ms(median(values))} (${values.map((v) => v.toFixed(0)).join(", ")})`;
console.log(`page load to first frame, cold: ${runs(coldFrames)}`);
console.log(`page load to first frame, warm: ${runs(warmFrames)}`);
console.log(`blank page, load to its load event: ${runs(blankLoads)}`);
console.log(`title prompt: one show-and-hide cycle every ${ms(blinkCycleMs)}`);
for (const line of sizes) console.log(line);
console.log(`first visit: ${visitBytes} bytes as sent in ${visitRequests} requests (the precache included)`);
console.log(`first frame on Slow 4G, CPU 4x slower: ${ms(slowFrame)}; a blank page, same throttling: ${ms(slowBlank)}`);
