// The page's printed sheet: in print media the sheet alone shows, with every
// clue of the puzzle in play, its words and its grid's squares, built from
// the program's sheet (the same as the PDF's); on screen it stays hidden.
//
//   node --test tests/web/   (after scripts/web.sh --build-only and a native build)
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { browser, nativeProgram, openPage, scratchFolder, server, servePageToBrowser, waitForFirstFrame } from "./harness.mjs";

servePageToBrowser();

// Puzzle #14's clues as its ipuz export has them: "N text".
function puzzle14() {
  const folder = scratchFolder();
  execFileSync(nativeProgram, ["--export", "p14.ipuz"], { cwd: folder, stdio: "pipe" });
  return JSON.parse(fs.readFileSync(path.join(folder, "p14.ipuz"), "utf8"));
}

test("the print sheet holds every clue, alone on paper", async () => {
  const { context, page, errors } = await openPage(browser, server.url);
  try {
    await waitForFirstFrame(page);
    await page.waitForFunction(() => window.Module && Module._vantoPrintSheet);
    assert.equal(await page.isVisible("#print-sheet"), false, "the sheet shows on screen");

    await page.emulateMedia({ media: "print" });
    await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
    assert.equal(await page.isVisible("#print-sheet"), true, "the sheet does not show in print");
    assert.equal(await page.isVisible("#screen"), false, "the game's screen shows in print");

    const text = (await page.innerText("#print-sheet")).replace(/\s+/g, " ");
    const puzzle = puzzle14();
    for (const word of [puzzle.title, puzzle.author, puzzle.copyright, "Across", "Down"]) {
      assert.ok(text.includes(word), `the sheet lacks ${word}`);
    }
    for (const direction of ["Across", "Down"]) {
      for (const [number, clue] of puzzle.clues[direction]) {
        assert.ok(text.includes(`${number} ${clue.replace(/\s+/g, " ")}`), `the sheet lacks ${number} ${direction}: ${clue}`);
      }
    }
    const squares = await page.$$eval(".print-square", (all) => all.map((square) => square.className));
    assert.equal(squares.length, 169);
    assert.equal(squares.filter((name) => name.includes("block")).length, 44);
    // The grid is drawn square: as tall as it is wide.
    const box = await page.locator(".print-grid").boundingBox();
    assert.ok(Math.abs(box.width - box.height) < 3, `the grid is ${box.width} x ${box.height}`);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
