// The page's layouts. A wide screen shows the whole frame with the clue list
// beside it. A narrow or short one (a phone either way up, or any screen
// zoomed in far enough) shows the grid large in play: the frame scaled so a
// square is at least minSquare CSS pixels wide (or as wide as the grid fits,
// if that is larger), in a view that scrolls and follows the cursor, with
// "Whole grid" to see it all at once; the other screens show the whole frame.
// Browser zoom enlarges everything, as CSS pixels grow.
"use strict";

(function () {
  const vanto = window.vanto;
  const screen = document.getElementById("screen");
  const stage = document.getElementById("stage");
  const zoom = document.getElementById("zoom");
  const minSquare = 28;  // CSS pixels, for a thumb and for the eye
  let whole = false;     // the player asked for the whole grid
  let zoomed = false;

  const compact = () => innerWidth < 700 || innerHeight < 500;

  function layOut() {
    const state = vanto.playState;
    document.body.classList.toggle("compact", compact());
    const wanted = compact() && vanto.showing === "play" && state !== null && screen.height === 480;
    zoom.hidden = !wanted;
    const grow = wanted && !whole;
    if (!grow) {
      if (zoomed) {
        zoomed = false;
        document.body.classList.remove("zoomed");
        screen.style.width = screen.style.height = stage.style.height = "";
      }
      return;
    }
    const gridWidth = state.grid.right - state.grid.left;
    const gridHeight = state.grid.bottom - state.grid.top;
    const firstTime = !zoomed;
    zoomed = true;
    document.body.classList.add("zoomed");
    // The room the view has: its width, and the height the keys (when under
    // it), the clue bar and the zoom control leave.
    const keys = document.getElementById("keys");
    const keysBox = keys.getBoundingClientRect();
    const beside = keysBox.height > 0 && keysBox.left >= stage.getBoundingClientRect().right - 1;
    const below = (beside ? 0 : keysBox.height) + document.getElementById("clue-bar").offsetHeight + zoom.offsetHeight;
    const roomWidth = stage.clientWidth - 8;
    const roomHeight = innerHeight - below - 12;
    const fit = Math.min(roomWidth / gridWidth, roomHeight / gridHeight, 3);
    const scale = Math.max(minSquare / state.square.width, fit);
    // Whole CSS pixels, rounded up, so that no square falls under the least.
    screen.style.width = `${Math.ceil(640 * scale)}px`;
    screen.style.height = `${Math.ceil(480 * scale)}px`;
    stage.style.height = `${Math.round(Math.min(gridHeight * scale + 8, Math.max(roomHeight, 5 * minSquare)))}px`;
    follow(state, scale, firstTime);
  }

  // The cursor's square in view, with a square around it where there is room.
  function follow(state, scale, centre) {
    const view = { width: stage.clientWidth, height: stage.clientHeight };
    const square = { width: state.square.width * scale, height: state.square.height * scale };
    const cursor = state.cursor;
    const left = cursor.left * scale - square.width;
    const right = cursor.right * scale + square.width;
    const top = cursor.top * scale - square.height;
    const bottom = cursor.bottom * scale + square.height;
    let x = stage.scrollLeft;
    let y = stage.scrollTop;
    if (centre) {
      x = ((state.grid.left + state.grid.right) / 2) * scale - view.width / 2;
      y = state.grid.top * scale - 4;
    }
    if (left < x) x = left;
    if (right > x + view.width) x = right - view.width;
    if (top < y) y = top;
    if (bottom > y + view.height) y = bottom - view.height;
    stage.scrollTo(Math.max(0, x), Math.max(0, y));
  }

  document.getElementById("zoom-out").addEventListener("click", () => {
    whole = true;
    layOut();
  });
  document.getElementById("zoom-in").addEventListener("click", () => {
    whole = false;
    layOut();
  });
  vanto.stateListeners.push(() => layOut());
  window.addEventListener("resize", () => layOut());
  layOut();
})();
