// Nothing lost when the tab goes: a reload during play, and a tab hidden then
// discarded (no event after the hidden one), each keep every letter, saved
// as Y saves it on the desktop (the same bytes) and offered again as the
// desktop offers a saved game, with no question asked on leaving; the page
// opens again on the puzzle last played, whose list entry tells its progress.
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
