// The independent parser (@xwordly/xword-parser, pinned by package-lock.json),
// loaded once for the export tests, and a check that counts and reports.
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { isDeepStrictEqual } from 'node:util';

const here = dirname(fileURLToPath(import.meta.url));
const parserPath = join(here, 'node_modules/@xwordly/xword-parser/dist/index.mjs');

export async function loadParser(program) {
  try {
    return await import(parserPath);
  } catch (error) {
    console.error(`${program}: cannot load the parser (run npm install in tests/export): ${error.message}`);
    process.exit(1);
  }
}

export const tally = { passed: 0, failed: 0 };

export function check(file, what, actual, expected) {
  if (isDeepStrictEqual(actual, expected)) {
    tally.passed += 1;
  } else {
    tally.failed += 1;
    console.error(`${file}: ${what} differs\n  read:     ${JSON.stringify(actual)}\n  expected: ${JSON.stringify(expected)}`);
  }
}

export function fail(file, message) {
  tally.failed += 1;
  console.error(`${file}: ${message}`);
}

// Ends the run: a pass needs at least one check and no failure.
export function finish(program) {
  console.log(`${program}: ${tally.passed} passed, ${tally.failed} failed`);
  process.exit(tally.failed === 0 && tally.passed > 0 ? 0 : 1);
}
