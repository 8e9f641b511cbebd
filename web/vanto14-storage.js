// The saved-game folder in the browser's storage: IndexedDB through
// Emscripten's IDBFS. Every operation on it ends within a bound, whatever the
// browser does: IDBFS reports neither a transaction that aborts (as a write
// does when the storage's quota is reached) nor a request that fails, so each
// of its transactions is watched here and fails its sync at once, and a sync
// that gets no answer at all fails when its time is up. The program's own
// flushes (fsync) go through the same syncs.
//
// The folder is mounted before the program starts but read only when the
// program asks for the saved game, after the title, so the title never waits
// for the storage to open.
"use strict";

(function () {
  const vanto = window.vanto;
  const saveFolder = "/save";
  const openWaitMs = 5000;  // a storage that does not open by then counts as none
  const syncWaitMs = 3000;  // one read or write of the folder

  const stored = 0;
  const unavailable = 1;
  const full = 2;

  let opened = Promise.resolve(false);
  let failCurrentSync = null;

  vanto.storageAvailable = false;
  vanto.lastSyncFailure = stored;

  function hasIndexedDb() {
    try {
      return typeof window.indexedDB === "object" && window.indexedDB !== null;
    } catch (error) {
      return false;  // a browser that forbids the page its storage
    }
  }

  function isQuota(error) {
    return /quota/i.test(String((error && (error.name || error.message)) || error));
  }

  // Each transaction IDBFS opens fails the sync that opened it when it aborts
  // or one of its requests fails.
  function watchTransactions(db) {
    if (db.vantoWatched) return;
    db.vantoWatched = true;
    const transaction = db.transaction.bind(db);
    db.transaction = (...args) => {
      const watched = transaction(...args);
      const fail = failCurrentSync;
      watched.addEventListener("error", (event) => fail && fail(event.target.error));
      watched.addEventListener("abort", () => fail && fail(watched.error));
      return watched;
    };
  }

  function boundIdbfs(IDBFS) {
    const getDB = IDBFS.getDB;
    IDBFS.getDB = (name, callback) =>
      getDB(name, (error, db) => {
        if (db) watchTransactions(db);
        callback(error, db);
      });

    // Once one sync of a save has failed, the save is lost: the syncs after it
    // (the program's flush of the folder, the final write-through) fail at
    // once, and the player sees the notice within one bound.
    const syncfs = IDBFS.syncfs;
    IDBFS.syncfs = (mount, populate, callback) => {
      // A save while the tab goes (vanto.saveNow) cannot wait: its file
      // reaches the storage through writeThrough instead.
      if (vanto.flushAtOnce) {
        callback(null);
        return;
      }
      if (vanto.lastSyncFailure !== stored) {
        setTimeout(() => callback(new Error("the storage failed this save already")), 0);
        return;
      }
      let settled = false;
      const finish = (error) => {
        if (settled) return;
        settled = true;
        clearTimeout(timer);
        if (failCurrentSync === fail) failCurrentSync = null;
        if (error) vanto.lastSyncFailure = isQuota(error) ? full : unavailable;
        if (!error && !populate) forgetLeaving();  // the storage holds the folder as it is
        callback(error || null);
      };
      const fail = (error) => finish(error || new Error("the storage gave up the write"));
      const timer = setTimeout(() => finish(new Error("the storage did not answer")), syncWaitMs);
      failCurrentSync = fail;
      try {
        syncfs(mount, populate, (error) => finish(error));
      } catch (error) {
        finish(error);
      }
    };
  }

  // One sync of the whole folder: from the storage (populate) or to it.
  function sync(populate) {
    return new Promise((resolve) => {
      try {
        Module.FS.syncfs(populate, (error) => resolve(error || null));
      } catch (error) {
        resolve(error);
      }
    });
  }

  function withinBound(promise, ms, late) {
    return Promise.race([promise, new Promise((resolve) => setTimeout(() => resolve(late), ms))]);
  }

  // Called before the program starts (preRun); returns at once.
  vanto.mountStorage = function () {
    const FS = Module.FS;
    FS.mkdir(saveFolder);
    if (!hasIndexedDb()) {
      vanto.say("This browser gives the page no storage: games played here are not kept.");
      return;
    }
    try {
      boundIdbfs(FS.filesystems.IDBFS);
      FS.mount(FS.filesystems.IDBFS, {}, saveFolder);
    } catch (error) {
      vanto.say("The browser's storage cannot be opened: games played here are not kept.");
      return;
    }
    opened = withinBound(sync(true).then(async (error) => !error && (await bringBackLeaving(), true)), openWaitMs,
                         false).then((available) => {
      vanto.storageAvailable = available;
      if (!available) vanto.say("The browser's storage does not answer: games played here are not kept.");
      return available;
    });
  };

  // The folder brought up to what the storage holds (another tab may have
  // saved meanwhile); false when there is no storage to read.
  vanto.loadStorage = async function () {
    vanto.lastSyncFailure = stored;
    if (!(await opened)) return false;
    return !(await sync(true));
  };

  // Whether the storage opened (waiting for it to, within its bound).
  vanto.storageOpened = async function () {
    vanto.lastSyncFailure = stored;
    return await opened;
  };

  // A page going away may have its storage's transactions cut short (a
  // reload, a closed tab): the file it keeps as it goes is also put in
  // localStorage, which writes at once, and brought into the folder and the
  // storage when the page next opens it.
  const leavingPrefix = "vanto14-leaving:";
  function keepLeaving(path) {
    try {
      const bytes = Module.FS.readFile(path);
      let binary = "";
      for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      localStorage.setItem(leavingPrefix + path, btoa(binary));
    } catch (error) {
      // no room, or no localStorage: the storage's own write may still land
    }
  }
  function forgetLeaving() {
    try {
      for (const key of Object.keys(localStorage)) if (key.startsWith(leavingPrefix)) localStorage.removeItem(key);
    } catch (error) {
      // no localStorage
    }
  }
  async function bringBackLeaving() {
    let keys = [];
    try {
      keys = Object.keys(localStorage).filter((key) => key.startsWith(leavingPrefix));
    } catch (error) {
      return;
    }
    const FS = Module.FS;
    for (const key of keys) {
      const path = key.slice(leavingPrefix.length);
      const name = path.slice(saveFolder.length + 1);
      if (!path.startsWith(`${saveFolder}/`) || !name || name.includes("/")) continue;
      try {
        FS.writeFile(path, Uint8Array.from(atob(localStorage.getItem(key)), (c) => c.charCodeAt(0)));
      } catch (error) {
        // unreadable: the storage's copy stands
      }
    }
    if (keys.length) await sync(false);
  }

  // One file of the folder put into the storage in a transaction begun at
  // once, so that it is committed even when the page is going away, and kept
  // in localStorage too while the write is under way.
  vanto.writeThrough = function (path) {
    const IDBFS = Module.FS.filesystems.IDBFS;
    const db = IDBFS && IDBFS.dbs && IDBFS.dbs[saveFolder];
    if (!db) return;
    IDBFS.loadLocalEntry(path, (error, entry) => {
      if (error) return;
      try {
        const transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
        transaction.objectStore(IDBFS.DB_STORE_NAME).put(entry, path);
        // Kept aside while the write is under way: a page that lives to see
        // it end, written or refused, needs the copy no longer.
        keepLeaving(path);
        for (const end of ["complete", "abort"]) transaction.addEventListener(end, forgetLeaving);
      } catch (failure) {
        // The storage refuses: the game stays in the folder for the next save.
      }
    });
  };

  // 0 stored, 1 the storage cannot be written, 2 it is full.
  vanto.syncStorage = async function () {
    if (!(await opened)) return unavailable;
    const error = await sync(false);
    if (!error) return stored;
    return isQuota(error) ? full : unavailable;
  };
})();
