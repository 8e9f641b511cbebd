// The parts of a plain-text crossword: its "Key: value" headers, its grid
// rows, the lines of its clues and its notes. Files mark the parts in one of
// two ways: with section headers ("## Metadata", "## Grid", "## Clues",
// "## Notes", any case; another section is kept with the notes), or by blank
// lines between them (two, or one). Lines end in LF, CRLF or CR alone.
#pragma once

#include <string_view>
#include <vector>

namespace vanto {

struct XdLine {
  std::string_view text;   // without its ending or the spaces around it
  std::size_t number = 0;  // from 1, for messages
};

struct XdSections {
  std::vector<XdLine> headers;
  std::vector<XdLine> grid;   // every row, however many
  std::vector<XdLine> clues;  // blank lines kept: two of them end the clues
  std::vector<XdLine> notes;  // of a notes section or another one
  bool sectioned = false;     // the file has section headers
};

XdSections xdSectionsOf(std::string_view text);

// A line that may be a row of the grid: no spaces, tabs or colons.
bool looksLikeGridRow(std::string_view line);

// "Key: value", the key a word of letters, digits, spaces, '-' and '_'.
bool splitHeader(std::string_view line, std::string_view& key, std::string_view& value);

}  // namespace vanto
