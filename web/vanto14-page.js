// The page around the program (vanto14.js and vanto14.wasm): key events
// handed to the program; frames drawn on the screen canvas; the screen in
// words in a live region for screen readers; the rests the program takes
// between polls; the controls to download and load the saved game; the game
// in play kept when the tab is hidden or left; the service worker that keeps
// the page for offline play. Its parts: the storage (vanto14-storage.js), one
// tab at a time (vanto14-tabs.js), taps and the on-screen keys
// (vanto14-touch.js), the clue bar, the clue list and the live region
// (vanto14-clues.js), the layout that zooms on the grid (vanto14-layout.js).
"use strict";

(function () {
  const width = 640;
  const textHeight = 400;
  const savePath = "/save/vanto14.sav";
  const readLimit = 1 << 20;  // the reader takes no more of a file than this
  // What Program::showing numbers, as the page names them.
  const screens = ["title", "play", "solution", "continue", "save", "save-failed", "notice"];

  const screen = document.getElementById("screen");
  const textView = document.getElementById("text-view");
  const context = screen.getContext("2d");
  const status = document.getElementById("page-status");
  const words = document.getElementById("screen-words");
  const loading = document.getElementById("loading");

  // What the program's side (hosts/web/browser.cpp) calls, and what tests read.
  const vanto = {
    leaveGuard: false,
    storageAvailable: false,
    framesShown: 0,
    firstFrameMs: null,
    lastFrameMs: null,
    lastKeyMs: null,
    wake: null,

    rest(ms) {
      return new Promise((resolve) => {
        const done = () => {
          clearTimeout(timer);
          vanto.wake = null;
          resolve();
        };
        const timer = setTimeout(done, ms);
        vanto.wake = done;
      });
    },

    present(pointer, height) {
      if (screen.height !== height) {
        screen.width = width;
        screen.height = height;
      }
      const pixels = new Uint8ClampedArray(Module.HEAPU8.buffer, pointer, width * height * 4);
      context.putImageData(new ImageData(pixels, width, height), 0, 0);
      const textMode = height === textHeight;
      document.body.classList.toggle("text-mode", textMode);
      if (textMode) drawTextView();
      vanto.framesShown += 1;
      for (const listener of vanto.frameListeners) listener();
      vanto.lastFrameMs = performance.now();
      if (vanto.firstFrameMs === null) {
        vanto.firstFrameMs = vanto.lastFrameMs;
        loading.hidden = true;
        keepOffline();
      }
    },

    // The screen in words: the canvas's description in full, and what the
    // live region says of the change (vanto14-clues.js); the on-screen keys
    // show the answers a prompt asks for.
    tellScreen(showing, text) {
      const name = screens[showing] || "play";
      document.body.dataset.showing = name;
      vanto.showing = name;
      words.textContent = name === "notice" ? `${text} Press any key or tap the screen to play again.` : text;
      for (const listener of vanto.screenListeners) listener(name, words.textContent);
    },
    screenListeners: [],  // told each screen's name and words
    frameListeners: [],   // told each frame shown
    stateListeners: [],   // told the play state after each screen (vanto14-clues.js)

    say(text) {
      status.textContent = text;
    },

    writeKeyTexts(code, key) {
      const texts = Module._vantoKeyTexts();
      Module.stringToUTF8(code, texts, 64);
      Module.stringToUTF8(key, texts + 64, 64);
    },

    wakeProgram() {
      if (vanto.wake) vanto.wake();
    },
  };
  window.vanto = vanto;

  // The timer under the canvas -------------------------------------------------
  // The program counts play on shownMs, the time the page has been visible,
  // and tells the time it shows; an empty one (off play) hides the line.
  const playTime = document.getElementById("play-time");
  let shownBefore = 0;
  let shownSince = document.visibilityState === "visible" ? performance.now() : null;
  document.addEventListener("visibilitychange", () => {
    const now = performance.now();
    if (document.visibilityState === "visible") {
      if (shownSince === null) shownSince = now;
    } else if (shownSince !== null) {
      shownBefore += now - shownSince;
      shownSince = null;
    }
  });
  vanto.shownMs = () => shownBefore + (shownSince === null ? 0 : performance.now() - shownSince);
  vanto.tellPlayTime = (text) => {
    playTime.textContent = text;
    playTime.hidden = text === "";
  };

  // The text mode at 4:3: whole multiples of its pixels first, then one
  // smooth step to the size shown, so no row is taller than another.
  const wholeCanvas = document.createElement("canvas");
  function drawTextView() {
    const box = textView.getBoundingClientRect();
    const shownWidth = Math.max(1, Math.round(box.width * devicePixelRatio));
    const shownHeight = Math.max(1, Math.round(box.height * devicePixelRatio));
    const whole = Math.max(1, Math.floor(Math.min(shownWidth / width, shownHeight / textHeight)));
    wholeCanvas.width = width * whole;
    wholeCanvas.height = textHeight * whole;
    const wholeContext = wholeCanvas.getContext("2d");
    wholeContext.imageSmoothingEnabled = false;
    wholeContext.drawImage(screen, 0, 0, wholeCanvas.width, wholeCanvas.height);
    textView.width = shownWidth;
    textView.height = shownHeight;
    const viewContext = textView.getContext("2d");
    viewContext.imageSmoothingEnabled = true;
    viewContext.imageSmoothingQuality = "high";
    viewContext.drawImage(wholeCanvas, 0, 0, shownWidth, shownHeight);
  }
  new ResizeObserver(() => {
    if (document.body.classList.contains("text-mode")) drawTextView();
  }).observe(textView);

  // Keys -----------------------------------------------------------------------

  function keyFlags(event) {
    const state = (name) => (event.getModifierState ? event.getModifierState(name) : false);
    return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0) |
           (state("AltGraph") ? 16 : 0) | (event.repeat ? 32 : 0) | (state("CapsLock") ? 64 : 0) |
           (state("NumLock") ? 128 : 0) | (event.getModifierState ? 256 : 0);
  }

  screen.addEventListener("keydown", (event) => {
    if (!vanto.running) return;
    vanto.lastKeyMs = performance.now();
    vanto.writeKeyTexts(event.code, event.key);
    if (Module._vantoKeyDown(keyFlags(event))) event.preventDefault();
    vanto.wakeProgram();
  });
  screen.addEventListener("keyup", (event) => {
    if (!vanto.running) return;
    vanto.writeKeyTexts(event.code, event.key);
    if (Module._vantoKeyUp()) event.preventDefault();
    vanto.wakeProgram();
  });
  screen.addEventListener("blur", () => {
    if (vanto.running) Module._vantoFocusLost();
  });

  // The screen has the keyboard from the start; a click on the page around
  // it (but on a control) gives it back. Tab moves on to the controls.
  window.addEventListener("load", () => screen.focus());
  document.addEventListener("click", (event) => {
    if (!event.target.closest("button, a, input, #elsewhere")) screen.focus();
  });

  // A page cannot show the save prompt when its tab is hidden, closed or
  // discarded: the game in play is kept as a session end keeps it (the bytes
  // Y writes), written to the folder at once and through to the storage in a
  // transaction begun before the handler returns.
  vanto.saveNow = function () {
    if (!vanto.running || !Module._vantoSaveNow) return false;
    let path = "";
    vanto.flushAtOnce = true;  // the writer's flushes answer at once: nothing may wait here
    try {
      path = Module.UTF8ToString(Module._vantoSaveNow());
    } finally {
      vanto.flushAtOnce = false;
    }
    if (!path) return false;
    vanto.writeThrough(path);
    if (vanto.puzzlesChanged) vanto.puzzlesChanged();
    return true;
  };
  window.addEventListener("pagehide", () => vanto.saveNow());
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") vanto.saveNow();
  });

  // The saved game's controls --------------------------------------------------------

  const say = vanto.say;

  document.getElementById("download-save").addEventListener("click", async () => {
    await vanto.loadStorage();  // another tab may have saved since
    let bytes;
    try {
      bytes = Module.FS.readFile(savePath);
    } catch (error) {
      say("There is no saved game yet.");
      return;
    }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    link.download = "vanto14.sav";
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    say("");
  });

  // A chosen file becomes the saved game, and the page starts afresh so the
  // program reads it as it reads any saved game.
  const chooser = document.getElementById("load-save");
  document.getElementById("load-save-button").addEventListener("click", () => chooser.click());
  chooser.addEventListener("change", async (event) => {
    const input = event.target;
    const file = input.files && input.files[0];
    input.value = "";
    if (!file) return;
    if (vanto.leaveGuard && !confirm("The game being played will be lost. Load the chosen game instead?")) return;
    if (!(await vanto.loadStorage())) {
      say("This browser gives the page no storage, so a saved game cannot be loaded.");
      return;
    }
    const bytes = new Uint8Array(await file.slice(0, readLimit).arrayBuffer());
    Module.FS.writeFile(savePath, bytes);
    // The tools' file of the game it replaces belongs to no other.
    try { Module.FS.unlink("/save/vanto14.tools"); } catch (error) { /* there was none */ }
    const failure = await vanto.syncStorage();
    if (failure !== 0) {
      say(failure === 2 ? "The browser's storage is full." : "The browser's storage cannot be written.");
      return;
    }
    vanto.leaveGuard = false;
    location.reload();
  });

  // Start-up -------------------------------------------------------------------------

  window.Module = {
    canvas: screen,
    vanto,
    preRun: [() => vanto.mountStorage()],
    // Before the first run starts, so that its game has the touch play too.
    onRuntimeInitialized() {
      if (vanto.touchPlay) Module._vantoSetTouchPlay(1);
      vanto.running = true;
    },
    print: (text) => console.log(text),
    // A saved game that cannot be read is told under the canvas too.
    printErr: (text) => {
      console.warn(text);
      if (text.startsWith("vanto14: the saved game in ")) vanto.say(text.slice("vanto14: ".length));
    },
  };

  // The service worker, once the first frame is up: by then the browser has
  // every file it keeps in its HTTP cache, so none comes down twice, and the
  // first frame never shares the network with it.
  function keepOffline() {
    if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
  }
})();
