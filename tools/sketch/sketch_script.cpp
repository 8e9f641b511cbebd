// Operations of a sketch script. Keywords are read case-blind; "#" starts a
// comment, except inside the text of print and println, which runs to the end
// of the line so that texts such as "Puzzle #14" can be printed.
#include "tools/sketch/sketch_script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/drawstring.h"

namespace vanto::sketch {

namespace {

// Turns one line of script text into a function that acts on a Screen later. parseLine sets blank
// and comment lines aside and passes the rest to operation, which chooses by keyword and word
// count, converts the arguments, and captures them by value in the returned step. An argument that
// does not convert gives an empty step, which parseLine reports as the problem. The helpers pass
// around views into the caller's line, so a step must hold its own copies to outlive it.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> result;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isBlank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !isBlank(text[i])) ++i;
    // The test drops the empty word that trailing blanks would otherwise add. The views point into
    // text and are valid only as long as it is.
    if (i > start) result.push_back(text.substr(start, i - start));
  }
  return result;
}

std::string lowerCased(std::string_view text) {
  std::string result(text);
  // The cast matters: std::tolower is undefined for negative values, which bytes above 127 are
  // where char is signed.
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

std::optional<int> integer(std::string_view text) {
  // std::from_chars takes a minus sign but no plus, so "+5" needs its sign removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole word must be used up, so "12a" fails, as does a number too large for int.
  if (text.empty() || status != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Plain decimals only ("24.5", "-3"): no exponents, no hexadecimal, no inf.
std::optional<double> decimal(std::string_view text) {
  // The characters are checked by hand because strtod alone would also take "1e3" or "0x10". A
  // second point falls through to the rejection, and anyDigit refuses "-" and "." while "5." and
  // ".5" pass.
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  bool anyDigit = false;
  bool seenPoint = false;
  for (char c : digits) {
    if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else if (c >= '0' && c <= '9') {
      anyDigit = true;
    } else {
      return std::nullopt;
    }
  }
  if (!anyDigit) return std::nullopt;
  // The copy gives strtod the terminating zero that a view does not promise.
  return std::strtod(std::string(text).c_str(), nullptr);
}

// X,Y absolute or @DX,DY relative to the last point.
std::optional<PointSpec> point(std::string_view text) {
  // "@10,-5" becomes x 10, y -5, relative. No blank may stand beside the comma, since words has
  // already split there, and "1,2,3" fails because "2,3" is no decimal.
  const bool relative = !text.empty() && text.front() == '@';
  if (relative) text.remove_prefix(1);
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = decimal(text.substr(0, comma));
  const auto y = decimal(text.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return PointSpec{*x, *y, relative};
}

// A colour argument: a number, or "-" (or nothing) for none.
bool colour(const std::vector<std::string_view>& w, std::size_t index, ColourArg& result) {
  // False means only a malformed number. A missing word or "-" succeeds with result empty, so
  // callers can ask for an optional colour without checking the word count.
  result.reset();
  if (index >= w.size() || w[index] == "-") return true;
  const auto value = integer(w[index]);
  if (!value) return false;
  result = *value;
  return true;
}

// The caller must have checked that w holds first + count words and that out has room for count
// values. On failure out may be partly filled.
bool integers(const std::vector<std::string_view>& w, std::size_t first, std::size_t count, int* out) {
  for (std::size_t i = 0; i < count; ++i) {
    const auto value = integer(w[first + i]);
    if (!value) return false;
    out[i] = *value;
  }
  return true;
}

// The rest of the line after the keyword and the one blank that follows it.
std::string_view restAfterKeyword(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && isBlank(line[i])) ++i;
  while (i < line.size() && !isBlank(line[i])) ++i;
  // Only one blank is skipped, so "print", two blanks and "hi" prints " hi" with its leading
  // blank.
  if (i < line.size()) ++i;
  std::string_view rest = line.substr(i);
  // A line from a file with CRLF endings still carries its carriage return, which must not be
  // printed.
  if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
  return rest;
}

Step operation(std::string_view line) {
  const std::vector<std::string_view> all = words(line);
  const std::string keyword = all.empty() ? std::string() : lowerCased(all.front());
  // Handled before the comment is cut off, and from the whole line, so that "#" and trailing
  // blanks stay in the text.
  if (keyword == "print" || keyword == "println") {
    const std::string text = decodeEscapes(restAfterKeyword(line));
    if (keyword == "print") return [text](Screen& s) { s.text.printText(text); };
    return [text](Screen& s) { s.text.printLine(text); };
  }

  // With no "#", find gives npos and substr keeps the whole line.
  const std::string_view code = line.substr(0, line.find('#'));
  if (keyword == "draw") {
    // The drawing commands are not checked here, only copied; drawString interprets them when the
    // step runs.
    const std::string commands(trimmed(restAfterKeyword(code)));
    return [commands](Screen& s) { drawString(s.surface, commands); };
  }

  const std::vector<std::string_view> w = words(code);
  // The keyword counts as a word, so n is one more than the number of arguments: viewport takes
  // four integers and up to two colours, hence 5 to 7.
  const std::size_t n = w.size();
  ColourArg c1, c2;
  if (keyword == "viewport" && n >= 5 && n <= 7) {
    int v[4];
    if (!integers(w, 1, 4, v) || !colour(w, 5, c1) || !colour(w, 6, c2)) return {};
    // Capturing by value copies the whole array v, so the step does not refer to this function's
    // locals.
    return [=](Screen& s) { s.surface.setViewport(v[0], v[1], v[2], v[3], c1, c2); };
  }
  if (keyword == "window" && n == 5) {
    std::optional<double> v[4];
    for (int i = 0; i < 4; ++i)
      if (!(v[i] = decimal(w[std::size_t(i) + 1]))) return {};
    return [=](Screen& s) { s.surface.setWindow(*v[0], *v[1], *v[2], *v[3]); };
  }
  if (keyword == "plot" && (n == 2 || n == 3)) {
    const auto p = point(w[1]);
    if (!p || !colour(w, 2, c1)) return {};
    return [=](Screen& s) { s.surface.plot(*p, c1); };
  }
  if (keyword == "line" && (n == 3 || n == 4)) {
    std::optional<PointSpec> from;
    // "-" leaves from empty and drawLine gets no start point; any other word must be a valid
    // point.
    if (w[1] != "-" && !(from = point(w[1]))) return {};
    const auto to = point(w[2]);
    if (!to || !colour(w, 3, c1)) return {};
    return [=](Screen& s) { s.surface.drawLine(from, *to, c1); };
  }
  if ((keyword == "box" || keyword == "fillbox") && (n == 3 || n == 4)) {
    const auto a = point(w[1]);
    const auto b = point(w[2]);
    if (!a || !b || !colour(w, 3, c1)) return {};
    if (keyword == "box") return [=](Screen& s) { s.surface.drawBox(*a, *b, c1); };
    return [=](Screen& s) { s.surface.fillBox(*a, *b, c1); };
  }
  if (keyword == "fill" && n >= 2 && n <= 4) {
    const auto p = point(w[1]);
    if (!p || !colour(w, 2, c1) || !colour(w, 3, c2)) return {};
    return [=](Screen& s) { s.surface.floodFill(*p, c1, c2); };
  }
  if (keyword == "colour" && (n == 2 || n == 3)) {
    // Unlike elsewhere, the first colour is required: "colour - 3" is no operation, while "colour
    // 3" leaves the second empty.
    if (!colour(w, 1, c1) || !c1 || !colour(w, 2, c2)) return {};
    return [=](Screen& s) { s.text.setTextColour(c1.asOptional(), c2.asOptional()); };
  }
  if (keyword == "locate" && n == 3) {
    int v[2];
    if (!integers(w, 1, 2, v)) return {};
    return [=](Screen& s) { s.text.locate(v[0], v[1]); };
  }
  if (keyword == "mode" && n == 2) {
    const std::string mode = lowerCased(w[1]);
    if (mode == "graphics") return [](Screen& s) { s.setDisplayMode(DisplayMode::graphics); };
    if (mode == "text") return [](Screen& s) { s.setDisplayMode(DisplayMode::text); };
    return {};
  }
  if (n == 1) {
    if (keyword == "resetviewport") return [](Screen& s) { s.surface.resetViewport(); };
    if (keyword == "resetwindow") return [](Screen& s) { s.surface.resetWindow(); };
    if (keyword == "clear") return [](Screen& s) { s.surface.clearViewport(); };
    if (keyword == "cls") return [](Screen& s) { s.clearScreen(); };
  }
  // Unknown keywords end here, and so do known ones with the wrong number of words, such as "plot
  // 1,2 3 4". The empty step tests false in parseLine.
  return {};
}

// Gives -1 for a character that is no hexadecimal digit, so callers must test the sign before
// using the value.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string decodeEscapes(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // All four characters must be present: "\x41" just fits, while "\x4" at the end of the text
    // stays literal.
    if (text[i] == '\\' && i + 3 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        hexDigit(text[i + 2]) >= 0 && hexDigit(text[i + 3]) >= 0) {
      // For "\x82" this is 8 * 16 + 2 = 130, stored as a single byte.
      result += static_cast<char>(hexDigit(text[i + 2]) * 16 + hexDigit(text[i + 3]));
      // With the loop's own step this passes the four characters of the escape, and the decoded
      // byte is not scanned again.
      i += 3;
    } else {
      result += text[i];
    }
  }
  return result;
}

ParsedLine parseLine(std::string_view line) {
  ParsedLine parsed;
  const std::string_view content = trimmed(line);
  if (content.empty() || content.front() == '#') {
    parsed.blank = true;
    return parsed;
  }
  // The untrimmed line is passed on because blanks at the end belong to the text of print and
  // println; content serves only the blank test and the problem message.
  parsed.step = operation(line);
  if (!parsed.step) parsed.problem = std::string(content);
  return parsed;
}

}  // namespace vanto::sketch
