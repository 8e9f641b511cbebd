// Reads every test puzzle (each file of the folders given, in every format)
// with the independent parser and with vanto14, and compares their readings:
// the size, the blocks, the solution (rebus squares whole), the circles, the
// grid's numbers and each clue's number and text. vanto14's reading is the
// file as `vanto14 --export OUT.ipuz FILE` writes it, taken apart here as
// plain JSON. What the parser is known to get wrong is in the table below; a
// row whose fault no longer shows fails too, so the table stays true.
//
//   node tests/export/test_puzzles.mjs PATH/TO/vanto14 FOLDER...
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, extname, join } from 'node:path';
import { isDeepStrictEqual } from 'node:util';

import { check, fail, finish, loadParser } from './independent_parser.mjs';

const parser = await loadParser('test_puzzles');

// The parser's known faults, one a row: the files (names, or *.ending for a
// format; the first row that fits a file is its row), the check it fails, and
// what it gets wrong.
const kKnownFaults = [
  ['cafe-corners-zipped.jpz',      'reads',                    'finds no format in a zip-packed .jpz'],
  ['*.puz',                        'clue text',                'gives the strings to all across clues first, not in number order'],
  ['grand-stroll.puz',             'clue text in file order',  'reads the UTF-8 strings of a version 2.0 file as Latin-1'],
  ['*.puz',                        'clue text in file order',  'reads Windows-1252 as Latin-1: its quotes, apostrophes and dashes (0x80-0x9F) go'],
  ['hearth-square-locked.puz',     'solution',                 'gives a locked solution scrambled'],
  ['cafe-corners.xd tuned-in.xd',  'solution',                 'keeps a circled square lower-case and a rebus square as its key'],
  ['cafe-corners.xd tuned-in.xd',  'circles',                  'takes no lower-case square as circled under "Special: circle"'],
  ['*.jpz',                        'clue numbers',             'takes the number of the word a clue belongs to for the clue\'s number'],
  ['tuned-in.jpz',                 'clue text',                'leaves character references (&#233;) undecoded'],
  ['cafe-corners.ipuz',            'clue text',                'leaves entities of the HTML markup as they stand (&amp;)'],
  ['any-order.ipuz',               'clue numbers',             'drops the clues an .ipuz gives as bare texts, without numbers'],
  ['any-order.ipuz',               'clue text',                'drops the clues an .ipuz gives as bare texts, without numbers'],
];

// Files vanto14 reads but will not write back: the file whose export stands
// for its reading (tests/formats shows the two open to the same squares).
const kReadAs = { 'hearth-square-locked.puz': 'hearth-square.puz' };

const kEndings = ['.puz', '.ipuz', '.jpz', '.xd'];

function knownFault(file, what) {
  const names = (files) => files.split(' ');
  return kKnownFaults.find(
    ([files, check]) => check === what && names(files).some((name) => name === file || name === `*${extname(file)}`),
  );
}

// The ipuz file's strings may hold HTML; vanto14 writes its text with the
// markup's special characters as entities.
function plainText(html) {
  const entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
  return html.replace(/&(amp|lt|gt|quot|apos);/g, (_, name) => entities[name]);
}

function vantoReading(ipuz) {
  const cellOf = (square, answer) => {
    const value = square !== null && typeof square === 'object' ? square.cell : square;
    if (square === null || value === ipuz.block) return { black: true };
    const cell = { black: false, solution: typeof answer === 'object' ? answer.value : answer, circled: false };
    if (typeof value === 'number' && value > 0) cell.number = value;
    if (typeof square === 'object' && square.style?.shapebg === 'circle') cell.circled = true;
    return cell;
  };
  // A clue without a number is written as its bare text.
  const clues = (list) =>
    list.map((clue) =>
      typeof clue === 'string'
        ? [0, plainText(clue)]
        : Array.isArray(clue)
          ? [clue[0], plainText(clue[1])]
          : [clue.number, plainText(clue.clue)],
    );
  return {
    width: ipuz.dimensions.width,
    height: ipuz.dimensions.height,
    grid: ipuz.puzzle.map((row, r) => row.map((square, c) => cellOf(square, ipuz.solution[r][c]))),
    across: clues(ipuz.clues.Across),
    down: clues(ipuz.clues.Down),
  };
}

function parserReading(puzzle) {
  const cellOf = (c) => {
    if (c.isBlack) return { black: true };
    const rebus = c.hasRebus && puzzle.rebusTable?.get(c.rebusKey);
    const cell = { black: false, solution: rebus || c.solution, circled: Boolean(c.isCircled) };
    if (c.number) cell.number = c.number;
    return cell;
  };
  const clues = (list) => list.map((clue) => [clue.number, clue.text]);
  return {
    width: puzzle.grid.width,
    height: puzzle.grid.height,
    grid: puzzle.grid.cells.map((row) => row.map(cellOf)),
    across: clues(puzzle.clues.across),
    down: clues(puzzle.clues.down),
  };
}

// A .puz file holds its clue strings in number order, the across clue first
// where both directions share a number: the parser's lists back to back
// against vanto14's clues in that order.
function puzFileOrder(reading) {
  return [
    ...reading.across.map(([number, text]) => ({ number, across: 0, text })),
    ...reading.down.map(([number, text]) => ({ number, across: 1, text })),
  ]
    .sort((a, b) => a.number - b.number || a.across - b.across)
    .map((clue) => clue.text);
}

// Each check by name: what the parser read, what vanto14 read.
function comparisons(file, got, expected) {
  const squares = (reading, pick) => reading.grid.map((row) => row.map((cell) => (cell.black ? null : pick(cell))));
  const rows = [
    ['size', [got.width, got.height], [expected.width, expected.height]],
    ['blocks', got.grid.map((row) => row.map((c) => c.black)), expected.grid.map((row) => row.map((c) => c.black))],
    ['solution', squares(got, (c) => c.solution), squares(expected, (c) => c.solution)],
    ['circles', squares(got, (c) => c.circled), squares(expected, (c) => c.circled)],
    ['numbers', squares(got, (c) => c.number ?? 0), squares(expected, (c) => c.number ?? 0)],
    ['clue numbers', [got.across, got.down].map((l) => l.map(([n]) => n)), [expected.across, expected.down].map((l) => l.map(([n]) => n))],
    ['clue text', [got.across, got.down].map((l) => l.map(([, t]) => t)), [expected.across, expected.down].map((l) => l.map(([, t]) => t))],
  ];
  if (file.endsWith('.puz')) {
    rows.push(['clue text in file order', [...got.across, ...got.down].map(([, text]) => text), puzFileOrder(expected)]);
  }
  return rows;
}

// Compares one check, minding the known faults: a known fault must show.
function compare(file, what, actual, expected) {
  const fault = knownFault(file, what);
  if (!fault) {
    check(file, what, actual, expected);
  } else if (isDeepStrictEqual(actual, expected)) {
    fail(file, `${what} agrees, though the table of known faults says the parser ${fault[2]}: remove that row`);
  } else {
    check(file, `${what} (known fault: ${fault[2]})`, true, true);
  }
}

const [program, ...folders] = process.argv.slice(2);
if (!program || folders.length === 0) {
  console.error('usage: node test_puzzles.mjs PATH/TO/vanto14 FOLDER...');
  process.exit(2);
}
const scratch = mkdtempSync(join(tmpdir(), 'vanto14-test-puzzles-'));
try {
  const read = new Set();
  for (const folder of folders) {
    for (const name of readdirSync(folder).sort()) {
      if (!kEndings.includes(extname(name))) continue;
      const path = join(folder, name);
      const out = join(scratch, `${basename(name)}.ipuz`);
      execFileSync(program, ['--export', out, join(folder, kReadAs[name] ?? name)], { stdio: 'inherit' });
      const expected = vantoReading(JSON.parse(readFileSync(out, 'utf8')));
      read.add(name);
      let got;
      try {
        const bytes = readFileSync(path);
        got = parserReading(parser.parse(name.endsWith('.puz') ? bytes : bytes.toString('utf8'), { filename: name }));
      } catch (error) {
        compare(name, 'reads', error.message, 'a puzzle');
        continue;
      }
      compare(name, 'reads', 'a puzzle', 'a puzzle');
      for (const [what, actual, wanted] of comparisons(name, got, expected)) compare(name, what, actual, wanted);
    }
  }
  for (const [files] of kKnownFaults) {
    for (const name of files.split(' ')) {
      if (!name.startsWith('*') && !read.has(name)) fail(name, 'has a row among the known faults but is no test puzzle');
    }
  }
} finally {
  rmSync(scratch, { recursive: true, force: true });
}
finish('test_puzzles');
