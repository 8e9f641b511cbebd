// Reads the exported .ipuz and .puz files back with an independent parser
// (@xwordly/xword-parser) and compares grid, numbers, clues, solution and
// credits with what the puzzle's own tables say.
//
//   node tests/export/read_back.mjs PATH/TO/vanto14-export-fixture
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { check, fail, finish, loadParser } from './independent_parser.mjs';

const parser = await loadParser('read_back');

const fixture = process.argv[2];
if (!fixture) {
  console.error('usage: node read_back.mjs PATH/TO/vanto14-export-fixture');
  process.exit(2);
}
const folder = mkdtempSync(join(tmpdir(), 'vanto14-read-back-'));

// What the parser gives back, in the expectations' own shape.
function reading(puzzle) {
  const cell = (c) => {
    if (c.isBlack) return { black: true };
    const out = { black: false, solution: c.solution };
    if (c.number) out.number = c.number;
    return out;
  };
  const clues = (list) => list.map((clue) => [clue.number, clue.text]);
  return {
    width: puzzle.grid.width,
    height: puzzle.grid.height,
    title: puzzle.title,
    author: puzzle.author,
    copyright: puzzle.copyright,
    grid: puzzle.grid.cells.map((row) => row.map(cell)),
    across: clues(puzzle.clues.across),
    down: clues(puzzle.clues.down),
  };
}

// A .puz file holds its clues in number order, the across clue first where
// both directions share a number. This parser numbers the grid itself (so its
// numbers are checked as they are) but hands out the clue strings as if all
// across clues came first; reading its lists back to back gives the strings
// in file order, which is what the file must have.
function fileOrder(clues) {
  return [
    ...clues.across.map(([number, text]) => ({ number, across: 0, text })),
    ...clues.down.map(([number, text]) => ({ number, across: 1, text })),
  ].sort((a, b) => a.number - b.number || a.across - b.across).map((clue) => clue.text);
}

function checkPuzClues(name, got, expected, field) {
  check(name, `${field} numbers`, got[field].map(([number]) => number), expected[field].map(([number]) => number));
  if (field === 'down') {
    const strings = [...got.across, ...got.down].map(([, text]) => text);
    check(name, 'clue strings in file order', strings, fileOrder(expected));
  }
}

try {
  execFileSync(fixture, [folder], { stdio: 'inherit' });
  const expected = JSON.parse(readFileSync(join(folder, 'expected.json'), 'utf8'));
  const files = {
    'puzzle14.ipuz': readFileSync(join(folder, 'puzzle14.ipuz'), 'utf8'),
    'puzzle14.puz': readFileSync(join(folder, 'puzzle14.puz')),
  };
  for (const [name, data] of Object.entries(files)) {
    let got;
    try {
      got = reading(parser.parse(data, { filename: name }));
    } catch (error) {
      fail(name, `the parser refused it: ${error.message}`);
      continue;
    }
    for (const field of Object.keys(expected)) {
      if (field === 'grid') {
        expected.grid.forEach((row, r) => check(name, `grid row ${r}`, got.grid[r], row));
      } else if (name.endsWith('.puz') && (field === 'across' || field === 'down')) {
        checkPuzClues(name, got, expected, field);
      } else {
        check(name, field, got[field], expected[field]);
      }
    }
  }
} finally {
  rmSync(folder, { recursive: true, force: true });
}

finish('read_back');
