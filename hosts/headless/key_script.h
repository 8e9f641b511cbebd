// Key scripts of the headless host: whitespace-separated tokens, one key press
// each, such as "a", "Esc", "KP8", "Alt+130", "Shift+F2", "Ctrl+Z" or "idle"
// (one poll that finds no key). Named keys are case-insensitive; a single printable character is the
// key that types it, "A".."Z" being the letter keys with Shift. A script is
// read piece by piece as its keys are asked for, so a run's memory does not
// grow with the script's length.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "platform/keyboard.h"

namespace vanto {

struct ScriptKey {
  bool idle = false;  // no press: one poll finds no key, a wait passes over it
  KeyPress press;
};

std::optional<ScriptKey> parseKeyToken(std::string_view token);

// A script's text as it comes: a file, a stream, or text at hand.
class ScriptText {
 public:
  virtual ~ScriptText() = default;
  // The next piece, empty at the end. A failure (the text cannot be read,
  // is not text, or is too long) ends the text; its reason says why.
  virtual IoResult read(std::string_view& piece) = 0;
  // Starts the text over; false for a stream, which is read only once.
  virtual bool restart() = 0;
};

class StringScriptText : public ScriptText {
 public:
  explicit StringScriptText(std::string_view text) : text_(text) {}
  IoResult read(std::string_view& piece) override;
  bool restart() override;

 private:
  std::string_view text_;
  bool given_ = false;
};

// The keys of a script one at a time.
class ScriptKeys {
 public:
  virtual ~ScriptKeys() = default;
  // The next key; nothing once the script is used up or has stopped at a
  // fault.
  virtual std::optional<ScriptKey> next() = 0;
};

// Reads the tokens of a script's text as they are asked for. It stops at the
// first token that names no key or at a failed read, and tells which.
class KeyTokenReader : public ScriptKeys {
 public:
  // Longest token kept for telling; no key's name comes near it.
  static constexpr std::size_t kLongestTokenKept = 64;

  explicit KeyTokenReader(ScriptText& text) : text_(text) {}
  std::optional<ScriptKey> next() override;

  bool failed() const { return !unknownToken_.empty() || !failure_.ok(); }
  // The first token that names no key (at most kLongestTokenKept bytes of it).
  const std::string& unknownToken() const { return unknownToken_; }
  // Why the text could not be read to its end.
  const IoResult& failure() const { return failure_; }

 private:
  ScriptText& text_;
  std::string_view piece_;  // what is left of the piece being read
  std::string token_;
  std::string unknownToken_;
  IoResult failure_;
  bool stopped_ = false;
};

// Keys parsed before the run (tests, tools).
class KeyList : public ScriptKeys {
 public:
  explicit KeyList(std::vector<ScriptKey> keys) : keys_(std::move(keys)) {}
  std::optional<ScriptKey> next() override;

 private:
  std::vector<ScriptKey> keys_;
  std::size_t next_ = 0;
};

// A whole script's keys at once, for text at hand.
struct KeyScript {
  std::vector<ScriptKey> keys;
  std::string unknownToken;  // the first token that names no key; empty if none
  bool ok() const { return unknownToken.empty(); }
};
KeyScript parseKeyScript(std::string_view text);

}  // namespace vanto
