// Playing without a keyboard: a click or a tap on the canvas goes to the
// program in frame pixels (a square in play, a key on the title and at the
// closing notice), and the on-screen keys under the canvas (or beside it, in
// landscape) each press and release a key as a real key does, through the
// same key translator and typematic repeat. They show by themselves on touch
// devices and on demand with the "Keys" button elsewhere; the answers a
// prompt asks for appear while it is up, Ins for a puzzle with rebus squares
// and PgDn while a clue pages; the solver's tools (check, reveal, undo, the
// next word, Enter, Backspace...) behind a "Tools" button.
"use strict";

(function () {
  const vanto = window.vanto;
  const screen = document.getElementById("screen");
  const keys = document.getElementById("keys");
  const toggle = document.getElementById("keys-toggle");

  // Each on-screen key as a keyboard event would name it: [label, code, key,
  // spoken name, when it shows]. The letters are the page's; the named keys
  // and the solver's tools come from the program's list (vantoScreenKeys).
  const letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ".split("").map((l) => [l, `Key${l}`, l.toLowerCase(), l, ""]);
  // The answers of the two prompts: [label, code, key, spoken name, prompt].
  const answers = [
    ["C: Continue", "KeyC", "c", "C: Continue the saved game", "continue"],
    ["R: Renew", "KeyR", "r", "R: Renew, an empty grid", "continue"],
    ["Y: Yes", "KeyY", "y", "Y: Yes, save the game", "save"],
    ["N: No", "KeyN", "n", "N: No, end without saving", "save"],
  ];
  const pending = [];  // taps and keys before the program runs, in order

  function keyDown(code, key) {
    if (!vanto.running) {
      pending.push(() => keyDown(code, key));
      return;
    }
    vanto.lastKeyMs = performance.now();
    vanto.writeKeyTexts(code, key);
    Module._vantoKeyDown(0);
    vanto.wakeProgram();
  }

  function keyUp(code) {
    if (!vanto.running) {
      pending.push(() => keyUp(code));
      return;
    }
    vanto.writeKeyTexts(code, "");
    Module._vantoKeyUp();
    vanto.wakeProgram();
  }

  // Down while the finger or the button is down, so a held arrow repeats;
  // a click from the keyboard or a screen reader presses and releases.
  function makeKey([label, code, key, spoken, prompt]) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = label;
    if (spoken !== label) button.setAttribute("aria-label", spoken);
    if (prompt) {
      button.dataset.prompt = prompt;
      button.classList.add("answer");
    }
    if (label.length > 2) button.classList.add("wide");
    let down = false;
    let pressedByPointer = false;
    const release = () => {
      if (!down) return;
      down = false;
      button.classList.remove("down");
      keyUp(code);
    };
    button.addEventListener("pointerdown", (event) => {
      if (event.button !== 0) return;
      event.preventDefault();  // the keyboard's focus stays on the screen
      button.setPointerCapture(event.pointerId);
      down = true;
      pressedByPointer = true;
      button.classList.add("down");
      keyDown(code, key);
    });
    button.addEventListener("pointerup", release);
    button.addEventListener("pointercancel", release);
    button.addEventListener("lostpointercapture", release);
    button.addEventListener("click", () => {
      if (pressedByPointer) {
        pressedByPointer = false;
        return;
      }
      keyDown(code, key);
      keyUp(code);
    });
    return button;
  }

  // A tool's button, from the program's table of tools (vantoToolButtons):
  // its name and its key shown, its help line as its description; a press
  // is the key of its row, as if typed (vantoPressTool), on the finger's lift.
  function makeTool(tool) {
    const button = document.createElement("button");
    button.type = "button";
    button.className = "tool";
    const key = document.createElement("span");
    key.className = "tool-key";
    key.textContent = tool.key;
    button.append(`${tool.tool} `, key);
    button.setAttribute("aria-description", tool.help.replace(/ \*$/, ""));
    button.addEventListener("pointerdown", (event) => event.preventDefault());  // the focus stays on the screen
    button.addEventListener("click", () => {
      if (!vanto.running) return;
      vanto.lastKeyMs = performance.now();
      Module._vantoPressTool(tool.row);
      vanto.wakeProgram();
    });
    return button;
  }

  const answerRow = document.createElement("div");
  answerRow.className = "answers";
  for (const answer of answers) answerRow.appendChild(makeKey(answer));
  keys.appendChild(answerRow);
  for (const key of letters) keys.appendChild(makeKey(key));
  // The tools behind a button of their own, so the letters stay near the grid.
  const toolsToggle = document.createElement("button");
  toolsToggle.type = "button";
  toolsToggle.id = "tools-toggle";
  toolsToggle.className = "wide";
  toolsToggle.textContent = "Tools";
  toolsToggle.setAttribute("aria-expanded", "false");
  toolsToggle.setAttribute("aria-controls", "tools");
  const tools = document.createElement("div");
  tools.id = "tools";
  tools.className = "tools";
  tools.setAttribute("role", "group");
  tools.setAttribute("aria-label", "Tools");
  tools.hidden = true;
  toolsToggle.addEventListener("pointerdown", (event) => event.preventDefault());
  toolsToggle.addEventListener("click", () => {
    tools.hidden = !tools.hidden;
    toolsToggle.setAttribute("aria-expanded", tools.hidden ? "false" : "true");
    window.dispatchEvent(new Event("resize"));
  });

  // The named keys and the tools, once the program can say which.
  function addProgramKeys() {
    const list = JSON.parse(Module.UTF8ToString(Module._vantoScreenKeys()));
    for (const k of list.keys) {
      const button = makeKey([k.label, k.code, k.key, k.description, ""]);
      if (k.when) button.dataset.when = k.when;
      keys.appendChild(button);
    }
    for (const tool of JSON.parse(Module.UTF8ToString(Module._vantoToolButtons()))) tools.appendChild(makeTool(tool));
    keys.append(toolsToggle, tools);
    showWhen(vanto.playState);
  }
  // Ins for a puzzle with rebus squares, PgDn while a clue at the cursor pages.
  function showWhen(state) {
    for (const button of keys.querySelectorAll("button[data-when]")) {
      button.hidden = !(state && state[button.dataset.when]);
    }
  }
  vanto.stateListeners.push((state) => showWhen(state));
  const ready = () => {
    if (vanto.running && Module._vantoScreenKeys) {
      addProgramKeys();
      for (const run of pending.splice(0)) run();
    } else {
      setTimeout(ready, 20);
    }
  };
  ready();

  function showKeys(shown) {
    document.body.classList.toggle("keys-shown", shown);
    toggle.setAttribute("aria-pressed", shown ? "true" : "false");
    window.dispatchEvent(new Event("resize"));
  }
  // A touch screen plays by the on-screen keys: its games start with the
  // solver keys on (vantoSetTouchPlay), so that typing moves on by itself.
  const touch = window.matchMedia("(pointer: coarse)").matches || navigator.maxTouchPoints > 0;
  vanto.touchPlay = touch;
  showKeys(touch);
  toggle.addEventListener("click", () => showKeys(!document.body.classList.contains("keys-shown")));

  // A click or tap on the canvas, as frame pixels: a mouse's at once, a
  // finger's when it lifts without having panned or zoomed the page.
  function framePoint(event) {
    const box = screen.getBoundingClientRect();
    return {
      x: Math.floor(((event.clientX - box.left) * screen.width) / box.width),
      y: Math.floor(((event.clientY - box.top) * screen.height) / box.height),
    };
  }
  function pointAt(point) {
    if (!vanto.running) {
      pending.push(() => pointAt(point));
      return;
    }
    Module._vantoPointerDown(point.x, point.y);
    vanto.wakeProgram();
  }
  let touchDown = null;
  screen.addEventListener("pointerdown", (event) => {
    if (!event.isPrimary || event.button !== 0) return;
    screen.focus({ preventScroll: true });
    if (event.pointerType === "mouse") {
      event.preventDefault();
      pointAt(framePoint(event));
    } else {
      touchDown = { id: event.pointerId, x: event.clientX, y: event.clientY, point: framePoint(event) };
    }
  });
  screen.addEventListener("pointerup", (event) => {
    if (!touchDown || touchDown.id !== event.pointerId) return;
    const moved = Math.hypot(event.clientX - touchDown.x, event.clientY - touchDown.y);
    const point = touchDown.point;
    touchDown = null;
    if (moved < 10) pointAt(point);
  });
  screen.addEventListener("pointercancel", () => {
    touchDown = null;
  });
})();
