// Playing without a keyboard: a click or a tap on the canvas goes to the
// program in frame pixels (a square in play, a key on the title and at the
// closing notice), and the on-screen keys under the canvas (or beside it, in
// landscape) each press and release a key as a real key does, through the
// same key translator and typematic repeat. They show by themselves on touch
// devices and on demand with the "Keys" button elsewhere; the answers a
// prompt asks for appear while it is up.
"use strict";

(function () {
  const vanto = window.vanto;
  const screen = document.getElementById("screen");
  const keys = document.getElementById("keys");
  const toggle = document.getElementById("keys-toggle");

  // Each on-screen key as a keyboard event would name it: [label, code, key,
  // spoken name, columns it spans].
  const letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ".split("").map((l) => [l, `Key${l}`, l.toLowerCase(), l, 1]);
  const playKeys = [
    ...letters,
    ["Space", "Space", " ", "Space: erase the square", 2],
    ["←", "ArrowLeft", "ArrowLeft", "Left", 1],
    ["↑", "ArrowUp", "ArrowUp", "Up", 1],
    ["↓", "ArrowDown", "ArrowDown", "Down", 1],
    ["→", "ArrowRight", "ArrowRight", "Right", 1],
    ["/", "Slash", "/", "Slash: show the solution", 1],
    ["Esc", "Escape", "Escape", "Escape: end the game", 2],
  ];
  // The answers of the two prompts: [label, code, key, spoken name, prompt].
  const answers = [
    ["C: Continue", "KeyC", "c", "C: continue the saved game", "continue"],
    ["R: Renew", "KeyR", "r", "R: renew, an empty grid", "continue"],
    ["Y: Yes", "KeyY", "y", "Y: yes, save the game", "save"],
    ["N: No", "KeyN", "n", "N: no, end without saving", "save"],
  ];

  function keyDown(code, key) {
    if (!vanto.running) return;
    vanto.lastKeyMs = performance.now();
    vanto.writeKeyTexts(code, key);
    Module._vantoKeyDown(0);
    vanto.wakeProgram();
  }

  function keyUp(code) {
    if (!vanto.running) return;
    vanto.writeKeyTexts(code, "");
    Module._vantoKeyUp();
    vanto.wakeProgram();
  }

  // Down while the finger or the button is down, so a held arrow repeats;
  // a click from the keyboard or a screen reader presses and releases.
  function makeKey([label, code, key, spoken, spanOrPrompt]) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = label;
    button.setAttribute("aria-label", spoken);
    if (typeof spanOrPrompt === "number") {
      if (spanOrPrompt > 1) button.style.gridColumn = `span ${spanOrPrompt}`;
    } else {
      button.dataset.prompt = spanOrPrompt;
      button.classList.add("answer");
    }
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

  const answerRow = document.createElement("div");
  answerRow.className = "answers";
  for (const answer of answers) answerRow.appendChild(makeKey(answer));
  keys.appendChild(answerRow);
  for (const key of playKeys) keys.appendChild(makeKey(key));

  function showKeys(shown) {
    document.body.classList.toggle("keys-shown", shown);
    toggle.setAttribute("aria-pressed", shown ? "true" : "false");
    window.dispatchEvent(new Event("resize"));
  }
  const touch = window.matchMedia("(pointer: coarse)").matches || navigator.maxTouchPoints > 0;
  showKeys(touch);
  toggle.addEventListener("click", () => showKeys(!document.body.classList.contains("keys-shown")));

  // A click or tap on the canvas, as frame pixels.
  screen.addEventListener("pointerdown", (event) => {
    if (!vanto.running || !event.isPrimary || event.button !== 0) return;
    event.preventDefault();
    screen.focus({ preventScroll: true });
    const box = screen.getBoundingClientRect();
    const x = Math.floor(((event.clientX - box.left) * screen.width) / box.width);
    const y = Math.floor(((event.clientY - box.top) * screen.height) / box.height);
    Module._vantoPointerDown(x, y);
    vanto.wakeProgram();
  });
})();
