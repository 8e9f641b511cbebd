// Fuzz target for the two parsers of what a user types: the command line (the
// input split at NUL bytes into arguments) and the key script (the input as
// text). A command line is an action with the values its options took, or a
// usage error with a message; a key script is every token's key in order, or
// the first token that names no key and nothing else.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "hosts/headless/key_script.h"
#include "hosts/program/command_line.h"

namespace vanto::fuzz {
namespace {

bool sameKey(const ScriptKey& a, const ScriptKey& b) {
  const KeyPress& p = a.press;
  const KeyPress& q = b.press;
  return a.idle == b.idle && p.key == q.key && p.character == q.character && p.code == q.code && p.shift == q.shift &&
         p.ctrl == q.ctrl && p.alt == q.alt;
}

// A value an option took: never empty, never another option.
void requireOptionValue(const std::string& value, const std::vector<std::string_view>& args, const char* option) {
  if (value.empty()) return;
  require(!value.starts_with("--"), std::string(option) + " took an option as its value");
  bool given = false;
  for (std::size_t i = 1; i < args.size() && !given; ++i) given = args[i - 1] == option && args[i] == value;
  require(given, std::string(option) + " took a value that does not follow it");
}

void checkCommandLine(std::string_view input) {
  std::vector<std::string_view> args;
  for (std::size_t start = 0; start <= input.size() && args.size() < 16;) {
    const std::size_t end = std::min(input.find('\0', start), input.size());
    args.push_back(input.substr(start, end - start));
    start = end + 1;
  }
  const CommandLine line = parseCommandLine(args);
  using Action = CommandLine::Action;
  require((line.action == Action::usageError) == !line.error.empty(), "a usage error without a message, or back");
  // Help and version stop the reading where they stand, whatever came before.
  if (line.action == Action::usageError || line.action == Action::help || line.action == Action::version) return;
  require(line.scale >= 0 && line.scale <= kLargestScale, "scale out of range");
  if (line.scale != 0) require(line.action == Action::window, "a scale for a run without a window");
  const bool headlessValues = !line.keysPath.empty() || !line.screenshotPath.empty() || !line.reportPath.empty() ||
                              line.numLock || line.capsLock;
  if (headlessValues) require(line.action == Action::headless, "options of --headless for another action");
  require((line.action == Action::exportFile) == !line.exportPath.empty(),
          "--export without its file, or a file without --export");
  requireOptionValue(line.keysPath, args, "--keys");
  requireOptionValue(line.screenshotPath, args, "--screenshot");
  requireOptionValue(line.reportPath, args, "--report");
  requireOptionValue(line.exportPath, args, "--export");
  requireOptionValue(line.saveDir, args, "--save-dir");
  if (!line.saveDir.empty()) require(line.action != Action::exportFile, "--save-dir taken with --export");
}

bool isWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

void checkKeyScript(std::string_view text) {
  std::vector<std::string_view> tokens;
  for (std::size_t i = 0; i < text.size();) {
    while (i < text.size() && isWhitespace(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !isWhitespace(text[i])) ++i;
    if (i > start) tokens.push_back(text.substr(start, i - start));
  }
  const KeyScript script = parseKeyScript(text);
  require(script.ok() == script.unknownToken.empty(), "ok() disagrees with the unknown token");
  std::size_t parsed = 0;
  for (; parsed < tokens.size(); ++parsed) {
    const std::optional<ScriptKey> key = parseKeyToken(tokens[parsed]);
    if (!key) break;
    if (script.ok()) require(sameKey(*key, script.keys[parsed]), "a token's key differs inside a script");
    if (key->idle) continue;
    const KeyPress& press = key->press;
    if (press.key == Key::letter) require(press.character >= 'a' && press.character <= 'z', "letter key not a..z");
    if (press.key == Key::altCode) require(press.code >= 1 && press.code <= 255, "Alt code out of 1..255");
  }
  if (parsed == tokens.size()) {
    require(script.ok() && script.keys.size() == tokens.size(), "a script of known tokens refused or cut short");
  } else {
    // A token is kept for telling up to a length no key's name comes near.
    require(!script.ok() && script.unknownToken == tokens[parsed].substr(0, KeyTokenReader::kLongestTokenKept) &&
                script.keys.empty(),
            "the first unknown token is not the one reported");
  }
}

}  // namespace
}  // namespace vanto::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  vanto::fuzz::checkCommandLine(input);
  vanto::fuzz::checkKeyScript(input);
  return 0;
}
