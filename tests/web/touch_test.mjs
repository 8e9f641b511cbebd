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

// A tap on a frame pixel, the view around the grid first panned to it as a
// finger would.
async function tapFrame(page, { x, y }) {
  let spot = await pageSpot(page, x, y);
  await page.evaluate(({ x, y }) => {
    const stage = document.getElementById("stage").getBoundingClientRect();
    const view = document.getElementById("stage");
    if (x < stage.left + 4 || x > stage.right - 4) view.scrollLeft += x - (stage.left + stage.right) / 2;
    if (y < stage.top + 4 || y > stage.bottom - 4) view.scrollTop += y - (stage.top + stage.bottom) / 2;
  }, spot);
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

// One game by taps: [what is tapped, the equivalent headless tokens]. A
// square's tokens are the arrows that reach it from the cursor's square.
function tapScript() {
  let cursor = 1;
  const square = (cell) => {
    const arrows = arrowsBetween(cursor, cell);
    cursor = cell;
    return [{ square: cell }, arrows];
  };
  const arrow = (name, token, next) => {
    cursor = next;
    return [{ key: name }, [token]];
  };
  return [
    [{ screen: true }, ["Space"]],  // the title: a tap is a key
    [{ key: "M" }, ["m"]],
    square(2), [{ key: "A" }, ["a"]],
    square(45), [{ key: "Q" }, ["q"]], [{ key: "Space: erase the square" }, ["Space"]], [{ key: "T" }, ["t"]],
    square(125), [{ key: "Z" }, ["z"]],
    arrow("Left", "Left", 124), [{ key: "O" }, ["o"]],
    square(67), [{ key: "K" }, ["k"]],
    [{ key: "Slash: show the solution" }, ["/"]], [{ screen: true }, ["x"]],  // any key goes back
    square(61),
    [{ key: "Esc: end the game" }, ["Esc"]],
    [{ key: "Y: Yes, save the game" }, ["y"]],
  ];
}

for (const [held, device] of Object.entries(phones)) {
  test(`a whole game by taps alone on a phone held ${held} ends as the native host's after the same keys`, async () => {
    const { context, page, errors } = await openPage(browser, server.url, { device });
    assert.equal(await page.evaluate(() => document.body.classList.contains("keys-shown")), true);
    await expectFits(page, held);

    const tokens = [];
    const checkAt = new Set(["Y: Yes, save the game", "Esc: end the game", "Slash: show the solution"]);
    for (const [tap, equivalent] of tapScript()) {
      if (tap.screen) await tapFrame(page, { x: 320, y: 240 });
      if (tap.square) await tapFrame(page, middleOfCell(tap.square));
      if (tap.key) await tapKey(page, tap.key);
      tokens.push(...equivalent);
      if (tap.square || checkAt.has(tap.key)) {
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
