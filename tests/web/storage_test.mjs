// The page's storage when it fails, and with more than one tab: a tiny quota,
// an aborting write and a storage that never answers each lead from Y to
// the failed-save notice within seconds and keep the earlier game; a browser
// without IndexedDB shows the title and says games are not kept; a storage
// that never opens does not hold the title back; two tabs never play at once
// nor lose a save; the first visit fetches each file once; the tools' file
// beside the saved game reaches the storage too, and the time played shows
// under the canvas.
//
//   node --test tests/web/   (after scripts/web.sh --build-only and a native build)
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";

import {
  browser, expectScreen, nativeScreen, openOnProfile, openPage, openTab, pressKeys, savedBytes, scratchFolder, servePage, servePageToBrowser, server, waitForFirstFrame,
} from "./harness.mjs";

servePageToBrowser();

// The native host's folder after the given runs, each a list of tokens.
function nativeFolder(...runs) {
  const folder = scratchFolder();
  for (const run of runs) nativeScreen(run, folder);
  return folder;
}

// A folder where the native host's save fails: its screens are the failed save's.
function failingFolder() {
  const folder = scratchFolder();
  fs.mkdirSync(path.join(folder, "vanto14.sav", "in-the-way"), { recursive: true });
  return folder;
}

const firstGame = ["Space", "w", "Esc", "y"];

// Saves a first game, then lets `breakStorage` break the storage and plays a
// second one: Y must bring the failed-save notice within a few seconds, and
// the first game must stay, in the page and across a reload.
async function expectFailedSaveKeepsTheFirst(name, breakStorage, { initScript, atThePrompt = false, open } = {}) {
  const folder = nativeFolder(firstGame);
  const firstBytes = fs.readFileSync(path.join(folder, "vanto14.sav"));
  const { context, page, errors } = await (open ? open() : openPage(browser, server.url, { initScript }));
  await pressKeys(page, ["Space", "w", "Escape", "y"]);
  await expectScreen(page, nativeScreen(firstGame, scratchFolder()), `${name}: the first save`);
  assert.deepEqual(await savedBytes(page), firstBytes);
  await page.keyboard.press("Enter");

  if (!atThePrompt) await breakStorage(page, context);
  await pressKeys(page, ["Space", "r", "z", "Escape"]);
  await expectScreen(page, nativeScreen(["Space", "z", "Esc"], failingFolder()), `${name}: the save prompt`);
  if (atThePrompt) await breakStorage(page, context);
  const asked = Date.now();
  await page.keyboard.press("y");
  await expectScreen(page, nativeScreen(["Space", "z", "Esc", "y"], failingFolder()), `${name}: the notice`, 6000);
  const seconds = (Date.now() - asked) / 1000;
  assert.ok(seconds < 6, `${name}: the notice took ${seconds} s`);
  assert.deepEqual(await savedBytes(page), firstBytes, `${name}: the folder holds the first game`);
  // (The tools' file beside it holds the first game's time played, if any.)
  const left = await page.evaluate(() => Module.FS.readdir("/save").filter((n) => n !== "." && n !== ".." && n !== "vanto14.tools"));
  assert.deepEqual(left, ["vanto14.sav"], `${name}: a temporary file was left`);
  // The run goes on: a key after the notice, then the closing notice.
  await page.keyboard.press("Space");
  await expectScreen(page, nativeScreen(["Space", "z", "Esc", "y", "Space"], failingFolder()), `${name}: goes on`);

  await page.reload();
  await waitForFirstFrame(page);
  await page.keyboard.press("Space");
  await expectScreen(page, nativeScreen(["Space"], folder), `${name}: the first game offered again`);
  assert.deepEqual(errors, []);
  await context.close();
}

// The names IDBFS keeps in the browser's storage for the saved-game folder.
async function storedNames(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const opened = indexedDB.open("/save");
    opened.onerror = () => reject(opened.error);
    opened.onsuccess = () => {
      const keys = opened.result.transaction("FILE_DATA").objectStore("FILE_DATA").getAllKeys();
      keys.onerror = () => reject(keys.error);
      keys.onsuccess = () => resolve(keys.result.map(String).sort());
    };
  }));
}

// What the tools keep goes into the storage in a file beside the saved game,
// and a reload continues with it: the check's marks on the screen, the time
// played under the canvas in play and not on the title.
test("the tools' file reaches the storage beside vanto14.sav and a reload continues its marks", async () => {
  const { context, page, errors } = await openPage(browser, server.url);
  const playTime = page.locator("#play-time");
  assert.equal(await playTime.isHidden(), true);
  await pressKeys(page, ["Space", "c", "ArrowRight", "x", "F4"]);
  await page.waitForFunction(() => /^\d+:\d\d$/.test(document.getElementById("play-time").textContent));
  assert.equal(await playTime.isVisible(), true);
  await pressKeys(page, ["Escape", "y"]);
  const native = nativeFolder(["Space", "c", "Right", "x", "F4", "Esc", "y"]);
  await expectScreen(page, nativeScreen(["Space", "c", "Right", "x", "F4", "Esc", "y"], scratchFolder()), "saved");
  assert.deepEqual(await savedBytes(page), fs.readFileSync(path.join(native, "vanto14.sav")));

  await page.reload();
  await waitForFirstFrame(page);
  assert.deepEqual((await storedNames(page)).filter((n) => n.startsWith("/save/vanto14")), ["/save/vanto14.sav", "/save/vanto14.tools"]);
  await pressKeys(page, ["Space", "c"]);
  await expectScreen(page, nativeScreen(["Space", "c"], native), "the marks continued");
  assert.match(await playTime.textContent(), /^\d+:\d\d$/);
  assert.deepEqual(errors, []);
  await context.close();
});

// Chromium still admits a write that replaces a file of the same size under a
// tiny quota (here: the saved game's), so the save may go through; either
// way Y ends within seconds, and the stored game is the one the screen says.
test("a tiny quota: Y ends within seconds, and the game kept is the one the screen says", async () => {
  const { context, page, errors } = await openOnProfile(server.url);
  await pressKeys(page, ["Space", "w", "Escape", "y"]);
  await expectScreen(page, nativeScreen(firstGame, scratchFolder()), "the first save");
  const cdp = await context.newCDPSession(page);
  await cdp.send("Storage.overrideQuotaForOrigin", { origin: new URL(server.url).origin, quotaSize: 1 });
  await page.reload();  // an open connection keeps the quota it started with
  await waitForFirstFrame(page);
  await pressKeys(page, ["Space", "r", "z", "Escape"]);
  await expectScreen(page, nativeScreen(["Space", "z", "Esc"], failingFolder()), "the save prompt");
  const asked = Date.now();
  await page.keyboard.press("y");
  const saved = nativeFolder(firstGame, ["Space", "r", "z", "Esc", "y"]);
  const outcomes = [[nativeScreen(["Space", "z", "Esc", "y"], failingFolder()), nativeFolder(firstGame)],
                    [nativeScreen(["Space", "r", "z", "Esc", "y"], scratchFolder()), saved]];
  const outcome = await Promise.any(outcomes.map(([screen, kept], i) =>
    expectScreen(page, screen, `the outcome ${i}`, 6000).then(() => kept)));
  assert.ok((Date.now() - asked) / 1000 < 6, "Y took too long");
  assert.deepEqual(await savedBytes(page), fs.readFileSync(path.join(outcome, "vanto14.sav")));
  await page.reload();
  await waitForFirstFrame(page);
  await page.keyboard.press("Space");
  await expectScreen(page, nativeScreen(["Space"], outcome), "the kept game offered");
  assert.deepEqual(errors, []);
  await context.close();
});

test("a write whose transaction aborts: Y brings the failed-save notice and the earlier game stays", async () => {
  await expectFailedSaveKeepsTheFirst("aborting put", async (page) => {
    await page.evaluate(() => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        const request = put.apply(this, args);
        this.transaction.abort();
        return request;
      };
    });
  });
});

test("a storage that stops answering: Y brings the failed-save notice and the earlier game stays", async () => {
  // Transactions that may write never call back, from the moment the flag is
  // set (IDBFS reads the storage in such transactions too, so the flag is set
  // only at the save prompt).
  const silentWrites = () => {
    const transaction = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function (stores, mode) {
      if (!window.silentWrites || mode !== "readwrite") return transaction.call(this, stores, mode);
      const silent = new EventTarget();
      silent.objectStore = () => ({ put: () => ({}), delete: () => ({}), get: () => ({}) });
      silent.abort = () => {};
      return silent;
    };
  };
  await expectFailedSaveKeepsTheFirst("silent storage", async (page) => {
    await page.evaluate(() => {
      window.silentWrites = true;
    });
  }, { initScript: silentWrites, atThePrompt: true });
});

test("without IndexedDB the title shows, the page says games are not kept, and a save fails as a desktop one", async () => {
  const noIndexedDb = () => {
    Object.defineProperty(window, "indexedDB", { value: undefined, configurable: true });
  };
  const { context, page, errors } = await openPage(browser, server.url, { initScript: noIndexedDb });
  await expectScreen(page, nativeScreen([]), "the title");
  assert.match(await page.textContent("#page-status"), /not kept/);
  await pressKeys(page, ["Space", "b", "Escape", "y"]);
  await expectScreen(page, nativeScreen(["Space", "b", "Esc", "y"], failingFolder()), "the failed save's notice");
  assert.deepEqual(errors, []);
  await context.close();
});

test("a storage that never opens does not hold the title back; play starts without a saved game", async () => {
  const neverOpens = () => {
    IDBFactory.prototype.open = () => ({});  // a request that never answers
  };
  const { context, page } = await openPage(browser, server.url, { initScript: neverOpens });
  await expectScreen(page, nativeScreen([]), "the title", 3000);
  await page.keyboard.press("Space");
  await expectScreen(page, nativeScreen(["Space"]), "play, after the storage's wait", 9000);
  assert.match(await page.textContent("#page-status"), /not kept/);
  await context.close();
});

test("two tabs: the second says the game is open elsewhere, takes it over, and no save is lost", async () => {
  const context = await browser.newContext({ viewport: { width: 960, height: 760 } });
  const first = await openTab(context, server.url);
  const second = await openTab(context, server.url, { waitFrame: false });
  await second.page.waitForSelector("#elsewhere:not([hidden])");
  assert.match(await second.page.textContent("#elsewhere"), /open in another tab/);
  assert.equal(await second.page.evaluate(() => window.vanto.framesShown), 0);

  // A save in the first tab, then the second takes over and is offered that game.
  const saved = ["Space", "q", "Esc", "y"];
  await pressKeys(first.page, ["Space", "q", "Escape", "y"]);
  await expectScreen(first.page, nativeScreen(saved, scratchFolder()), "the first tab saves");
  await second.page.click("#take-over");
  await waitForFirstFrame(second.page);
  await second.page.keyboard.press("Space");
  await expectScreen(second.page, nativeScreen(["Space"], nativeFolder(saved)), "the second tab offers it");
  await first.page.waitForSelector("#elsewhere:not([hidden])");

  // The second continues and types; the first takes the game back: the second
  // saves its game first, and the first is offered it.
  await second.page.keyboard.press("c");
  await second.page.keyboard.press("z");
  await expectScreen(second.page, nativeScreen(["Space", "c", "z"], nativeFolder(saved)), "the second tab plays");
  // Having given the game away, the first tab starts afresh to take it back.
  await Promise.all([first.page.waitForEvent("load"), first.page.click("#take-over")]);
  await waitForFirstFrame(first.page);
  await first.page.keyboard.press("Space");
  const both = nativeFolder(saved, ["Space", "c", "z", "Esc", "y"]);
  await expectScreen(first.page, nativeScreen(["Space"], both), "the first tab offers the second's game");
  await second.page.waitForSelector("#elsewhere:not([hidden])");
  assert.deepEqual(await savedBytes(first.page), fs.readFileSync(path.join(both, "vanto14.sav")));
  assert.deepEqual([...first.errors, ...second.errors], []);
  await context.close();
});

// All but the page itself: a browser keeps a visited page's response from its
// workers, so the service worker fetches index.html (2 KB) again.
test("the first visit fetches each of the page's files once, but the page itself", async () => {
  const counted = await servePage();
  const { context, page } = await openPage(browser, counted.url, { serviceWorkers: "allow" });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(async () => {
    const names = await caches.keys();
    return names.length === 1 && (await (await caches.open(names[0])).keys()).length >= 12;
  });
  const twice = [...counted.requests].filter(([name, count]) => count > (name === "/index.html" ? 2 : 1));
  assert.deepEqual(twice, [], `fetched more than once: ${JSON.stringify(twice)}`);
  assert.equal(counted.requests.get("/vanto14.wasm"), 1);
  // The file readers are not among them: kept only once a file is read,
  // and from then on a file opens without the network.
  const readers = ["/vanto14-files.js", "/vanto14-files.wasm"];
  assert.deepEqual(readers.filter((name) => counted.requests.has(name)), [], "the readers fetched on a plain visit");
  await page.waitForFunction(() => navigator.serviceWorker.controller);
  const bytes = [...fs.readFileSync(path.resolve(import.meta.dirname, "../data/puzzles/hearth-square.puz"))];
  const open = async (name) => {
    await Promise.all([page.waitForNavigation(), page.evaluate((bytes) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([Uint8Array.from(bytes)], "hearth-square.puz"));
      const input = document.getElementById("puzzle-file");
      input.files = transfer.files;
      input.dispatchEvent(new Event("change"));
    }, bytes)]);
    await waitForFirstFrame(page);
    assert.match(await page.title(), /Hearth Square/, name);
  };
  await open("a file read with the network");
  assert.equal(counted.requests.get("/vanto14-files.wasm"), 1);
  await page.waitForFunction(async () => (await caches.match("vanto14-files.wasm")) !== undefined);
  await context.setOffline(true);
  await page.evaluate(() => sessionStorage.clear() || localStorage.removeItem("vanto14-puzzle"));
  await page.reload();
  await waitForFirstFrame(page);
  await open("a file read offline");
  await context.close();
  counted.close();
});
