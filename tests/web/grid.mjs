// The grid as the tests need it: which squares are white, their numbers in
// reading order, a square's middle in frame pixels, and the arrow keys that
// lead from one square to another (the game's moves wrap around and jump
// black squares).
const pattern = [
  "XX....X....XX", "X.....X.....X", "......X......", "...X.....X...", "...XXX.XXX...", "....X...X....",
  "XXX.......XXX", "....X...X....", "...XXX.XXX...", "...X.....X...", "......X......", "X.....X.....X",
  "XX....X....XX",
];

const places = [null];  // cell -> [row, column]
const numbers = new Map();  // "row,column" -> cell
for (let row = 0; row < 13; ++row) {
  for (let column = 0; column < 13; ++column) {
    if (pattern[row][column] !== ".") continue;
    numbers.set(`${row},${column}`, places.length);
    places.push([row, column]);
  }
}

export function placeOf(cell) {
  return places[cell];
}

export function isBlack(row, column) {
  return pattern[row][column] === "X";
}

// Grid y to the pixel row: the 479 units of the grid area over its 420 rows from row 59.
function pixelRow(y) {
  const exact = (y * 420) / 479;
  const floor = Math.floor(exact);
  const rounded = exact - floor === 0.5 ? floor + (floor % 2) : Math.round(exact);
  return 59 + rounded;
}

// The middle of a square (white or black) in frame pixels.
export function middleOf(row, column) {
  return { x: 23 + 24 * column, y: pixelRow(27 + 24 * row) };
}

const moves = [["Right", 0, 1], ["Left", 0, -1], ["Down", 1, 0], ["Up", -1, 0]];

function step(cell, dRow, dColumn) {
  let [row, column] = places[cell];
  do {
    row = (row + dRow + 13) % 13;
    column = (column + dColumn + 13) % 13;
  } while (isBlack(row, column));
  return numbers.get(`${row},${column}`);
}

// The fewest arrow keys (headless tokens: Right, Left, Down, Up) from one square to another.
export function arrowsBetween(from, to) {
  const reached = new Map([[from, []]]);
  const next = [from];
  while (!reached.has(to)) {
    const cell = next.shift();
    for (const [name, dRow, dColumn] of moves) {
      const there = step(cell, dRow, dColumn);
      if (reached.has(there)) continue;
      reached.set(there, [...reached.get(cell), name]);
      next.push(there);
    }
  }
  return reached.get(to);
}
