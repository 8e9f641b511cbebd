// The printed sheet of the puzzle in play: the program's sheet
// (vantoPrintSheet, the same words, grid and clues as its PDF) built into
// #print-sheet before the browser prints, whether from the Print button or
// the browser's own menu; the print style sheet in vanto14.css shows it alone
// on paper, so a phone prints it or saves it as a PDF too.
"use strict";

(function () {
  const sheet = document.getElementById("print-sheet");

  function element(tag, className, text) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    if (text) made.textContent = text;
    return made;
  }

  function grid(data) {
    const table = element("div", "print-grid");
    table.style.setProperty("--columns", data.width);
    table.setAttribute("role", "img");
    table.setAttribute("aria-label", `The grid, ${data.width} by ${data.height}`);
    for (const square of data.squares) {
      const cell = element("div", "print-square");
      for (const mark of ["block", "omitted", "circled", "shaded", "barRight", "barBelow"]) {
        if (square[mark]) cell.classList.add(mark);
      }
      if (square.number) cell.append(element("span", "print-number", String(square.number)));
      table.append(cell);
    }
    return table;
  }

  function clues(data) {
    const columns = element("div", "print-clues");
    for (const list of data.clueLists) {
      columns.append(element("h2", "", list.heading));
      const items = element("ol");
      for (const [number, text] of list.clues) {
        const item = element("li");
        item.append(element("b", "", String(number)), element("span", "", text));
        items.append(item);
      }
      columns.append(items);
    }
    return columns;
  }

  // Builds the sheet from the program's words; false before the program runs.
  function build() {
    if (!window.Module || !Module._vantoPrintSheet) return false;
    const data = JSON.parse(Module.UTF8ToString(Module._vantoPrintSheet()));
    sheet.replaceChildren(element("h1", "", data.title));
    if (data.byline) sheet.append(element("p", "print-byline", data.byline));
    if (data.notes) sheet.append(element("p", "print-notes", data.notes));
    sheet.append(grid(data), clues(data));
    if (data.copyright) sheet.append(element("p", "print-copyright", data.copyright));
    return true;
  }

  window.addEventListener("beforeprint", build);
  document.getElementById("print-button").addEventListener("click", () => {
    if (build()) window.print();
  });
  window.vantoPrint = { build };
})();
