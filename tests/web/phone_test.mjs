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

// The across answers of an .ipuz file in clue order, each a list of squares' solutions.
function acrossAnswers(file) {
  const solution = JSON.parse(fs.readFileSync(file, "utf8")).solution;
  const answers = [];
  for (const row of solution) {
    let run = [];
    for (const square of [...row, "#"]) {
      if (square !== "#" && square !== null) {
        run.push(square);
        continue;
      }
      if (run.length > 1) answers.push(run);
      run = [];
    }
  }
  return answers;
}

async function tap(page, name) {
  await page.getByRole("button", { name, exact: true }).tap();
}

test("a 15x15 puzzle with rebus squares is solved by taps alone, the page says so, and its words hold no U+FFFD", async () => {
  const file = path.join(puzzles, "cafe-corners.ipuz");
  const { context, page, errors } = await openPage(browser, server.url, { device: device(390, 844, 1) });
  const [chooser] = await Promise.all([page.waitForEvent("filechooser"), page.locator("#open-puzzle").tap()]);
  await chooser.setFiles(file);
  await page.waitForFunction(() => document.title.includes("Café Corners") && window.vanto && vanto.framesShown > 0);
  await page.locator("#screen").tap();
  await page.waitForFunction(() => vanto.showing === "play" && vanto.playState && vanto.playState.width === 15);

  // The accented clue as the file has it, in the list, the bar and the screen's words.
  const accented = "Café order, perhaps — with crème on top";
  await page.waitForFunction((text) => document.getElementById("clue-bar").textContent.includes(text) &&
                             document.getElementById("screen-words").textContent.includes(text), accented);
  const words = await page.evaluate(() => ({
    list: document.getElementById("clue-lists").textContent, bar: document.getElementById("clue-bar").textContent,
    live: document.getElementById("live-words").textContent, screen: document.getElementById("screen-words").textContent,
    label: document.getElementById("screen").getAttribute("aria-label"), title: document.title,
  }));
  assert.ok(words.list.includes(accented), words.list.slice(0, 200));
  assert.ok(words.screen.includes(accented), words.screen);
  assert.ok(words.label.includes("Café Corners"), words.label);
  for (const [where, text] of Object.entries(words)) assert.doesNotMatch(text, /\uFFFD/, `${where}: ${text}`);

  const answers = acrossAnswers(file);
  const clues = page.locator("#clue-lists .clue-direction").first().locator("button.clue");
  assert.equal(await clues.count(), answers.length);
  let rebus = 0;
  for (const [k, answer] of answers.entries()) {
    await page.waitForFunction(() => Module._vantoKeysWaiting() === 0);  // the player sees the grid before the tap
    await page.locator("#clue-bar").tap();
    await clues.nth(k).tap();
    // The clue's word, the typing turned along it.
    await page.waitForFunction((n) => vanto.playState.across.clues[n].current && vanto.playState.direction === "across" &&
                               Module._vantoKeysWaiting() === 0, k);
    for (const square of answer) {
      if (square.length === 1) {
        await tap(page, square);
        continue;
      }
      rebus += 1;
      await tap(page, "Ins: several letters in one square");
      for (const letter of square) await tap(page, letter);
      if (await page.locator("#tools").isHidden()) await tap(page, "Tools");
      await tap(page, "Turn Enter");  // Enter puts the letters in
    }
  }
  assert.equal(rebus, 2);
  await page.waitForFunction(() => Module._vantoKeysWaiting() === 0);
  await page.waitForTimeout(300);  // the last letter's frame and state
  const wrong = await page.evaluate((want) => vanto.playState.across.clues.map((clue, k) => [clue.number, clue.letters.join(","), want[k].join(",")])
    .filter(([, got, expected]) => got !== expected), answers);
  assert.deepEqual(wrong, [], "across words not as the solution");
  await page.waitForFunction(() => /Café Corners.* is solved/.test(document.getElementById("puzzle-solved").textContent),
                             null, { timeout: 10000 });

  assert.deepEqual(errors, []);
  await context.close();
});

// axe-core's violations on the page as it stands: [rule: the elements' selectors].
async function violations(page) {
  if (!(await page.evaluate(() => typeof window.axe === "object"))) {
    await page.addScriptTag({ path: path.join(here, "node_modules/axe-core/axe.min.js") });
  }
  const results = await page.evaluate(() => axe.run(document, { resultTypes: ["violations"] }));
  return results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

// The layouts: a desktop browser, a phone either way up (the grid zoomed), a tablet.
const layouts = {
  desktop: { viewport: { width: 1280, height: 800 } },
  "phone upright": device(390, 844, 1),
  "phone on its side": device(844, 390, 1),
  tablet: device(820, 1180, 1),
};

test("axe-core finds no violation on any screen of any layout", async () => {
  const found = [];
  for (const [layout, shape] of Object.entries(layouts)) {
    const { context, page } = await openPage(browser, server.url, { device: shape });
    const check = async (screen) => {
      await page.waitForTimeout(150);
      for (const v of await violations(page)) found.push(`${layout}, ${screen}: ${v}`);
    };
    const press = async (key, showing) => {
      await page.focus("#screen");
      await page.keyboard.press(key);
      if (showing) await page.waitForFunction((name) => vanto.showing === name, showing);
    };
    await check("the title");
    await press("Space", "play");
    await press("h");
    await check("play");
    await page.locator("#clue-bar").isVisible() && (await page.locator("#clue-bar").click());
    await check("the clue list");
    await page.locator("#clues-close").isVisible() && (await page.locator("#clues-close").click());
    await press("F1");
    await check("the help");
    await press("x", "play");
    await press("Slash", "solution");
    await check("the solution");
    await press("x", "play");
    await press("Escape", "save");
    await check("the save prompt");
    await press("y", "notice");
    await check("the closing notice");
    await press("Enter", "title");
    await press("Space", "continue");
    await check("the saved game's prompt");
    await context.close();
  }
  assert.deepEqual(found, []);
});
