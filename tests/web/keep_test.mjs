// Nothing lost when the tab goes: a reload during play, and a tab hidden then
// discarded (no event after the hidden one), each keep every letter, saved
// as Y saves it on the desktop (the same bytes) and offered again as the
// desktop offers a saved game, with no question asked on leaving; the page
// opens again on the puzzle last played, whose list entry tells its progress;
// a crossword file kept by an earlier page is still listed and opened, made a
// record once, and never lost while the file readers cannot be fetched.
//
//   node --test tests/web/   (after scripts/web.sh --build-only and a native build)
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";

import { chromium } from "playwright-core";

import {
  browser, expectScreen, launchOptions, nativeScreen, openPage, openTab, pressKeys, savedBytes, scratchFolder,
  servePageToBrowser, server, waitForFirstFrame,
} from "./harness.mjs";

servePageToBrowser();

const letters = ["Space", "h", "Right", "a", "Down", "y", "Down", "e"];
const pressed = letters.map((k) => ({ Right: "ArrowRight", Down: "ArrowDown" })[k] || k);

// The native host's folder after the same letters and a session end's save,
// and its screens when the next run offers the game and continues it.
function nativeKept() {
  const folder = scratchFolder();
  nativeScreen([...letters, "Esc", "y"], folder);
  return {
    bytes: fs.readFileSync(path.join(folder, "vanto14.sav")),
    offered: nativeScreen(["Space"], folder),
    continued: nativeScreen(["Space", "c"], folder),
  };
}

async function expectKept(page, kept, name) {
  await waitForFirstFrame(page);
  await page.keyboard.press("Space");
  await expectScreen(page, kept.offered, `${name}: the saved game offered`);
  assert.deepEqual(await savedBytes(page), kept.bytes, `${name}: the saved bytes`);
  await page.keyboard.press("c");
  await expectScreen(page, kept.continued, `${name}: the game continued`);
}

test("a reload during play keeps every letter, saved as the desktop saves it, with no question asked", async () => {
  const kept = nativeKept();
  const { context, page, errors } = await openPage(browser, server.url);
  let asked = false;
  page.on("dialog", (dialog) => { asked = true; dialog.accept(); });
  await pressKeys(page, pressed);
  await expectScreen(page, nativeScreen(letters), "play");
  await page.reload();
  await expectKept(page, kept, "after the reload");
  assert.equal(asked, false, "a question before leaving");
  assert.deepEqual(errors, []);
  await context.close();
});

test("a tab hidden and then discarded keeps every letter", async () => {
  const kept = nativeKept();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "vanto14-profile-"));
  const open = () => chromium.launchPersistentContext(profile, { ...launchOptions(), serviceWorkers: "block",
                                                                  viewport: { width: 960, height: 760 } });
  let context = await open();
  const { page } = await openTab(context, server.url);
  await pressKeys(page, pressed);
  await expectScreen(page, nativeScreen(letters), "play");
  // Hidden: the page's last chance. A discarded tab hears nothing more, so
  // nothing after this may save.
  await page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
    document.dispatchEvent(new Event("visibilitychange"));
    vanto.saveNow = () => false;
  });
  await page.waitForTimeout(500);  // the storage's transaction, begun in the handler, ends on its own
  await context.close();
  context = await open();
  const again = await openTab(context, server.url, { waitFrame: false });
  await expectKept(again.page, kept, "after the discard");
  await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
});

test("the page opens again on the puzzle last played, its progress in the list", async () => {
  const { context, page } = await openPage(browser, `${server.url}?puzzle=puzzles/puzzle-16.ipuz`);
  await page.waitForFunction(() => document.title.includes("#16"));
  await pressKeys(page, ["Space", "w", "ArrowRight", "x"]);
  await page.waitForFunction(() => vanto.playState && vanto.playState.across.clues[0].letters.join("").length === 2);
  await page.close();
  const { page: next } = await openTab(context, server.url);
  await next.waitForFunction(() => document.title.includes("#16") &&
                             [...document.querySelectorAll("#series-list li")].some((item) => item.textContent.includes("#16")));
  const listed = await next.evaluate(() => [...document.querySelectorAll("#series-list li")]
    .map((item) => item.textContent).filter((text) => text.includes("#16")));
  assert.equal(listed.length, 1, `Puzzle #16 listed ${listed.length} times`);
  assert.doesNotMatch(listed[0], /not started/, listed[0]);
  await next.keyboard.press("Space");
  await next.waitForFunction(() => vanto.showing === "continue");
  await context.close();
});

test("a crossword file kept by an earlier page is listed, made a record once, and opens", async () => {
  const file = "hearth-square.puz";
  const old = `/save/puzzles/0123456789abcdef/${file}`;
  const bytes = [...fs.readFileSync(path.resolve(import.meta.dirname, "../data/puzzles", file))];
  const { context, page, errors } = await openPage(browser, server.url);
  await page.evaluate(async ({ old, bytes }) => {
    Module.FS.mkdirTree(old.slice(0, old.lastIndexOf("/")));
    Module.FS.writeFile(old, Uint8Array.from(bytes));
    await vanto.syncStorage();
  }, { old, bytes });
  const held = () => page.evaluate((path) => {
    try {
      return new TextDecoder().decode(Module.FS.readFile(path).subarray(0, 22));
    } catch (error) {
      return null;
    }
  }, old);

  // The readers cannot be fetched: the file is listed by its name, refused
  // with the reason when clicked, and stays as it was.
  await context.route(/vanto14-files\./, (route) => route.abort());
  await page.reload();
  await waitForFirstFrame(page);
  const waiting = page.locator("#opened-list button", { hasText: `${file}: not yet read` });
  await waiting.waitFor();
  await waiting.click();
  await page.waitForFunction(() => document.getElementById("puzzle-message").textContent.startsWith("vanto14:"));
  assert.equal(await page.textContent("#puzzle-message"),
               `vanto14: cannot open ${file}: the page's file readers cannot be fetched (is the network down?)`);
  assert.notEqual(await held(), null, "the kept file lost");
  assert.notEqual(await held(), "vanto14 puzzle record ");

  // Reachable: the list makes it a record in its puzzle's folder and lists it by its title.
  await context.unroute(/vanto14-files\./);
  await page.reload();
  await waitForFirstFrame(page);
  const listed = page.locator("#opened-list button", { hasText: `(${file})` });
  await listed.waitFor();
  assert.match(await listed.textContent(), /^Hearth Square \(hearth-square\.puz\): not started$/);
  assert.equal(await held(), null, "the file left in a folder of another digest");
  const kept = await page.evaluate((name) => Module.UTF8ToString(Module._vantoKeptFilesToConvert()) +
    [...Module.FS.readdir("/save/puzzles")].filter((folder) => !folder.startsWith("."))
      .map((folder) => `${folder}/${Module.FS.readdir(`/save/puzzles/${folder}`).filter((f) => f === name)}`).join(","), file);
  assert.match(kept, /^[0-9a-f]{16}\/hearth-square\.puz$/, kept);
  await Promise.all([page.waitForNavigation(), listed.click()]);
  await waitForFirstFrame(page);
  await page.waitForFunction(() => document.title.includes("Hearth Square"));
  assert.deepEqual(errors, []);
  await context.close();
});
