// The clues as HTML, from the program's play state (vantoPlayState): the
// clue bar over the on-screen keys with the clues at the cursor in large
// text (a tap opens the clue list), and the clue list itself, beside the
// canvas on a wide screen and behind the clue bar on a phone: both
// directions under their headings, each clue a button with its number, its
// text and the word's letters so far, the current ones marked, a press going
// to the word. Also what the live region says: the change rather than the
// whole screen (a move in the same word: the square and its letter; to
// another word: the clues; a letter typed or erased: that), and the page's
// title and the canvas's label, which name the puzzle in play.
"use strict";

(function () {
  const vanto = window.vanto;
  const screen = document.getElementById("screen");
  const live = document.getElementById("live-words");
  const bar = document.getElementById("clue-bar");
  const barLines = [document.getElementById("bar-across"), document.getElementById("bar-down")];
  const panel = document.getElementById("clues");
  const lists = document.getElementById("clue-lists");
  const heading = document.getElementById("puzzle-name");
  const directions = ["across", "down"];

  let shownPuzzle = "";  // the puzzle whose clues the list holds
  let buttons = { across: new Map(), down: new Map() };
  let before = null;     // the play state last told
  let lastShowing = "";
  vanto.playState = null;

  const spokenLetters = (letters) => letters.map((l) => l || "blank").join(", ");
  const shownLetters = (letters) => letters.map((l) => (l ? (l.length > 1 ? `[${l}]` : l) : "·")).join("");

  function buildList(state) {
    lists.replaceChildren();
    buttons = { across: new Map(), down: new Map() };
    directions.forEach((direction, which) => {
      const part = document.createElement("div");
      part.className = "clue-direction";
      const title = document.createElement("h3");
      title.id = `clues-${direction}`;
      title.textContent = state[direction].name;
      const list = document.createElement("ol");
      list.setAttribute("aria-labelledby", title.id);
      for (const clue of state[direction].clues) {
        const item = document.createElement("li");
        const button = document.createElement("button");
        button.type = "button";
        button.className = "clue";
        const number = document.createElement("span");
        number.className = "clue-number";
        number.textContent = String(clue.number);
        const text = document.createElement("span");
        text.className = "clue-text";
        text.textContent = ` ${clue.text} `;
        const letters = document.createElement("span");
        letters.className = "clue-letters";
        letters.setAttribute("aria-hidden", "true");
        const spoken = document.createElement("span");
        spoken.className = "unseen";
        button.append(number, text, letters, spoken);
        button.addEventListener("click", () => goTo(which, clue.number));
        item.append(button);
        list.append(item);
        buttons[direction].set(clue.number, { button, letters, spoken });
      }
      part.append(title, list);
      lists.append(part);
    });
  }

  function goTo(direction, number) {
    if (!vanto.running) return;
    if (Module._vantoGoToClue(direction, number)) vanto.wakeProgram();
    closeList();
    screen.focus({ preventScroll: true });
  }

  function updateList(state) {
    for (const direction of directions) {
      for (const clue of state[direction].clues) {
        const shown = buttons[direction].get(clue.number);
        if (!shown) continue;
        const letters = shownLetters(clue.letters);
        if (shown.letters.textContent !== letters) {
          shown.letters.textContent = letters;
          shown.spoken.textContent = `Letters: ${spokenLetters(clue.letters)}.`;
        }
        if (clue.current) shown.button.setAttribute("aria-current", "true");
        else shown.button.removeAttribute("aria-current");
      }
    }
  }

  const currentClue = (state, direction) => state[direction].clues.find((clue) => clue.current);

  function updateBar(state) {
    directions.forEach((direction, which) => {
      const clue = currentClue(state, direction);
      barLines[which].textContent = clue ? `${clue.number}${direction[0].toUpperCase()} ${clue.text}` : "";
    });
  }

  function nameThePuzzle(state) {
    const title = state.title || "A crossword";
    const named = state.date ? `${title} of ${state.date}` : title;
    document.title = `vanto14: ${named}`;
    heading.textContent = named;
    vanto.puzzleName = state.title ? `${state.title} crossword` : "crossword";
    screen.setAttribute("aria-label",
      `vanto14, the crossword ${named}, ${state.width} by ${state.height} squares. Type a letter into the square ` +
      "under the cursor; move the cursor with the arrow keys or by clicking or tapping a square; Space erases the " +
      "square, slash shows the solution, Escape ends the game and asks whether to save it. What the screen shows " +
      "is read out as it changes.");
  }

  const place = (cursor) => `row ${cursor.row}, column ${cursor.column}`;
  const clueWords = (clue, direction) => `${clue.number} ${direction}: ${clue.text}.`;

  // What the live region says of a change in play.
  function change(state, previous, words) {
    if (!previous) return words;
    const cursor = state.cursor;
    const square = `${place(cursor)[0].toUpperCase()}${place(cursor).slice(1)}`;
    if (cursor.cell === previous.cursor.cell) {
      if (cursor.letter !== previous.cursor.letter) {
        return cursor.letter ? `${cursor.letter} in ${place(cursor)}.` : `${square} erased.`;
      }
      return words;
    }
    const moved = directions.filter((d) => {
      const now = currentClue(state, d);
      const then = currentClue(previous, d);
      return (now && now.number) !== (then && then.number);
    });
    const here = `${square}, ${cursor.letter || "empty"}.`;
    if (moved.length < 2) return here;
    return [here, ...directions.map((d) => currentClue(state, d)).map((clue, k) => (clue ? clueWords(clue, directions[k]) : ""))]
      .filter(Boolean).join(" ");
  }

  function readState() {
    const text = Module.UTF8ToString(Module._vantoPlayState());
    return text ? JSON.parse(text) : null;
  }

  let due = false;
  function tell(showing, words) {
    if (!vanto.running || !Module._vantoPlayState) return;
    const state = readState();
    if (!state) return;
    const key = `${state.title}|${state.width}x${state.height}|${state.across.clues.length}|${state.down.clues.length}`;
    if (key !== shownPuzzle) {
      shownPuzzle = key;
      buildList(state);
      nameThePuzzle(state);
      before = null;
    }
    updateList(state);
    updateBar(state);
    const said = showing === "play" && lastShowing === "play" ? change(state, before, words) : words;
    if (live.textContent !== said) live.textContent = said;
    lastShowing = showing;
    before = showing === "play" ? state : before;
    vanto.playState = state;
    for (const listener of vanto.stateListeners) listener(state, showing);
  }
  // Told as the program tells the screen, and after each frame (a turn of
  // the direction changes no words); read after it, while the program rests.
  const tellSoon = () => {
    if (due) return;
    due = true;
    setTimeout(() => {
      due = false;
      tell(vanto.showing, document.getElementById("screen-words").textContent);
    }, 0);
  };
  vanto.screenListeners.push(tellSoon);
  vanto.frameListeners.push(() => {
    if (vanto.showing === "play") tellSoon();
  });

  function openList() {
    document.body.classList.add("clues-open");
    bar.setAttribute("aria-expanded", "true");
    const current = panel.querySelector('button[aria-current="true"]');
    (current || document.getElementById("clues-close")).focus();
    if (current) current.scrollIntoView({ block: "center" });
  }
  function closeList() {
    if (!document.body.classList.contains("clues-open")) return;
    document.body.classList.remove("clues-open");
    bar.setAttribute("aria-expanded", "false");
  }
  bar.addEventListener("click", openList);
  document.getElementById("clues-close").addEventListener("click", () => {
    closeList();
    screen.focus({ preventScroll: true });
  });
})();
