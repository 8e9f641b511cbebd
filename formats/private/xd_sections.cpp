// Splitting a plain-text crossword into its parts. Without section headers
// the headers come first (unless the file starts with its grid), then, after
// blank lines, the grid rows, then everything else, clues and notes, which
// the reader tells apart.
#include "formats/private/xd_sections.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace vanto {

namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::vector<XdLine> linesOf(std::string_view text) {
  std::vector<XdLine> lines;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    lines.push_back({trimmed(text.substr(0, end)), lines.size() + 1});
    if (end == std::string_view::npos) break;
    const std::size_t next = text.substr(end, 2) == "\r\n" ? end + 2 : end + 1;
    text.remove_prefix(next);
  }
  return lines;
}

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

enum class Part { none, metadata, grid, clues, notes };

// "## Grid": the part a section header opens; none for a line that is no
// section header. A grid row of blocks ("##ABC") is none: a header has a
// space after its marks or names one of the parts.
std::optional<Part> sectionHeader(std::string_view line) {
  if (!line.starts_with("##")) return std::nullopt;
  std::string_view rest = line.substr(2);
  const bool spaced = !rest.empty() && (rest.front() == ' ' || rest.front() == '\t');
  while (!rest.empty() && rest.front() == '#') rest.remove_prefix(1);
  const std::string name = lowered(trimmed(rest));
  if (name == "metadata" || name == "meta") return Part::metadata;
  if (name == "grid") return Part::grid;
  if (name == "clues") return Part::clues;
  if (spaced && !name.empty()) return Part::notes;  // "## Notes", "## Design": kept with the notes
  return std::nullopt;
}

}  // namespace

bool looksLikeGridRow(std::string_view line) {
  return !line.empty() && line.find(' ') == std::string_view::npos && line.find(':') == std::string_view::npos &&
         line.find('\t') == std::string_view::npos;
}

bool splitHeader(std::string_view line, std::string_view& key, std::string_view& value) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon > 24) return false;
  for (const char c : line.substr(0, colon)) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ' && c != '-' && c != '_') return false;
  }
  key = trimmed(line.substr(0, colon));
  value = trimmed(line.substr(colon + 1));
  return true;
}

XdSections xdSectionsOf(std::string_view text) {
  const std::vector<XdLine> lines = linesOf(text);
  XdSections sections;
  sections.sectioned = std::any_of(lines.begin(), lines.end(), [](const XdLine& l) { return sectionHeader(l.text); });
  if (sections.sectioned) {
    Part part = Part::none;
    for (const XdLine& line : lines) {
      if (const std::optional<Part> opened = sectionHeader(line.text)) {
        part = *opened;
        continue;
      }
      switch (part) {
        case Part::none:  // lines before the first header: headers if they are any
        case Part::metadata:
          if (!line.text.empty()) sections.headers.push_back(line);
          break;
        case Part::grid:
          if (!line.text.empty()) sections.grid.push_back(line);
          break;
        case Part::clues: sections.clues.push_back(line); break;
        case Part::notes: sections.notes.push_back(line); break;
      }
    }
    return sections;
  }

  std::size_t at = 0;
  const auto skipBlank = [&] {
    while (at < lines.size() && lines[at].text.empty()) ++at;
  };
  skipBlank();
  std::string_view key;
  std::string_view value;
  while (at < lines.size() && splitHeader(lines[at].text, key, value)) sections.headers.push_back(lines[at++]);
  skipBlank();
  while (at < lines.size() && looksLikeGridRow(lines[at].text)) sections.grid.push_back(lines[at++]);
  sections.clues.assign(lines.begin() + static_cast<std::ptrdiff_t>(at), lines.end());
  return sections;
}

}  // namespace vanto
