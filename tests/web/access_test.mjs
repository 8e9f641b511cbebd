// The page for a screen reader and for the keyboard alone: the live region's
// words after a table of key sequences, the canvas's label, Tab and Shift+Tab
// moving between the screen and the controls, every control a button or a
// link with a focus ring.
//
//   node --test tests/web/   (after scripts/web.sh --build-only and a native build)
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  browser, expectWords, openPage, pressKeys, servePageToBrowser, server,
} from "./harness.mjs";

servePageToBrowser();

const square1 =
  "Row 1, column 3, empty. 1 across: Papa's partner. 4 letters: blank, blank, blank, blank. " +
  "1 down: Kind of milk at a soda fountain. 6 letters: blank, blank, blank, blank, blank, blank.";

// One run; each row's keys follow the row before. [name, keys, words]
const table = [
  ["the title", [],
   "QUILLORAN Crossword, Puzzle #14 of May 15, 1995, 13 by 13 squares. Press any key to play, or Escape to leave."],
  ["play starts on square 1", ["Space"], square1],
  ["letters and a move", ["h", "ArrowRight", "a"],
   "Row 1, column 4, A. 1 across: Papa's partner. 4 letters: H, A, blank, blank. " +
   "2 down: Yes vote. 3 letters: A, blank, blank."],
  ["the letter erased", ["Space"],
   "Row 1, column 4, empty. 1 across: Papa's partner. 4 letters: H, blank, blank, blank. " +
   "2 down: Yes vote. 3 letters: blank, blank, blank."],
  ["the solution", ["Slash"],
   "The solution is shown beside the grid. 1 across is MAMA. 2 down is AYE. Press any key to go back to the grid."],
  ["back from the solution", ["x"],
   "Row 1, column 4, empty. 1 across: Papa's partner. 4 letters: H, blank, blank, blank. " +
   "2 down: Yes vote. 3 letters: blank, blank, blank."],
  ["the save prompt", ["Escape"], "Want to save? Press Y to save the game, or N to end without saving."],
  ["the closing notice", ["n"],
   "The game has ended. The QUILLORAN Crossword. Published Every Monday by Edwina Clarabeau. " +
   "27 Tamarack Lane, Wrenfield. Ontario K9Z 1R4. Canada. quilloran@example.com. " +
   "ATTENTION AUTHORS: Publish Your Manuscript Electronically. Inquire From Above Address. " +
   "Also Available: The QUILLORAN Cryptic Collection. Download QCRYPT01.ZIP From Our Bulletin Board. " +
   "To Advertise In This Crossword, Contact The Above. Press any key or tap the screen to play again."],
  ["a new run's title", ["Enter"],
   "QUILLORAN Crossword, Puzzle #14 of May 15, 1995, 13 by 13 squares. Press any key to play, or Escape to leave."],
];

test("the live region tells each screen in words after the keys", async () => {
  const { context, page, errors } = await openPage(browser, server.url);
  const region = await page.evaluate(() => {
    const words = document.getElementById("live-words");
    return { live: words.getAttribute("aria-live"), atomic: words.getAttribute("aria-atomic") };
  });
  assert.deepEqual(region, { live: "polite", atomic: "true" });
  for (const [name, keys, words] of table) {
    await pressKeys(page, keys);
    await expectWords(page, words, name);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test("the canvas says what the game is and how to play it", async () => {
  const { context, page } = await openPage(browser, server.url);
  const screen = await page.evaluate(() => {
    const canvas = document.getElementById("screen");
    return {
      label: canvas.getAttribute("aria-label"), role: canvas.getAttribute("role"),
      described: canvas.getAttribute("aria-describedby"), tabIndex: canvas.tabIndex,
    };
  });
  assert.equal(screen.role, "application");
  assert.equal(screen.described, "screen-words");
  assert.equal(screen.tabIndex, 0);
  for (const words of ["crossword", "Puzzle #14", "arrow keys", "tapping a square", "Space erases", "slash shows the solution",
                       "Escape ends the game"]) {
    assert.ok(screen.label.includes(words), `the label lacks "${words}": ${screen.label}`);
  }
  await context.close();
});

test("Tab leaves the screen for the controls and Shift+Tab comes back; each control is a button or a link", async () => {
  const { context, page } = await openPage(browser, server.url);
  await page.keyboard.press("Space");
  assert.equal(await page.evaluate(() => document.activeElement.id), "screen");
  const visited = [];
  for (let i = 0; i < 3; ++i) {
    await page.keyboard.press("Tab");
    visited.push(await page.evaluate(() => {
      const element = document.activeElement;
      return { id: element.id, tag: element.tagName, outline: getComputedStyle(element).outlineStyle };
    }));
  }
  assert.deepEqual(visited.map((v) => v.id), ["download-save", "load-save-button", "keys-toggle"]);
  for (const v of visited) {
    assert.equal(v.tag, "BUTTON", `${v.id} is a ${v.tag}`);
    assert.equal(v.outline, "solid", `${v.id} shows no focus ring`);
  }
  for (let i = 0; i < 3; ++i) await page.keyboard.press("Shift+Tab");
  assert.equal(await page.evaluate(() => document.activeElement.id), "screen");
  assert.equal(await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle), "solid");

  // No control hides behind a label: the file chooser opens from its button.
  const [chooser] = await Promise.all([page.waitForEvent("filechooser"), page.click("#load-save-button")]);
  assert.ok(chooser);
  await context.close();
});
