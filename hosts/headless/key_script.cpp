// The key-script tokens and the presses they stand for.
#include "hosts/headless/key_script.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace vanto {

namespace {

// A name the script may use and the key it stands for. Names are stored in lower case, since
// sameName lowers only the token's side.
struct NamedKey {
  std::string_view name;
  Key key;
};

// clang-format off
constexpr std::array<NamedKey, 39> kNamedKeys = {{
    {"space", Key::space},     {"esc", Key::escape},        {"enter", Key::enter},
    {"tab", Key::tab},         {"backspace", Key::backspace},
    {"up", Key::up},           {"down", Key::down},         {"left", Key::left},
    {"right", Key::right},     {"home", Key::home},         {"end", Key::end},
    {"pgup", Key::pageUp},     {"pgdn", Key::pageDown},     {"ins", Key::insert},
    {"del", Key::del},
    {"f1", Key::f1},           {"f2", Key::f2},             {"f3", Key::f3},
    {"f4", Key::f4},           {"f5", Key::f5},             {"f6", Key::f6},
    {"f7", Key::f7},           {"f8", Key::f8},             {"f9", Key::f9},
    {"f10", Key::f10},         {"f11", Key::f11},           {"f12", Key::f12},
    {"kp0", Key::keypad0},     {"kp1", Key::keypad1},       {"kp2", Key::keypad2},
    {"kp3", Key::keypad3},     {"kp4", Key::keypad4},       {"kp5", Key::keypad5},
    {"kp6", Key::keypad6},     {"kp7", Key::keypad7},       {"kp8", Key::keypad8},
    {"kp9", Key::keypad9},
    {"numlock", Key::numLock}, {"capslock", Key::capsLock},
}};
// clang-format on

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Matches without regard to case, so "PgUp" and "PGUP" both find "pgup"; a capital in name itself
// would match no token.
bool sameName(std::string_view token, std::string_view name) {
  if (token.size() != name.size()) return false;
  for (std::size_t i = 0; i < token.size(); ++i)
    if (lower(token[i]) != name[i]) return false;
  return true;
}

bool isWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Alt+N with N = 1..255 typed on the keypad, or Alt with a letter key.
std::optional<ScriptKey> altKey(std::string_view rest) {
  // One letter is tried before the number, so "Alt+X" and "Alt+x" both give the letter 'x' with
  // Alt, while "Alt+5" falls through to code 5.
  if (rest.size() == 1 && lower(rest[0]) >= 'a' && lower(rest[0]) <= 'z')
    return ScriptKey{false, {.key = Key::letter, .character = lower(rest[0]), .alt = true}};
  if (rest.empty() || rest.size() > 3) return std::nullopt;
  int code = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), code);
  // from_chars stops at the first character that is no digit, so "12x" reads as 12 with end short
  // of the token's end and is refused here. "-5" is read whole but fails the range, as do "0" and
  // "256"; "007" passes as 7.
  if (error != std::errc{} || end != rest.data() + rest.size() || code < 1 || code > 255) return std::nullopt;
  return ScriptKey{false, {.key = Key::altCode, .code = code}};
}

// Shift with a named key ("Shift+F2", "Shift+Tab"), Ctrl with a letter
// ("Ctrl+Z").
std::optional<ScriptKey> shiftKey(std::string_view rest) {
  // Only named keys are looked up: "Shift+a" gives nothing, as that press is written "A".
  for (const NamedKey& named : kNamedKeys) {
    if (sameName(rest, named.name)) return ScriptKey{false, {.key = named.key, .shift = true}};
  }
  return std::nullopt;
}

std::optional<ScriptKey> ctrlKey(std::string_view rest) {
  if (rest.size() != 1 || lower(rest[0]) < 'a' || lower(rest[0]) > 'z') return std::nullopt;
  return ScriptKey{false, {.key = Key::letter, .character = lower(rest[0]), .ctrl = true}};
}

}  // namespace

// Single characters are settled first, so a one-byte token never reaches the names; then come
// "idle", the prefixes and the plain names. The first form that fits decides: "Alt+F1" goes to
// altKey, which refuses it, and is not tried again as a name.
std::optional<ScriptKey> parseKeyToken(std::string_view token) {
  if (token.size() == 1) {
    const char c = token[0];
    if (c < '!' || c > '~') return std::nullopt;
    if (c >= 'a' && c <= 'z') return ScriptKey{false, {.key = Key::letter, .character = c}};
    // The character stays lower case and Shift tells the capital: "Q" becomes 'q' with shift set.
    if (c >= 'A' && c <= 'Z') return ScriptKey{false, {.key = Key::letter, .character = lower(c), .shift = true}};
    return ScriptKey{false, {.key = Key::character, .character = c}};
  }
  if (sameName(token, "idle")) return ScriptKey{true, {}};
  // The size test leaves a bare "alt+" to the name lookup, which refuses it; the helpers get at
  // least one character after the prefix.
  if (token.size() > 4 && sameName(token.substr(0, 4), "alt+")) return altKey(token.substr(4));
  if (token.size() > 6 && sameName(token.substr(0, 6), "shift+")) return shiftKey(token.substr(6));
  if (token.size() > 5 && sameName(token.substr(0, 5), "ctrl+")) return ctrlKey(token.substr(5));
  for (const NamedKey& named : kNamedKeys) {
    if (sameName(token, named.name)) return ScriptKey{false, {.key = named.key}};
  }
  return std::nullopt;
}

// Hands over the whole text as one piece, then an empty one, which tells the reader that the text
// has ended.
IoResult StringScriptText::read(std::string_view& piece) {
  piece = given_ ? std::string_view() : text_;
  given_ = true;
  return {};
}

bool StringScriptText::restart() {
  given_ = false;
  return true;
}

// Gathers one token, which may be spread over several pieces: "Shi" followed by "ft+F2" is joined
// in token_ before it is parsed. A new piece is read only when the last is used up, so piece_ need
// not outlive the next read.
std::optional<ScriptKey> KeyTokenReader::next() {
  if (stopped_) return std::nullopt;
  token_.clear();
  std::size_t length = 0;  // the whole token's, also beyond what is kept
  for (;;) {
    if (piece_.empty()) {
      failure_ = text_.read(piece_);
      if (!failure_.ok() || piece_.empty()) break;
    }
    if (isWhitespace(piece_.front())) {
      // The whitespace that ends a token stays in piece_, and the next call skips it.
      if (length > 0) break;
      piece_.remove_prefix(1);
      continue;
    }
    std::size_t run = 0;
    while (run < piece_.size() && !isWhitespace(piece_[run])) ++run;
    // token_ never grows past kLongestTokenKept, so the subtraction cannot wrap. A token of 70
    // bytes leaves 64 in token_ and 70 in length.
    token_.append(piece_.substr(0, std::min(run, kLongestTokenKept - token_.size())));
    length += run;
    piece_.remove_prefix(run);
  }
  std::optional<ScriptKey> key;
  // After a failed read, a token gathered so far is dropped, since its end may not have arrived;
  // failure_ alone then tells the fault.
  if (failure_.ok() && length > 0) {
    key = length == token_.size() ? parseKeyToken(token_) : std::nullopt;
    if (!key) unknownToken_ = token_;
  }
  // The end of the text stops the reader as a fault does, so later calls return nothing without
  // reading again.
  stopped_ = !key;
  return key;
}

std::optional<ScriptKey> KeyList::next() {
  if (next_ >= keys_.size()) return std::nullopt;
  return keys_[next_++];
}

KeyScript parseKeyScript(std::string_view text) {
  StringScriptText whole(text);
  KeyTokenReader reader(whole);
  KeyScript script;
  while (std::optional<ScriptKey> key = reader.next()) script.keys.push_back(*key);
  // A fault leaves no keys at all, so a caller cannot run the part before it by mistake.
  if (reader.failed()) {
    script.unknownToken = reader.unknownToken();
    script.keys.clear();
  }
  return script;
}

}  // namespace vanto
