// The page's puzzles (the program's side is hosts/web/web_puzzle.cpp): a
// puzzle file opened by the button under the canvas, by dropping it on the
// page, by ?puzzle=RELATIVE-URL (a file of this page's own site only) or by
// the installed web app's file handler; the series from Puzzle #14 on and the
// puzzles opened before, listed with their progress and opened by a click;
// the line that says the grid is solved. A file that cannot be played is
// named with the reason on one line under the canvas, and the game in play
// goes on.
//
// The program plays puzzle records, never files: a file is made a record by
// the page's file readers, a module of their own (vanto14-files.js) fetched
// the first time a file is read, so a visit that only plays Puzzle #14 or
// the series (brought as records) never downloads them.
"use strict";

(function () {
  const vanto = window.vanto;
  // The program's own: where a file is handed in, the room for its name, how
  // much of a file to read (one byte more than the reader takes, so that it
  // refuses a larger file and says so) and the series' numbers. Known once
  // the program is ready.
  let limits = null;

  const screen = document.getElementById("screen");
  const solvedLine = document.getElementById("puzzle-solved");
  const message = document.getElementById("puzzle-message");
  const seriesList = document.getElementById("series-list");
  const openedList = document.getElementById("opened-list");
  const openedSection = document.getElementById("opened-puzzles");
  const chooser = document.getElementById("puzzle-file");

  const seriesBytes = new Map();  // number -> the puzzle's record, fetched once
  let seriesFetched = false;      // the list shows the series' files once they are fetched
  let playing = "";               // the file name of the puzzle in play, "" for Puzzle #14

  // The program is ready once its functions can be called.
  const ready = new Promise((resolve) => {
    const check = () => (vanto.running && window.Module && Module._vantoOpenPuzzle ? resolve() : setTimeout(check, 20));
    check();
  }).then(() => {
    limits = JSON.parse(Module.UTF8ToString(Module._vantoPageLimits()));
  });

  function handIn(name, bytes) {
    if (bytes) Module.FS.writeFile(limits.incoming, bytes);
    Module.stringToUTF8(name, Module._vantoPuzzleName(), limits.nameSize);
  }

  const seriesName = (number) => `puzzle-${number}.ipuz`;
  // Whether an address is one of the series' files the page brings.
  function isSeriesFile(url) {
    for (let number = limits.firstNumber + 1; number <= limits.lastNumber; ++number) {
      if (new URL(`puzzles/${seriesName(number)}`, location.href).pathname === url.pathname) return true;
    }
    return false;
  }

  function refuse(text) {
    message.textContent = text;
  }

  // The file readers' module, fetched once when first needed; a failed
  // fetch is tried again the next time.
  let readers = null;
  function fileReaders() {
    if (!readers) {
      const script = document.createElement("script");
      readers = new Promise((resolve, reject) => {
        script.src = "vanto14-files.js";
        script.onload = () => (window.vantoFiles ? window.vantoFiles().then(resolve, reject) : reject(new Error("none")));
        script.onerror = () => reject(new Error("not fetched"));
        document.head.append(script);
      }).catch((error) => {
        readers = null;
        script.remove();
        throw error;
      });
    }
    return readers;
  }
  let readersLoaded = false;

  const recordStart = new TextEncoder().encode("vanto14 puzzle record ");
  const isRecord = (bytes) => bytes.length >= recordStart.length && recordStart.every((byte, k) => bytes[k] === byte);

  // The file's puzzle record by the readers: { record } or { refusal }.
  function readWith(files, name, bytes) {
    const nameBytes = new TextEncoder().encode(name);
    const at = files._malloc(nameBytes.length + bytes.length + 1);
    files.HEAPU8.set(nameBytes, at);
    files.HEAPU8.set(bytes, at + nameBytes.length);
    const answerAt = files._vantoFileRecord(at, nameBytes.length, at + nameBytes.length, bytes.length);
    const answer = files.HEAPU8.slice(answerAt, answerAt + files._vantoAnswerSize());
    files._free(at);
    return isRecord(answer) ? { record: answer } : { refusal: new TextDecoder().decode(answer) };
  }

  // The same for any bytes the page is handed: a record as it is, a file
  // through the readers, fetched first if need be (a line says so meanwhile).
  async function recordOf(name, bytes) {
    if (isRecord(bytes)) return { record: bytes };
    const loading = !readersLoaded;
    if (loading) message.textContent = `Fetching the file readers to open ${name}...`;
    let files;
    try {
      files = await fileReaders();
      readersLoaded = true;
    } catch (error) {
      return { refusal: `vanto14: cannot open ${name}: the page's file readers cannot be fetched (is the network down?)` };
    } finally {
      if (loading && message.textContent.startsWith("Fetching the file readers")) message.textContent = "";
    }
    return readWith(files, name, bytes);
  }

  // Kept files that are crossword files rather than records (kept by an
  // earlier page) are made records once, by the readers; one the readers
  // refuse is left as it is and not listed, as an unplayable file never was.
  const unconvertible = new Set();
  let converting = null;
  const filesToConvert = () => Module.UTF8ToString(Module._vantoKeptFilesToConvert()).split("\n")
    .filter((path) => path && !unconvertible.has(path));
  function convertKept() {
    converting ||= (async () => {
      const paths = filesToConvert();
      if (paths.length === 0) return false;
      const files = await fileReaders();
      readersLoaded = true;
      let changed = false;
      for (const path of paths) {
        let made = {};
        try {
          made = readWith(files, path.split("/").pop(), Module.FS.readFile(path));
        } catch (error) {
          // gone meanwhile
        }
        if (made.record) {
          handIn(path, made.record);
          if (!Module.UTF8ToString(Module._vantoConvertKept())) {
            changed = true;
            continue;
          }
        }
        unconvertible.add(path);
      }
      if (changed) await vanto.syncStorage();
      return changed;
    })().finally(() => {
      converting = null;
    });
    return converting;
  }

  // The puzzle this tab plays, kept for the tab's session and as the puzzle
  // last played, which the page opens again when it is next visited: a
  // file's bytes, a puzzle kept in the storage by name, or Puzzle #14. The
  // page starts with it, and starts afresh with another when one is chosen:
  // the program saves the game in play first, as a session end does.
  const recordKey = "vanto14-puzzle";
  function remember(record) {
    const text = JSON.stringify(record);
    let kept = false;
    for (const storage of [() => sessionStorage, () => localStorage]) {
      try {
        storage().setItem(recordKey, text);
        kept = true;
      } catch (error) {
        // no room, or no storage: the other may still keep it
      }
    }
    return kept;
  }
  function recalled() {
    for (const storage of [() => sessionStorage, () => localStorage]) {
      try {
        const record = JSON.parse(storage().getItem(recordKey));
        if (record) return record;
      } catch (error) {
        // none kept there
      }
    }
    return null;
  }
  function base64(bytes) {
    let binary = "";
    for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(binary);
  }
  const unbase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  const recordName = (record) => (record.builtIn ? "" : record.kept || record.name);

  // Hands the record's puzzle to the program: "" when it plays, else why not.
  // A tab's record of an earlier page may hold a file, or name a kept file
  // not yet made a record: the readers make it one first.
  async function ask(record) {
    if (record.builtIn) {
      Module._vantoOpenBuiltIn();
      return "";
    }
    if (record.kept) {
      const openKept = () => {
        handIn(record.kept, null);
        return Module.UTF8ToString(Module._vantoOpenKept());
      };
      const refusal = openKept();
      if (!refusal || filesToConvert().length === 0) return refusal;
      try {
        await convertKept();
      } catch (error) {
        return `vanto14: cannot open ${record.kept}: the page's file readers cannot be fetched (is the network down?)`;
      }
      return openKept();
    }
    let bytes = unbase64(record.bytes);
    if (!isRecord(bytes)) {
      const made = await recordOf(record.name, bytes);
      if (made.refusal) return made.refusal;
      bytes = made.record;
      record.bytes = base64(bytes);
    }
    handIn(record.name, bytes);
    return Module.UTF8ToString(Module._vantoOpenPuzzle(record.keep ? 1 : 0));
  }

  let runStarted = false;  // the program has taken the puzzle it starts with
  async function choose(record) {
    await ready;
    const refusal = await ask(record);
    refuse(refusal);
    if (refusal) return false;
    if (!remember(record)) {
      if (runStarted) {
        Module._vantoForgetAskedPuzzle();
        refuse(`vanto14: cannot open ${recordName(record)}: the browser gives this tab no room for it`);
        return false;
      }
    }
    playing = recordName(record);
    if (runStarted) vanto.wakeProgram();  // the run ends for it at once
    return true;
  }

  vanto.startAfresh = () => {
    vanto.leaveGuard = false;
    location.replace(location.pathname);  // without ?puzzle=, the tab's record names the puzzle
  };

  // A file's bytes (or a record's) opened: its record is what is played,
  // remembered and kept.
  async function openBytes(name, bytes, keep) {
    const made = await recordOf(name, bytes);
    if (made.refusal) {
      refuse(made.refusal);
      return false;
    }
    return choose({ name, bytes: base64(made.record), keep });
  }

  async function openFile(file) {
    await ready;
    let bytes;
    try {
      bytes = new Uint8Array(await file.slice(0, limits.readLimit).arrayBuffer());
    } catch (error) {
      refuse(`vanto14: cannot open ${file.name}: the file cannot be read`);
      return false;
    }
    return openBytes(file.name, bytes, true);
  }

  // The file chooser, a real button in front of the hidden input.
  document.getElementById("open-puzzle").addEventListener("click", () => chooser.click());
  chooser.addEventListener("change", () => {
    const file = chooser.files && chooser.files[0];
    chooser.value = "";
    if (file) openFile(file);
  });

  // A file dropped anywhere on the page; the browser never opens it itself.
  const carriesFiles = (event) => event.dataTransfer && Array.from(event.dataTransfer.types).includes("Files");
  document.addEventListener("dragover", (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = "copy";
  });
  document.addEventListener("drop", (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    const file = event.dataTransfer.files[0];
    if (file) openFile(file);
  });

  // The installed web app opens the files it is the handler of.
  if ("launchQueue" in window) {
    window.launchQueue.setConsumer(async (params) => {
      const handle = params.files && params.files[0];
      if (handle) openFile(await handle.getFile());
    });
  }

  // ?puzzle=RELATIVE-URL: a file of this page's own site, never another's.
  function sameSite(value) {
    if (/^[a-z][a-z0-9+.-]*:/i.test(value) || /^[\\/][\\/]/.test(value)) return null;
    try {
      const url = new URL(value, location.href);
      return url.origin === location.origin ? url : null;
    } catch (error) {
      return null;
    }
  }

  async function openAddress(value) {
    const url = sameSite(value);
    if (!url) {
      refuse(`vanto14: cannot open ${value}: only a file of this page's own site opens here`);
      return;
    }
    const name = decodeURIComponent(url.pathname.split("/").pop() || "puzzle");
    let bytes;
    try {
      const response = await fetch(url, { credentials: "same-origin" });
      if (new URL(response.url).origin !== location.origin) {
        refuse(`vanto14: cannot open ${value}: it leads to another site`);
        return;
      }
      if (!response.ok) {
        refuse(`vanto14: cannot open ${value}: the site answers ${response.status}`);
        return;
      }
      bytes = new Uint8Array(await response.arrayBuffer()).subarray(0, limits.readLimit);
    } catch (error) {
      refuse(`vanto14: cannot open ${value}: it cannot be fetched`);
      return;
    }
    openBytes(name, bytes, !isSeriesFile(url));
  }

  // What the first run plays: ?puzzle= first, then the tab's record.
  vanto.startPuzzle = (async () => {
    await ready;
    try {
      await vanto.loadStorage();  // the kept puzzles and saved games
      const address = new URLSearchParams(location.search).get("puzzle");
      const record = recalled();
      if (address !== null) {
        await openAddress(address);
      } else if (record) {
        const before = record.bytes;
        const refusal = await ask(record);
        refuse(refusal);
        if (!refusal) playing = recordName(record);
        if (!refusal && record.bytes !== before) remember(record);  // a file of an earlier page, as its record
      }
    } finally {
      runStarted = true;
    }
  })();

  // The lists ----------------------------------------------------------------------


  function entry(list, label, progress, current, open) {
    const item = document.createElement("li");
    const button = document.createElement("button");
    button.type = "button";
    const name = document.createElement("span");
    name.className = "puzzle-name";
    name.textContent = label;
    const done = document.createElement("span");
    done.className = "puzzle-progress";
    done.textContent = progress;
    button.append(name, ": ", done);
    if (current) button.setAttribute("aria-current", "true");
    button.addEventListener("click", open);
    item.append(button);
    list.append(item);
  }

  const label = (title, date) => (date ? `${title}, ${date}` : title);

  // The series' records from the service worker's cache once it has them (so
  // a first visit fetches each once), else from the site.
  async function fetchSeries() {
    if ("serviceWorker" in navigator) {
      await Promise.race([navigator.serviceWorker.ready, new Promise((resolve) => setTimeout(resolve, 3000))]);
    }
    await Promise.all(Array.from({ length: limits.lastNumber - limits.firstNumber }, async (unused, k) => {
      const number = limits.firstNumber + 1 + k;
      try {
        const address = `puzzles/puzzle-${number}.record`;
        const response = (window.caches && (await caches.match(address, { ignoreSearch: true }))) || (await fetch(address));
        if (response.ok) seriesBytes.set(number, new Uint8Array(await response.arrayBuffer()));
      } catch (error) {
        // Not installed: the list says so.
      }
    }));
  }

  function showLists() {
    const kept = Module.UTF8ToString(Module._vantoKeptPuzzles()).split("\n").filter(Boolean)
      .map((line) => line.split("\t"));
    if (kept.length === 0) return;
    const [, title, date, progress] = kept[0];
    seriesList.replaceChildren();
    entry(seriesList, label(title, date), progress, playing === "", () => choose({ builtIn: true }));
    for (let number = limits.firstNumber + 1; seriesFetched && number <= limits.lastNumber; ++number) {
      const name = seriesName(number);
      const bytes = seriesBytes.get(number);
      let fields = [];
      if (bytes) {
        handIn(name, bytes);
        fields = Module.UTF8ToString(Module._vantoPuzzleSummary()).split("\t").slice(1);
      }
      if (fields.length < 3) {
        entry(seriesList, `Puzzle #${number}`, "not installed", false, () => {
          refuse(`vanto14: cannot open ${name}: the page has no such file`);
        });
        continue;
      }
      entry(seriesList, label(fields[0], fields[1]), fields[2], playing === name, () => {
        openBytes(name, seriesBytes.get(number), false);
      });
    }
    openedList.replaceChildren();
    const seriesTitles = new Set();
    for (const item of seriesList.querySelectorAll(".puzzle-name")) seriesTitles.add(item.textContent);
    for (const [name, title, date, progress] of kept.slice(1)) {
      // A series file kept by an earlier visit is listed once, in the series.
      if (/^puzzle-\d+\.ipuz$/.test(name) && seriesTitles.has(label(title, date))) continue;
      entry(openedList, `${label(title, date)} (${name})`, progress, playing === name, () => choose({ kept: name }));
    }
    // Kept files still to be made records: listed by name, made records
    // (the readers fetched) as soon as the page can, and on a click.
    const toConvert = filesToConvert();
    for (const path of toConvert) {
      const name = path.split("/").pop();
      entry(openedList, name, "not yet read", playing === name, () => choose({ kept: name }));
    }
    if (toConvert.length && !autoConvertFailed) {
      convertKept().then((changed) => changed && vanto.puzzlesChanged(), () => {
        autoConvertFailed = true;  // tried again on a click, not on every screen
      });
    }
    openedSection.hidden = openedList.children.length === 0;
  }

  let autoConvertFailed = false;
  let listsDue = false;
  // The program says when progress may have moved (a new screen).
  vanto.puzzlesChanged = () => {
    if (listsDue) return;
    listsDue = true;
    setTimeout(async () => {
      // As the folder holds it: bringing it up to the storage here could
      // overtake a save of the program's on its way there.
      await ready;
      listsDue = false;
      showLists();
    }, 0);
  };

  // Said under the canvas once every square holds its solution.
  vanto.tellSolved = (solved, title) => {
    const name = vanto.puzzleName || title.replace(/^vanto14 - /, "").replace(/ - solved$/, "");
    solvedLine.textContent = solved ? `${name} is solved: every square holds its solution.` : "";
    document.body.classList.toggle("solved", solved);
  };

  ready.then(() => vanto.puzzlesChanged());  // Puzzle #14 and the kept puzzles at once
  ready.then(fetchSeries).then(() => {
    seriesFetched = true;
    vanto.puzzlesChanged();
  });
})();
