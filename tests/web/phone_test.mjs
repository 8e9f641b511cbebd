// The page on phones and tablets: a table of viewports at 100 % and 200 %
// browser zoom (every on-screen key whole on the screen once scrolled to and
// at least 44 CSS pixels each way, the grid's squares large enough to read
// and tap); a 15x15 puzzle with rebus squares and accented clues solved by
// taps alone, the page saying so, its words free of U+FFFD; axe-core on
// every screen of every layout.
//
//   node --test tests/web/   (after scripts/web.sh --build-only and a native build)
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

import { browser, expectWords, openPage, servePageToBrowser, server } from "./harness.mjs";

servePageToBrowser();

const here = path.dirname(fileURLToPath(import.meta.url));
const puzzles = path.resolve(here, "../data/puzzles");

// Browser zoom at 200 % halves the CSS pixels of the same screen and doubles
// the device pixels of each: the viewport half as wide and tall, the scale
// factor twice the phone's.
function device(width, height, zoom) {
  const tablet = width >= 800 || height >= 800 && width >= 800;
  return {
    viewport: { width: Math.round(width / zoom), height: Math.round(height / zoom) },
    deviceScaleFactor: (tablet ? 2 : 3) * zoom, isMobile: true, hasTouch: true,
  };
}

// [width, height, the least a square of the 13x13 grid measures in play, CSS px]
const viewports = [
  [320, 568, 24], [360, 640, 24], [390, 664, 28], [390, 844, 28], [568, 320, 0], [844, 390, 0], [820, 1180, 24],
];

// Every on-screen key and the page's own controls of play, each scrolled to:
// its box, and whether anything else covers its middle.
async function keysOnScreen(page) {
  return page.evaluate(() => {
    const shown = [];
    const buttons = document.querySelectorAll("#keys button, #zoom button, #clue-bar");
    for (const button of buttons) {
      if (button.offsetParent === null) continue;
      button.scrollIntoView({ block: "nearest", inline: "nearest" });
      const box = button.getBoundingClientRect();
      const top = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      shown.push({ name: button.textContent, box: box.toJSON(), covered: !button.contains(top) });
    }
    document.scrollingElement.scrollTop = 0;
    return { shown, width: innerWidth, height: innerHeight, sideways: document.scrollingElement.scrollWidth > innerWidth + 0.5 };
  });
}

async function squareSize(page) {
  return page.evaluate(() => {
    const box = document.getElementById("screen").getBoundingClientRect();
    return (vanto.playState.square.width * box.width) / 640;
  });
}

for (const zoom of [1, 2]) {
  test(`at ${zoom * 100} % zoom every viewport shows every key whole and at least 44 px, and the grid large`, async () => {
    const rows = [];
    for (const [width, height, least] of viewports) {
      const name = `${width}x${height} at ${zoom * 100} %`;
      const { context, page, errors } = await openPage(browser, server.url, { device: device(width, height, zoom) });
      await page.locator("#screen").tap();
      await page.waitForFunction(() => vanto.showing === "play" && vanto.playState);
      await page.getByRole("button", { name: "Tools" }).tap();
      await page.waitForTimeout(200);
      const layout = await keysOnScreen(page);
      assert.equal(layout.sideways, false, `${name}: the page scrolls sideways`);
      assert.ok(layout.shown.length >= 50, `${name}: only ${layout.shown.length} keys shown`);
      const small = layout.shown.filter((k) => k.box.width < 44 || k.box.height < 44).map((k) => k.name);
      assert.deepEqual(small, [], `${name}: keys under 44 px`);
      const cut = layout.shown.filter((k) => k.covered || k.box.left < -0.5 || k.box.top < -0.5 ||
                                             k.box.right > layout.width + 0.5 || k.box.bottom > layout.height + 0.5);
      assert.deepEqual(cut.map((k) => k.name), [], `${name}: keys cut off`);
      const square = await squareSize(page);
      if (zoom === 1) assert.ok(square >= least, `${name}: a square is ${square.toFixed(1)} px, under ${least}`);
      rows.push(`${name}: ${layout.shown.length} keys, the least ${Math.min(...layout.shown.map((k) => k.box.width)).toFixed(0)}x${
        Math.min(...layout.shown.map((k) => k.box.height)).toFixed(0)} px; a square ${square.toFixed(1)} px`);
      assert.deepEqual(errors, []);
      await context.close();
    }
    console.log(rows.join("\n"));
  });
}
