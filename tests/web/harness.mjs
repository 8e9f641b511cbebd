// What the browser tests share: the built page served on 127.0.0.1, Debian's
// chromium driven by playwright-core, the screen canvas read back, and the
// native headless host's screenshots after the same keys, to compare with.
//
// Settings (environment): VANTO14_PAGE (the built page, build-web/web),
// VANTO14_NATIVE (the native program, build/hosts/vanto14), VANTO14_CHROMIUM
// (default: chromium on PATH).
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { after, before } from "node:test";
import { fileURLToPath } from "node:url";

import { PNG } from "pngjs";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const sourceRoot = path.resolve(here, "../..");
export const pageFolder = path.resolve(process.env.VANTO14_PAGE || path.join(sourceRoot, "build-web/web"));
export const nativeProgram = path.resolve(process.env.VANTO14_NATIVE || path.join(sourceRoot, "build/hosts/vanto14"));

function chromiumPath() {
  if (process.env.VANTO14_CHROMIUM) return process.env.VANTO14_CHROMIUM;
  for (const folder of (process.env.PATH || "").split(":")) {
    const candidate = path.join(folder, "chromium");
    if (fs.existsSync(candidate)) return candidate;
  }
  return "/usr/bin/chromium";
}

const contentTypes = {
  ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
  ".png": "image/png", ".webmanifest": "application/manifest+json",
};

// A static server for the page folder, as any web server would serve it (no
// caching headers), counting the requests for each path. /blank.html is an
// empty page to measure against.
// The page served and one browser, for the tests of one file: a test file
// calls servePageToBrowser() once, and its tests use `server` and `browser`.
export let server;
export let browser;
export function servePageToBrowser() {
  before(async () => {
    server = await servePage();
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    server?.close();
  });
}

export async function servePage() {
  const requests = new Map();
  const bytes = new Map();  // bytes sent for each path, as sent (gzipped where the file is)
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, "http://page").pathname);
    if (name.endsWith("/")) name += "index.html";
    requests.set(name, (requests.get(name) || 0) + 1);
    if (name === "/blank.html") {
      response.writeHead(200, { "content-type": "text/html" });
      response.end("<!DOCTYPE html><title>blank</title>");
      bytes.set(name, (bytes.get(name) || 0) + 35);
      return;
    }
    const file = path.join(pageFolder, path.normalize(name));
    // The precompressed copy scripts/web.sh writes, as its server sends it.
    const fresh = (copy) => fs.existsSync(copy) && fs.existsSync(file) && fs.statSync(copy).mtimeMs >= fs.statSync(file).mtimeMs;
    const gzipped = /gzip/.test(request.headers["accept-encoding"] || "") && fresh(`${file}.gz`);
    fs.readFile(gzipped ? `${file}.gz` : file, (error, body) => {
      if (error || !file.startsWith(pageFolder)) {
        response.writeHead(404);
        response.end();
        return;
      }
      const headers = { "content-type": contentTypes[path.extname(file)] || "application/octet-stream" };
      if (gzipped) headers["content-encoding"] = "gzip";
      response.writeHead(200, headers);
      response.end(body);
      bytes.set(name, (bytes.get(name) || 0) + body.length);
    });
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, requests, bytes, close: () => server.close() };
}

const browserArgs = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync"];

// What every browser of the tests is launched with.
export function launchOptions() {
  return { executablePath: chromiumPath(), args: browserArgs };
}

export function launchBrowser() {
  return chromium.launch(launchOptions());
}

// A browser on a profile of its own on disk, its one context the browser's
// default one: the storage quota can be overridden only there.
export async function openOnProfile(url) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "vanto14-profile-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), args: browserArgs, serviceWorkers: "block", viewport: { width: 960, height: 760 },
  });
  const { page, errors } = await openTab(context, url);
  const close = context.close.bind(context);
  context.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { context, page, errors };
}

// Phones as the touch tests hold them.
export const phones = {
  portrait: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  landscape: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
};

// A page of its own storage, loaded and showing its first frame.
export async function openPage(browser, url, { serviceWorkers = "block", initScript, device } = {}) {
  const context = await browser.newContext({
    serviceWorkers, acceptDownloads: true, ...(device || { viewport: { width: 960, height: 760 } }),
  });
  const { page, errors } = await openTab(context, url, { initScript });
  return { context, page, errors };
}

// Another tab of the same browser context: the same storage, the same locks.
export async function openTab(context, url, { initScript, waitFrame = true } = {}) {
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  if (initScript) await page.addInitScript(initScript);
  await page.goto(url);
  if (waitFrame) await waitForFirstFrame(page);
  return { page, errors };
}

// Where a frame pixel is on the page, in CSS pixels.
export async function pageSpot(page, frameX, frameY) {
  const box = await page.locator("#screen").boundingBox();
  const frameHeight = await page.evaluate(() => document.getElementById("screen").height);
  return { x: box.x + ((frameX + 0.5) * box.width) / 640, y: box.y + ((frameY + 0.5) * box.height) / frameHeight };
}

// The saved game's bytes as the page's folder holds them, or null.
export async function savedBytes(page) {
  const bytes = await page.evaluate(() => {
    try {
      return Array.from(Module.FS.readFile("/save/vanto14.sav"));
    } catch (error) {
      return null;
    }
  });
  return bytes && Buffer.from(bytes);
}

// Waits until the screen's words (its description; `region` "live-words":
// the live region) say `expected`; on a timeout fails with what they say.
export async function expectWords(page, expected, name, timeoutMs = 8000, region = "screen-words") {
  try {
    await page.waitForFunction(([id, text]) => document.getElementById(id).textContent === text, [region, expected],
                               { timeout: timeoutMs });
  } catch (error) {
    const said = await page.evaluate((id) => document.getElementById(id).textContent, region);
    throw new Error(`${name}: the live region says ${JSON.stringify(said)}, not ${JSON.stringify(expected)}`);
  }
}

export async function waitForFirstFrame(page) {
  await page.waitForFunction(() => window.vanto && window.vanto.framesShown > 0, null, { timeout: 20000 });
}

// The screen canvas's pixels: { width, height, rgba }.
export async function readCanvas(page) {
  const shot = await page.evaluate(() => {
    const canvas = document.getElementById("screen");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = "";
    for (let i = 0; i < data.length; i += 0x8000) binary += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, base64: btoa(binary) };
  });
  return { width: shot.width, height: shot.height, rgba: Buffer.from(shot.base64, "base64") };
}

export function decodePng(file) {
  const png = PNG.sync.read(fs.readFileSync(file));
  return { width: png.width, height: png.height, rgba: png.data };
}

function writePng(file, image) {
  const png = new PNG({ width: image.width, height: image.height });
  image.rgba.copy(png.data);
  fs.writeFileSync(file, PNG.sync.write(png));
}

// A folder of the test's own, removed when the test process ends.
const scratchFolders = [];
process.on("exit", () => {
  for (const folder of scratchFolders) fs.rmSync(folder, { recursive: true, force: true });
});
export function scratchFolder() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "vanto14-web-"));
  scratchFolders.push(folder);
  return folder;
}

// The native headless host's screen after the given key tokens, run in
// `folder` (its saved game is vanto14.sav there).
export function nativeScreen(tokens, folder = scratchFolder()) {
  fs.writeFileSync(path.join(folder, "keys.txt"), tokens.join(" "));
  const shot = path.join(folder, "expected.png");
  try {
    execFileSync(nativeProgram, ["--headless", "--keys", "keys.txt", "--screenshot", shot], { cwd: folder, stdio: "pipe" });
  } catch (error) {
    // A run whose save fails ends with an exit code that says so; its screen is still the one to compare with.
    if (!fs.existsSync(shot)) throw error;
  }
  return decodePng(shot);
}

function differences(actual, expected) {
  if (actual.width !== expected.width || actual.height !== expected.height) {
    return `size ${actual.width}x${actual.height}, expected ${expected.width}x${expected.height}`;
  }
  let count = 0;
  let first = null;
  for (let i = 0; i < expected.rgba.length; i += 4) {
    if (actual.rgba.readUInt32BE(i) !== expected.rgba.readUInt32BE(i)) {
      if (first === null) first = i / 4;
      count += 1;
    }
  }
  if (count === 0) return null;
  return `${count} pixels differ, the first at (${first % expected.width}, ${Math.floor(first / expected.width)})`;
}

// Waits until the canvas shows `expected` (the title blinks, and a frame
// follows a key by a moment); on a timeout writes NAME-ACTUAL.png and fails.
export async function expectScreen(page, expected, name, timeoutMs = 8000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const actual = await readCanvas(page);
    const problem = differences(actual, expected);
    if (!problem) return;
    if (Date.now() > deadline) {
      const file = path.join(os.tmpdir(), `vanto14-web-${name}-ACTUAL.png`);
      writePng(file, actual);
      throw new Error(`${name}: ${problem} (the page's screen is in ${file})`);
    }
    await page.waitForTimeout(50);
  }
}

export async function pressKeys(page, keys) {
  for (const key of keys) await page.keyboard.press(key);
}
