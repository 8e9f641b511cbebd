// The page in a real headless browser: real key presses into the page, the
// canvas read back and compared pixel for pixel with the native headless
// host's screen after the same keys; the saved game across a reload, a chosen
// file and unavailable storage; the keys' browser defaults; offline play.
//
//   node --test tests/web/   (after scripts/web.sh --build-only and a native build)
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";

import {
  browser, expectScreen, nativeScreen, openPage, pressKeys, scratchFolder, servePageToBrowser, server, waitForFirstFrame,
} from "./harness.mjs";

servePageToBrowser();

// One run through the game; each checkpoint adds its keys to those before it.
// [name, keys pressed in the browser, the same keys as headless tokens]
const checkpoints = [
  ["title", [], []],
  ["a key leaves the title", ["Space"], ["Space"]],
  ["letters and arrows", ["c", "ArrowRight", "a", "ArrowRight", "t", "ArrowDown"], ["c", "Right", "a", "Right", "t", "Down"]],
  ["keypad arrows, Num Lock off", ["Numpad6", "Numpad2", "Numpad4"], ["KP6", "KP2", "KP4"]],
  ["keypad digits, Num Lock on", ["NumLock", "Numpad6", "Numpad2", "NumLock", "Numpad8"], ["NumLock", "KP6", "KP2", "NumLock", "KP8"]],
  ["Caps Lock", ["CapsLock", "o", "Shift+P", "CapsLock", "q"], ["CapsLock", "o", "P", "CapsLock", "q"]],
  ["the solution", ["Backslash"], ["\\"]],
  ["a key after the solution", ["x"], ["x"]],
  ["Alt and a code on the keypad", ["Alt+Numpad6", "Alt+Numpad5"], ["Alt+65"]],
  ["Esc asks to save", ["Escape"], ["Esc"]],
  ["Y saves: the closing notice", ["y"], ["y"]],
];

test("the page shows the native host's screens after the same keys", async () => {
  const { context, page, errors } = await openPage(browser, server.url);
  const tokens = [];
  for (const [name, keys, nativeTokens] of checkpoints) {
    if (name.startsWith("Alt")) {
      await page.keyboard.down("Alt");
      for (const key of keys) await page.keyboard.press(key.replace("Alt+", ""));
      await page.keyboard.up("Alt");
    } else {
      await pressKeys(page, keys);
    }
    tokens.push(...nativeTokens);
    await expectScreen(page, nativeScreen(tokens), name);
  }
  // The notice stays; a key starts a new run from the title.
  await page.waitForTimeout(300);
  await expectScreen(page, nativeScreen(tokens), "the notice stays");
  await page.keyboard.press("Enter");
  await expectScreen(page, nativeScreen([]), "a key after the notice starts again");
  assert.deepEqual(errors, []);
  await context.close();
});

test("the saved game survives a reload, and downloads as the native host's file", async () => {
  const folder = scratchFolder();
  const played = ["Space", "h", "Right", "e", "Down", "Down", "l", "Esc", "y"];
  nativeScreen(played, folder);
  const savedBytes = fs.readFileSync(path.join(folder, "vanto14.sav"));

  const { context, page } = await openPage(browser, server.url);
  await pressKeys(page, ["Space", "h", "ArrowRight", "e", "ArrowDown", "ArrowDown", "l", "Escape", "y"]);
  await expectScreen(page, nativeScreen(played, scratchFolder()), "saved");
  await page.reload();
  await waitForFirstFrame(page);
  await page.keyboard.press("Space");
  await expectScreen(page, nativeScreen(["Space"], folder), "the Continue/Renew prompt");
  await page.keyboard.press("c");
  await expectScreen(page, nativeScreen(["Space", "c"], folder), "continued");

  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#download-save")]);
  assert.equal(download.suggestedFilename(), "vanto14.sav");
  assert.deepEqual(fs.readFileSync(await download.path()), savedBytes);
  await context.close();
});

test("a chosen file becomes the saved game, read as the native host reads it", async () => {
  // A damaged file: a short first line and a cursor square out of range.
  const folder = scratchFolder();
  const damaged = Buffer.from("QU\xffZ\r\n 300 \r\n", "latin1");
  fs.writeFileSync(path.join(folder, "vanto14.sav"), damaged);

  const { context, page } = await openPage(browser, server.url);
  await page.setInputFiles("#load-save", { name: "vanto14.sav", mimeType: "application/octet-stream", buffer: damaged });
  await page.waitForEvent("load");
  await waitForFirstFrame(page);
  await page.keyboard.press("Space");
  await expectScreen(page, nativeScreen(["Space"], folder), "the chosen game's prompt");
  await context.close();
});

test("without storage a save fails as a failed desktop save does, and the page goes on", async () => {
  // The native host's save fails where vanto14.sav is a folder.
  const folder = scratchFolder();
  fs.mkdirSync(path.join(folder, "vanto14.sav", "in-the-way"), { recursive: true });
  const played = ["Space", "b", "Esc", "y"];

  const noStorage = () => {
    Object.defineProperty(window, "indexedDB", { get: () => { throw new DOMException("no storage", "SecurityError"); } });
  };
  const { context, page, errors } = await openPage(browser, server.url, { initScript: noStorage });
  await pressKeys(page, ["Space", "b", "Escape", "y"]);
  await expectScreen(page, nativeScreen(played, folder), "the failed save's notice");
  await page.keyboard.press("Space");
  await expectScreen(page, nativeScreen([...played, "Space"], folder), "the notice after it");
  assert.deepEqual(errors, []);
  await context.close();
});

test("a save that finds the storage full keeps the earlier game whole", async () => {
  const folder = scratchFolder();
  const first = ["Space", "w", "Esc", "y"];
  nativeScreen(first, folder);
  const firstBytes = fs.readFileSync(path.join(folder, "vanto14.sav"));

  const { context, page } = await openPage(browser, server.url);
  await pressKeys(page, ["Space", "w", "Escape", "y"]);
  await expectScreen(page, nativeScreen(first, scratchFolder()), "the first save");
  await page.keyboard.press("Enter");
  await page.evaluate(() => {
    IDBObjectStore.prototype.put = () => { throw new DOMException("full", "QuotaExceededError"); };
  });
  // A second game (the first renewed) fails to save: the notice a failed
  // desktop save shows, over the same screen as a game started afresh.
  const failing = scratchFolder();
  fs.mkdirSync(path.join(failing, "vanto14.sav", "in-the-way"), { recursive: true });
  await pressKeys(page, ["Space", "r", "z", "Escape", "y"]);
  await expectScreen(page, nativeScreen(["Space", "z", "Esc", "y"], failing), "the failed save's notice");

  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#download-save")]);
  assert.deepEqual(fs.readFileSync(await download.path()), firstBytes);
  await page.reload();
  await waitForFirstFrame(page);
  await page.keyboard.press("Space");
  await expectScreen(page, nativeScreen(["Space"], folder), "the first game offered again");
  await context.close();
});

test("keys the game takes keep their browser defaults away; browser keys keep them", async () => {
  const { context, page } = await openPage(browser, server.url);
  await page.evaluate(() => {
    window.prevented = {};
    window.addEventListener("keydown", (event) => { window.prevented[event.key] = event.defaultPrevented; });
  });
  await pressKeys(page, ["Space", " ", "/", "Control+f", "F12"]);
  const state = await page.evaluate(() => ({
    prevented: window.prevented,
    scrolled: window.scrollY + document.documentElement.scrollTop,
    focus: document.activeElement && document.activeElement.id,
  }));
  assert.deepEqual(state.prevented, { " ": true, "/": true, Control: false, f: false, F12: false });
  assert.equal(state.scrolled, 0);
  assert.equal(state.focus, "screen");
  // A click elsewhere on the page gives the keyboard back to the screen.
  await page.evaluate(() => document.activeElement.blur());
  await page.mouse.click(5, 5);
  assert.equal(await page.evaluate(() => document.activeElement.id), "screen");
  await context.close();
});

test("held keys repeat by the game's own typematic, not the browser's repeat", async () => {
  const { context, page } = await openPage(browser, server.url);
  await page.keyboard.press("Space");
  await expectScreen(page, nativeScreen(["Space"]), "play");
  // The browser's repeat events (a key going down again while held) count for nothing.
  for (let i = 0; i < 4; ++i) await page.keyboard.down("ArrowRight");
  await page.keyboard.up("ArrowRight");
  await expectScreen(page, nativeScreen(["Space", "Right"]), "one move");
  // Held past the delay, the key repeats.
  await page.keyboard.down("ArrowDown");
  await page.waitForTimeout(900);
  await page.keyboard.up("ArrowDown");
  await assert.rejects(expectScreen(page, nativeScreen(["Space", "Right", "Down"]), "repeated", 500));
  await context.close();
});

test("after the first visit the page plays offline", async () => {
  const { context, page } = await openPage(browser, server.url, { serviceWorkers: "allow" });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(async () => (await caches.keys()).length === 1);
  await context.setOffline(true);
  await page.reload();
  await waitForFirstFrame(page);
  await page.keyboard.press("Space");
  await expectScreen(page, nativeScreen(["Space"]), "offline play");
  await context.close();
});
