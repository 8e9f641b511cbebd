// Playing without a keyboard: a whole game by taps alone on a phone, held
// upright and on its side, against the native host after the equivalent
// keys (saved bytes and last screen); the on-screen keys' size and the page
// that neither scrolls nor zooms; mouse clicks on a table of squares against
// the arrow keys that reach them; a held on-screen arrow repeating.
//
//   node --test tests/web/   (after scripts/web.sh --build-only and a native build)
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { arrowsBetween, isBlack, middleOf, placeOf } from "./grid.mjs";
import {
  browser, expectScreen, nativeScreen, openPage, pageSpot, phones, savedBytes, scratchFolder, servePageToBrowser, server,
} from "./harness.mjs";

servePageToBrowser();

function middleOfCell(cell) {
  const [row, column] = placeOf(cell);
  return middleOf(row, column);
}

// Waits until the program has taken every key and tap and the page has laid
// itself out after them (the view still, `showing` on the screen if given):
// what a player sees before the next tap.
export async function settle(page, showing) {
  let last = "";
  for (let i = 0; i < 200; ++i) {
    const now = await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => {
      const stage = document.getElementById("stage");
      const box = document.getElementById("screen").getBoundingClientRect();
      resolve(JSON.stringify([Module._vantoKeysWaiting(), vanto.showing, stage.scrollLeft, stage.scrollTop, box.x, box.y,
                              box.width, box.height, document.scrollingElement.scrollTop]));
    }))));
    const [waiting, shown] = JSON.parse(now);
    if (waiting === 0 && (!showing || shown === showing) && now === last) return;
    last = now;
    await page.waitForTimeout(30);
  }
  throw new Error(`the page did not settle${showing ? ` on ${showing}` : ""}: ${last}`);
}

// A tap on a frame pixel once the page is still, the view around the grid
// (and the page) first scrolled to it as a finger would.
export async function tapFrame(page, { x, y }, showing) {
  await settle(page, showing);
  let spot = await pageSpot(page, x, y);
  await page.evaluate(({ x, y }) => {
    const view = document.getElementById("stage");
    const stage = view.getBoundingClientRect();
    if (x < stage.left + 4 || x > stage.right - 4) view.scrollLeft += x - (stage.left + stage.right) / 2;
    if (y < stage.top + 4 || y > stage.bottom - 4) view.scrollTop += y - (stage.top + stage.bottom) / 2;
    const screen = document.getElementById("screen").getBoundingClientRect();
    if (screen.top < 0 || screen.bottom > innerHeight) view.scrollIntoView({ block: "nearest" });
  }, spot);
  await settle(page);
  spot = await pageSpot(page, x, y);
  await page.touchscreen.tap(spot.x, spot.y);
}

async function tapKey(page, name) {
  await page.getByRole("button", { name, exact: true }).tap();
}

// The page fits the phone: nothing wider than the screen, the view of the
// screen whole on it, every on-screen key at least 44 CSS pixels each way and
// on the screen once scrolled to, none over the view.
export async function expectFits(page, name) {
  const layout = await page.evaluate(() => {
    const root = document.scrollingElement;
    const stage = document.getElementById("stage").getBoundingClientRect();
    const keys = [];
    for (const button of document.querySelectorAll("#keys button, #zoom button, #clue-bar")) {
      if (button.offsetParent === null) continue;
      button.scrollIntoView({ block: "nearest", inline: "nearest" });
      keys.push({ name: button.getAttribute("aria-label") || button.textContent, box: button.getBoundingClientRect().toJSON() });
    }
    root.scrollTop = 0;
    return {
      scrollsSideways: root.scrollWidth > innerWidth + 0.5,
      stage: stage.toJSON(),
      keys,
      viewport: { width: innerWidth, height: innerHeight },
    };
  });
  const { keys, viewport } = layout;
  assert.equal(layout.scrollsSideways, false, `${name}: the page scrolls sideways`);
  assert.ok(keys.length >= 33, `${name}: only ${keys.length} keys shown`);
  assert.deepEqual(keys.filter((k) => k.box.width < 44 || k.box.height < 44).map((k) => k.name), [], `${name}: keys under 44 px`);
  assert.deepEqual(keys.filter((k) => k.box.left < -0.5 || k.box.top < -0.5 || k.box.right > viewport.width + 0.5 ||
                                     k.box.bottom > viewport.height + 0.5).map((k) => k.name), [], `${name}: keys cut off`);
  assert.ok(layout.stage.left >= 0 && layout.stage.right <= viewport.width + 0.5, `${name}: the view is wider than the screen`);
  return layout;
}

// One game by taps on a phone, whose games start with the solver keys on
// (typing moves on): what is tapped, in order. The headless host's
// equivalent keys follow from the page's own cursor and direction before
// each tap: F6 after the title (the solver keys on), the arrows that reach a
// tapped square, then Enter (turn) where the arrows left the other way.
const phoneTaps = [
  { screen: true }, { key: "M" },
  { square: 2 }, { key: "A" },
  { square: 45 }, { key: "Q" }, { key: "Space: erase the square" }, { key: "T" },
  { square: 125 }, { key: "Z" },
  { key: "Left" }, { key: "O" },
  { square: 67 }, { key: "K" }, { tool: "Undo F8" }, { tool: "Next word Tab" },
  { key: "Slash: show the solution" }, { screen: true },  // any key goes back
  { square: 61 },
  { key: "Esc: end the game" },
  { key: "Y: Yes, save the game" },
];

async function cursorOf(page) {
  return page.evaluate(() => ({ cell: vanto.playState.cursor.cell, direction: vanto.playState.direction }));
}

// The headless tokens of one tap, the page's cursor read before it.
async function equivalent(page, tap, showing) {
  if (tap.screen) return showing === "title" ? ["Space", "F6"] : ["x"];
  if (tap.tool) return { "Undo F8": ["F8"], "Next word Tab": ["Tab"] }[tap.tool];
  if (tap.key) {
    return { "Space: erase the square": ["Space"], Left: ["Left"], "Slash: show the solution": ["/"],
             "Esc: end the game": ["Esc"], "Y: Yes, save the game": ["y"] }[tap.key] || [tap.key.toLowerCase()];
  }
  const { cell, direction } = await cursorOf(page);
  if (tap.square === cell) return ["Enter"];
  const arrows = arrowsBetween(cell, tap.square);
  const last = arrows[arrows.length - 1];
  const along = last === "Left" || last === "Right" ? "across" : "down";
  return along === direction ? arrows : [...arrows, "Enter"];
}

for (const [held, device] of Object.entries(phones)) {
  test(`a whole game by taps alone on a phone held ${held} ends as the native host's after the same keys`, async () => {
    const { context, page, errors } = await openPage(browser, server.url, { device });
    assert.equal(await page.evaluate(() => document.body.classList.contains("keys-shown")), true);
    await expectFits(page, held);

    const tokens = [];
    const checkAt = new Set(["Y: Yes, save the game", "Esc: end the game", "Slash: show the solution"]);
    for (const tap of phoneTaps) {
      await settle(page);
      const showing = await page.evaluate(() => vanto.showing);
      tokens.push(...(await equivalent(page, tap, showing)));
      if (tap.screen) await tapFrame(page, { x: 320, y: 240 });
      if (tap.square) {
        await tapFrame(page, middleOfCell(tap.square), "play");
        // Within half a square of its middle, the finger's spot is on the square.
        await settle(page);
        assert.equal((await cursorOf(page)).cell, tap.square, `${held}: the tap on square ${tap.square}`);
      }
      if (tap.key) await tapKey(page, tap.key);
      if (tap.tool) {
        if (await page.locator("#tools").isHidden()) await tapKey(page, "Tools");
        await tapKey(page, tap.tool);
      }
      if (tap.square || tap.tool || checkAt.has(tap.key)) {
        await expectScreen(page, nativeScreen(tokens), `${held}: after ${JSON.stringify(tap)}`);
      }
      if (tap.key === "Esc: end the game") await expectFits(page, `${held}, at the save prompt`);
    }
    const folder = scratchFolder();
    await expectScreen(page, nativeScreen(tokens, folder), `${held}: the closing notice`);
    assert.deepEqual(await savedBytes(page), fs.readFileSync(path.join(folder, "vanto14.sav")));
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test("a click on each of a table of squares leaves the screen the arrow keys that reach it leave", async () => {
  const { context, page } = await openPage(browser, server.url);
  const click = async ({ x, y }) => {
    const spot = await pageSpot(page, x, y);
    await page.mouse.click(spot.x, spot.y);
  };
  await click({ x: 320, y: 240 });
  const tokens = ["Space"];
  await expectScreen(page, nativeScreen(tokens), "a click on the title");
  // [name, cell or a black square's place, where in the square]
  const table = [
    ["the next square", 2],
    ["between two black squares", 45],
    ["the last square, by the frame's corner", 125],
    ["the first of row 8", 67],
    ["the last of row 1", 8],
    ["black squares above and below", 61],
    ["the cursor's own square again", 61],
    ["a black square", [0, 0]],
    ["another black square", [6, 11]],
    ["square 1", 1],
  ];
  let cursor = 1;
  for (const [name, target] of table) {
    if (Array.isArray(target)) {
      assert.ok(isBlack(...target));
      await click(middleOf(...target));
    } else {
      await click(middleOfCell(target));
      tokens.push(...arrowsBetween(cursor, target));
      cursor = target;
    }
    await expectScreen(page, nativeScreen(tokens), name);
  }
  // Off the grid: the side panel and the clue boxes.
  await click({ x: 500, y: 200 });
  await click({ x: 100, y: 460 });
  await expectScreen(page, nativeScreen(tokens), "clicks beside the grid");
  await context.close();
});

test("the Keys button shows the keys on a desktop; a held on-screen arrow repeats", async () => {
  const { context, page } = await openPage(browser, server.url);
  assert.equal(await page.evaluate(() => document.body.classList.contains("keys-shown")), false);
  await page.click("#keys-toggle");
  assert.equal(await page.getAttribute("#keys-toggle", "aria-pressed"), "true");
  await page.focus("#screen");  // the toggle had the focus, and Space would press it again
  await page.keyboard.press("Space");
  await expectScreen(page, nativeScreen(["Space"]), "play");

  const right = page.getByRole("button", { name: "Right", exact: true });
  await right.click();
  await expectScreen(page, nativeScreen(["Space", "Right"]), "one move");
  // The keyboard's focus stays on the screen: real keys still play.
  assert.equal(await page.evaluate(() => document.activeElement.id), "screen");
  await page.keyboard.press("b");
  await expectScreen(page, nativeScreen(["Space", "Right", "b"]), "a real key after an on-screen one");

  const box = await right.boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.waitForTimeout(900);
  await page.mouse.up();
  await assert.rejects(expectScreen(page, nativeScreen(["Space", "Right", "b", "Right"]), "repeated", 500));
  await context.close();
});
