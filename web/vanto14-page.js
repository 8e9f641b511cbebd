// The page around the program (vanto14.js and vanto14.wasm): the saved-game
// folder in the browser's storage, mounted and loaded before the program
// starts; key events handed to the program; frames drawn on the screen
// canvas; the rests the program takes between polls; the links to download
// and load the saved game; the question before leaving a game in play; the
// service worker that keeps the page for offline play.
"use strict";

(function () {
  const width = 640;
  const textHeight = 400;
  const saveFolder = "/save";
  const savePath = saveFolder + "/vanto14.sav";
  const readLimit = 1 << 20;  // the reader takes no more of a file than this
  const storageWaitMs = 5000;  // a browser that never answers counts as having no storage
  const syncWaitMs = 10000;

  const screen = document.getElementById("screen");
  const textView = document.getElementById("text-view");
  const context = screen.getContext("2d");
  const status = document.getElementById("page-status");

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
      vanto.lastFrameMs = performance.now();
      if (vanto.firstFrameMs === null) vanto.firstFrameMs = vanto.lastFrameMs;
    },

    // 0 stored, 1 the storage cannot be written, 2 it is full. A write that
    // the browser aborts late (as it may when the quota runs out) never
    // reports back through IDBFS, so no answer in time counts as a failure.
    syncStorage() {
      return new Promise((resolve) => {
        const timer = setTimeout(() => resolve(1), syncWaitMs);
        const finish = (result) => {
          clearTimeout(timer);
          resolve(result);
        };
        try {
          Module.FS.syncfs(false, (error) => {
            if (!error) finish(0);
            else finish(/quota/i.test(String((error && (error.name || error.message)) || error)) ? 2 : 1);
          });
        } catch (error) {
          finish(1);
        }
      });
    },
  };
  window.vanto = vanto;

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

  function writeKeyTexts(code, key) {
    const texts = Module._vantoKeyTexts();
    Module.stringToUTF8(code, texts, 64);
    Module.stringToUTF8(key, texts + 64, 64);
  }

  function keyFlags(event) {
    const state = (name) => (event.getModifierState ? event.getModifierState(name) : false);
    return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0) |
           (state("AltGraph") ? 16 : 0) | (event.repeat ? 32 : 0) | (state("CapsLock") ? 64 : 0) |
           (state("NumLock") ? 128 : 0) | (event.getModifierState ? 256 : 0);
  }

  function wakeProgram() {
    if (vanto.wake) vanto.wake();
  }

  screen.addEventListener("keydown", (event) => {
    if (!vanto.running) return;
    vanto.lastKeyMs = performance.now();
    writeKeyTexts(event.code, event.key);
    if (Module._vantoKeyDown(keyFlags(event))) event.preventDefault();
    wakeProgram();
  });
  screen.addEventListener("keyup", (event) => {
    if (!vanto.running) return;
    writeKeyTexts(event.code, event.key);
    if (Module._vantoKeyUp()) event.preventDefault();
    wakeProgram();
  });
  screen.addEventListener("blur", () => {
    if (vanto.running) Module._vantoFocusLost();
  });

  // The screen has the keyboard from the start; a click anywhere else on the
  // page (but the links) gives it back.
  window.addEventListener("load", () => screen.focus());
  document.addEventListener("click", (event) => {
    if (!event.target.closest("#links")) screen.focus();
  });

  // A page cannot show the save prompt when the tab closes: the browser asks.
  window.addEventListener("beforeunload", (event) => {
    if (!vanto.leaveGuard) return;
    event.preventDefault();
    event.returnValue = "";
  });

  // The saved game's links --------------------------------------------------------

  function say(text) {
    status.textContent = text;
  }

  document.getElementById("download-save").addEventListener("click", (event) => {
    event.preventDefault();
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
  document.getElementById("load-save").addEventListener("change", async (event) => {
    const input = event.target;
    const file = input.files && input.files[0];
    input.value = "";
    if (!file) return;
    if (vanto.leaveGuard && !confirm("The game being played will be lost. Load the chosen game instead?")) return;
    if (!vanto.storageAvailable) {
      say("This browser gives the page no storage, so a saved game cannot be loaded.");
      return;
    }
    const bytes = new Uint8Array(await file.slice(0, readLimit).arrayBuffer());
    Module.FS.writeFile(savePath, bytes);
    const failure = await vanto.syncStorage();
    if (failure !== 0) {
      say(failure === 2 ? "The browser's storage is full." : "The browser's storage cannot be written.");
      return;
    }
    vanto.leaveGuard = false;
    location.reload();
  });

  // Start-up -------------------------------------------------------------------------

  // The saved-game folder is read from the browser's storage before the
  // program starts; without storage the program runs with none.
  function mountSaveFolder() {
    const FS = Module.FS;
    FS.mkdir(saveFolder);
    Module.addRunDependency("vanto14-storage");
    let settled = false;
    const settle = (available) => {
      if (settled) return;
      settled = true;
      vanto.storageAvailable = available;
      Module.removeRunDependency("vanto14-storage");
    };
    setTimeout(() => settle(false), storageWaitMs);
    try {
      FS.mount(FS.filesystems.IDBFS, {}, saveFolder);
      FS.syncfs(true, (error) => settle(!error));
    } catch (error) {
      settle(false);
    }
  }

  window.Module = {
    canvas: screen,
    vanto,
    preRun: [mountSaveFolder],
    onRuntimeInitialized() {
      vanto.running = true;
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };

  if ("serviceWorker" in navigator) {
    window.addEventListener("load", () => {
      navigator.serviceWorker.register("sw.js").catch(() => {});
    });
  }
})();
