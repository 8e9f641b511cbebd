// Puzzles from files in the page: one opened by the file button, by a drop
// and by ?puzzle=, typed to its solution and compared with the native
// headless host's screens for the same file and keys, the completion said
// under the canvas, its saved game reopened from the list of puzzles opened
// before; a refused address and a damaged file named with their reason; a
// puzzle of the series opened from its list, with its progress; the file
// readers' module fetched only when a file is read, and a file refused with
// a clear line while it cannot be fetched.
//
//   node --test tests/web/   (after scripts/web.sh --build-only and a native build)
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, test } from "node:test";

import {
  decodePng, expectScreen, launchBrowser, nativeProgram, openPage, pageFolder, scratchFolder, servePage, waitForFirstFrame,
} from "./harness.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const puzzles = path.resolve(here, "../data/puzzles");
const fixture = "hearth-square.puz";  // 5x5, every row a column

let server;
let browser;

before(async () => {
  // The page's own folder holds a copy of the fixture, as a site would.
  fs.copyFileSync(path.join(puzzles, fixture), path.join(pageFolder, fixture));
  server = await servePage();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.close();
  fs.rmSync(path.join(pageFolder, fixture), { force: true });
});

// The native headless host's screen after the tokens, playing `file` in `folder`.
function nativePuzzleScreen(file, tokens, folder = scratchFolder()) {
  fs.copyFileSync(path.join(puzzles, file), path.join(folder, file));
  fs.writeFileSync(path.join(folder, "keys.txt"), tokens.join(" "));
  const shot = path.join(folder, "expected.png");
  execFileSync(nativeProgram, ["--headless", "--keys", "keys.txt", "--screenshot", shot, file], { cwd: folder, stdio: "pipe" });
  return decodePng(shot);
}

// The fixture's solution, row by row, snaking with the arrow keys:
// [browser keys, headless tokens].
const rows = ["HEART", "EMBER", "ABUSE", "RESIN", "TREND"];
function solvingKeys() {
  const keys = ["Space"];
  const tokens = ["Space"];
  rows.forEach((row, r) => {
    const letters = r % 2 === 0 ? row : [...row].reverse().join("");
    const step = r % 2 === 0 ? "Right" : "Left";
    [...letters.toLowerCase()].forEach((letter, k) => {
      keys.push(letter);
      tokens.push(letter);
      if (k < letters.length - 1) {
        keys.push(`Arrow${step}`);
        tokens.push(step);
      }
    });
    if (r < rows.length - 1) {
      keys.push("ArrowDown");
      tokens.push("Down");
    }
  });
  return { keys, tokens };
}

// Typed as a player types, each key taken before the next (its words in the
// live region change): a burst of scripted presses would overflow the
// program's 15-key queue.
async function type(page, keys) {
  const words = () => document.getElementById("screen-words").textContent;
  for (const key of keys) {
    const before = await page.evaluate(words);
    await page.keyboard.press(key);
    await page.waitForFunction((earlier) => document.getElementById("screen-words").textContent !== earlier, before,
                               { timeout: 3000 }).catch(() => {});
  }
}

const fixtureBytes = () => fs.readFileSync(path.join(puzzles, fixture));

const ways = [
  ["the file button", async (page) => {
    const [chooser] = await Promise.all([page.waitForEvent("filechooser"), page.click("#open-puzzle")]);
    await chooser.setFiles({ name: fixture, mimeType: "application/octet-stream", buffer: fixtureBytes() });
  }],
  ["a drop on the page", async (page) => {
    const bytes = Array.from(fixtureBytes());
    const transfer = await page.evaluateHandle(({ name, bytes }) => {
      const data = new DataTransfer();
      data.items.add(new File([new Uint8Array(bytes)], name));
      return data;
    }, { name: fixture, bytes });
    await page.dispatchEvent("#screen", "dragover", { dataTransfer: transfer });
    await page.dispatchEvent("#screen", "drop", { dataTransfer: transfer });
  }],
  ["?puzzle=", null],
];

for (const [way, open] of ways) {
  test(`a puzzle opened by ${way} plays to its solved end and its game reopens`, async () => {
    const address = open ? server.url : `${server.url}?puzzle=${fixture}`;
    const { context, page, errors } = await openPage(browser, address);
    if (open) {
      // The page starts afresh with the puzzle.
      await Promise.all([page.waitForNavigation(), open(page)]);
      await waitForFirstFrame(page);
    }
    await expectScreen(page, nativePuzzleScreen(fixture, []), `${way}: its title`);
    assert.equal(await page.textContent("#puzzle-solved"), "");

    const { keys, tokens } = solvingKeys();
    await type(page, keys);
    await expectScreen(page, nativePuzzleScreen(fixture, tokens), `${way}: solved`);
    await page.waitForFunction(() => document.getElementById("puzzle-solved").textContent !== "");
    assert.match(await page.textContent("#puzzle-solved"), /^Hearth Square crossword is solved: every square holds its solution\.$/);

    const folder = scratchFolder();
    await type(page, ["Escape", "y"]);
    await expectScreen(page, nativePuzzleScreen(fixture, [...tokens, "Esc", "y"], folder), `${way}: saved`);

    // A new visit: the puzzle is listed as opened before, solved, and reopens to its game.
    await page.goto(server.url);
    await waitForFirstFrame(page);
    const listed = page.locator("#opened-list button", { hasText: fixture });
    await listed.waitFor();
    assert.match(await listed.textContent(), /: solved$/);
    await Promise.all([page.waitForNavigation(), listed.click()]);
    await waitForFirstFrame(page);
    await expectScreen(page, nativePuzzleScreen(fixture, [], folder), `${way}: reopened`);
    await type(page, ["Space"]);
    await expectScreen(page, nativePuzzleScreen(fixture, ["Space"], folder), `${way}: its Continue/Renew prompt`);
    await type(page, ["c"]);
    await expectScreen(page, nativePuzzleScreen(fixture, ["Space", "c"], folder), `${way}: continued`);
    await page.waitForFunction(() => document.getElementById("puzzle-solved").textContent !== "");
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test("an address of another site and a damaged file are refused under the canvas, and play goes on", async () => {
  const refusals = [
    ["http://example.com/x.puz", "vanto14: cannot open http://example.com/x.puz: only a file of this page's own site opens here"],
    ["//example.com/x.puz", "vanto14: cannot open //example.com/x.puz: only a file of this page's own site opens here"],
    ["javascript:alert(1)", "vanto14: cannot open javascript:alert(1): only a file of this page's own site opens here"],
    ["missing.puz", "vanto14: cannot open missing.puz: the site answers 404"],
  ];
  for (const [asked, said] of refusals) {
    const { context, page } = await openPage(browser, `${server.url}?puzzle=${encodeURIComponent(asked)}`);
    await page.waitForFunction((text) => document.getElementById("puzzle-message").textContent === text, said,
                               { timeout: 8000 }).catch(async () => {
      assert.equal(await page.textContent("#puzzle-message"), said, asked);
    });
    await context.close();
  }

  const { context, page, errors } = await openPage(browser, server.url);
  const damaged = "cafe-corners-barred.ipuz";
  const [chooser] = await Promise.all([page.waitForEvent("filechooser"), page.click("#open-puzzle")]);
  await chooser.setFiles(path.join(puzzles, "damaged", damaged));
  await page.waitForFunction(() => document.getElementById("puzzle-message").textContent.startsWith("vanto14:"));
  const line = await page.textContent("#puzzle-message");
  // The same line as the desktop's refusal.
  let desktop = "";
  const folder = scratchFolder();
  fs.writeFileSync(path.join(folder, "keys.txt"), "");
  try {
    execFileSync(nativeProgram, ["--headless", "--keys", "keys.txt", path.join(puzzles, "damaged", damaged)],
                 { stdio: "pipe", cwd: folder });
  } catch (error) {
    assert.equal(error.status, 2);
    desktop = error.stderr.toString().trim().split("\n").pop();
  }
  assert.equal(line, desktop.replace(path.join(puzzles, "damaged", damaged), damaged));
  // Puzzle #14 plays on.
  await page.focus("#screen");
  await page.keyboard.press("Space");
  await page.waitForFunction(() => document.body.dataset.showing === "play");
  assert.deepEqual(errors, []);
  await context.close();
});

test("a puzzle of the series opens from its list, plays, and shows its progress", async () => {
  const { context, page, errors } = await openPage(browser, server.url);
  const entries = page.locator("#series-list button");
  const series = path.resolve(here, "../../data/puzzles");
  // Puzzle #14 and each of the series' files.
  const listed = fs.readdirSync(series).filter((name) => /^puzzle-\d+\.ipuz$/.test(name)).length + 1;
  await page.waitForFunction((count) => document.querySelectorAll("#series-list button").length === count, listed);
  assert.match(await entries.nth(0).textContent(), /^Puzzle #14, .*: not started$/);
  const fifteen = entries.nth(1);
  assert.match(await fifteen.textContent(), /^Puzzle #15, May 22, 1995: not started$/);
  await Promise.all([page.waitForNavigation(), fifteen.click()]);
  await waitForFirstFrame(page);
  const file = "puzzle-15.ipuz";
  const folder = scratchFolder();
  const native = (tokens) => {
    fs.copyFileSync(path.join(series, file), path.join(folder, file));
    fs.writeFileSync(path.join(folder, "keys.txt"), tokens.join(" "));
    execFileSync(nativeProgram, ["--headless", "--keys", "keys.txt", "--screenshot", "shot.png", file], { cwd: folder, stdio: "pipe" });
    return decodePng(path.join(folder, "shot.png"));
  };
  await expectScreen(page, native([]), "Puzzle #15's title");
  await type(page, ["Space", "a", "ArrowRight", "b", "Escape", "y"]);
  await expectScreen(page, native(["Space", "a", "Right", "b", "Esc", "y"]), "Puzzle #15 saved");
  await page.waitForFunction(() => {
    const listed = document.querySelectorAll("#series-list button")[1];
    return listed && /2 of \d+ squares(, \d+:\d\d)?$/.test(listed.textContent);  // and the time played, once a second
  });
  assert.equal(await fifteen.getAttribute("aria-current"), "true");
  assert.deepEqual(errors, []);
  await context.close();
});

test("the file readers are fetched only to read a file, and a file waits for them without loss", async () => {
  const own = await servePage();
  const readers = () => (own.requests.get("/vanto14-files.js") || 0) + (own.requests.get("/vanto14-files.wasm") || 0);
  const { context, page, errors } = await openPage(browser, own.url);
  // A plain visit, and a puzzle of the series listed and opened: never the readers.
  const sixteen = page.locator("#series-list button", { hasText: "Puzzle #16" });
  await sixteen.waitFor();
  await Promise.all([page.waitForNavigation(), sixteen.click()]);
  await waitForFirstFrame(page);
  await page.waitForFunction(() => document.title.includes("#16"));
  assert.equal(readers(), 0, "the readers fetched without a file");

  // Unreachable: the file is refused with the reason, and Puzzle #16 plays on.
  await context.route(/vanto14-files\./, (route) => route.abort());
  const choose = async () => {
    const [chooser] = await Promise.all([page.waitForEvent("filechooser"), page.click("#open-puzzle")]);
    await chooser.setFiles(path.join(puzzles, fixture));
  };
  await choose();
  await page.waitForFunction(() => document.getElementById("puzzle-message").textContent.startsWith("vanto14:"));
  assert.equal(await page.textContent("#puzzle-message"),
               `vanto14: cannot open ${fixture}: the page's file readers cannot be fetched (is the network down?)`);
  await page.focus("#screen");
  await page.keyboard.press("Space");
  await page.waitForFunction(() => document.title.includes("#16") && document.body.dataset.showing === "play");

  // Reachable again: the same file opens, its readers fetched once.
  await context.unroute(/vanto14-files\./);
  await Promise.all([page.waitForNavigation(), choose()]);
  await waitForFirstFrame(page);
  await expectScreen(page, nativePuzzleScreen(fixture, []), "the file opened once the readers came");
  assert.equal(own.requests.get("/vanto14-files.wasm"), 1);
  // Reopened from the tab's record and from the list: played from its record, no reader fetched again.
  await page.reload();
  await waitForFirstFrame(page);
  await expectScreen(page, nativePuzzleScreen(fixture, []), "the file after a reload");
  assert.equal(own.requests.get("/vanto14-files.wasm"), 1);
  assert.deepEqual(errors, []);
  await context.close();
  own.close();
});
