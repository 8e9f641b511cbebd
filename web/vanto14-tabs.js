// One tab at a time: the tab that plays holds a Web Lock on the game. A tab
// opened while another plays says so and offers to take the game over; the
// playing tab is told on a BroadcastChannel, ends its run as a closed session
// does (a game in play is saved first) and lets the lock go, and only then
// does the new tab start, reading the saved game the other one left. A tab
// that gave the game away and takes it back starts afresh (a reload), so it
// never goes on with a game older than the stored one.
"use strict";

(function () {
  const vanto = window.vanto;
  const lockName = "vanto14-game";
  const channel = "BroadcastChannel" in window ? new BroadcastChannel("vanto14-game") : null;
  const panel = document.getElementById("elsewhere");
  const panelText = document.getElementById("elsewhere-text");
  const takeOver = document.getElementById("take-over");

  let playing = false;
  let handedOver = false;
  let letGo = null;  // ends this tab's hold of the lock

  function showPanel(text) {
    panelText.textContent = text;
    takeOver.disabled = false;
    panel.hidden = false;
    document.body.classList.add("elsewhere");
    takeOver.focus();
  }

  function hidePanel() {
    const focus = document.activeElement;
    panel.hidden = true;
    document.body.classList.remove("elsewhere");
    // The take-over button had the focus (or lost it when it was disabled).
    if (!focus || focus === document.body || panel.contains(focus)) document.getElementById("screen").focus();
  }

  // Runs while this tab holds the lock: the program goes on, and the lock is
  // kept until giveUpTurn.
  function play(resolve) {
    playing = true;
    hidePanel();
    resolve();
    return new Promise((done) => {
      letGo = done;
    });
  }

  // Offers to take the game from the tab that has it; once that tab has let
  // it go, `then` runs with the lock held.
  function offerTakeOver(text, then) {
    showPanel(text);
    takeOver.onclick = () => {
      takeOver.disabled = true;
      panelText.textContent = "The other tab is saving the game…";
      if (channel) channel.postMessage({ type: "take-over" });
      navigator.locks.request(lockName, then);
    };
  }

  // Waits until this tab may play. Without Web Locks (an old browser) every
  // tab plays on its own.
  vanto.awaitTurn = function () {
    if (playing || !navigator.locks) {
      playing = true;
      return Promise.resolve();
    }
    return new Promise((resolve) => {
      navigator.locks.request(lockName, { ifAvailable: true }, (lock) => {
        if (lock) return play(resolve);
        offerTakeOver("The game is open in another tab.", () => play(resolve));
        return undefined;
      });
    });
  };

  // The run has ended for the other tab; the lock goes to it.
  vanto.giveUpTurn = function () {
    playing = false;
    handedOver = true;
    vanto.leaveGuard = false;
    const done = letGo;
    letGo = null;
    if (done) done();
    offerTakeOver("The game is open in another tab.", () => location.reload());
  };

  if (channel) {
    channel.onmessage = (event) => {
      if (!playing || handedOver || !event.data || event.data.type !== "take-over") return;
      Module._vantoStopForOtherTab();
      vanto.wakeProgram();
    };
  }
})();
