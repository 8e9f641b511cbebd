// A run ended by the session between two keys: what is kept at each stage,
// byte for byte as Y at the save prompt keeps it, and the locks put back.
#include "flow/session_end.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "flow/save_file.h"
#include "play_fixture.h"
#include "puzzle/builtin_puzzle.h"

namespace vanto {
namespace {

using testing::characterKey;
using testing::letterKey;
using testing::namedKey;
using testing::ScriptedKeys;

class MemoryStore : public SaveStore {
 public:
  std::optional<std::string> bytes;
  int stores = 0;
  IoResult failWith;  // error 0: stores succeed

  IoResult load(std::string& out) override {
    if (!bytes) return {kFileNotFound, "nothing stored"};
    out = *bytes;
    return {};
  }
  IoResult store(std::string_view in) override {
    ++stores;
    if (!failWith.ok()) return failWith;
    bytes = std::string(in);
    return {};
  }
  std::string where() const override { return "the test's store"; }
};

struct StoppedRun {
  Console console;
  Program program{console, builtInPuzzle(), puzzle14::kLook};
  ScriptedKeys keys;
  MemoryStore store;
  bool stopped = false;

  StoppedRun(std::optional<std::string> stored, const std::vector<KeyPress>& presses) {
    store.bytes = std::move(stored);
    console.saves = &store;
    console.keyboard.connect(&keys);
    console.keyboard.writeKeyboardFlags(kNumLockFlag);  // the game turns it off and Caps Lock on
    for (const KeyPress& press : presses) keys.add(press);
    try {
      runProgram(program);
    } catch (const RunStopped&) {
      stopped = true;
    }
  }
};

const KeyPress kSpace = namedKey(Key::space);
const KeyPress kEsc = namedKey(Key::escape);
const KeyPress kRight = namedKey(Key::right);

// Keys in short: "_" Space, ">" Right, "!" Esc, anything else that character.
std::vector<KeyPress> keys(std::string_view text) {
  std::vector<KeyPress> presses;
  for (const char c : text) {
    switch (c) {
      case '_': presses.push_back(kSpace); break;
      case '>': presses.push_back(kRight); break;
      case '!': presses.push_back(kEsc); break;
      default: presses.push_back(c >= 'a' && c <= 'z' ? letterKey(c) : characterKey(c));
    }
  }
  return presses;
}

std::string savedGame(std::string_view letters) {
  std::string line(125, kEmptySquareByte);
  line.replace(0, letters.size(), letters);
  return line + "\r\n 5 \r\n";
}

TEST(SessionEnd, EachStageKeepsWhatYWouldOrNothing) {
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    const char* presses;  // the run stops when they are used up
    RunPhase phase;
    const char* thenY;  // the keys that reach the same game and save it with Y; "": nothing saved
  };
  const std::string mama = savedGame("MAMA");
  // clang-format off
  const std::vector<Case> cases = {
      {"title",               std::nullopt, "",               RunPhase::title,      ""},
      {"continue prompt",     mama,         "_",              RunPhase::savedGame,  ""},
      {"play",                std::nullopt, "_m>a",           RunPhase::play,       "_m>a!y"},
      {"play after continue", mama,         "_c>x",           RunPhase::play,       "_c>x!y"},
      {"solution view",       std::nullopt, "_k\\",           RunPhase::play,       "_k!y"},
      {"save prompt",         std::nullopt, "_k>!",           RunPhase::savePrompt, "_k>!y"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoppedRun run(c.stored, keys(c.presses));
    ASSERT_TRUE(run.stopped);
    EXPECT_EQ(run.program.phase, c.phase);

    const SessionEnd end = endWithSession(run.program);
    EXPECT_EQ(run.console.keyboard.readKeyboardFlags(), kNumLockFlag) << "the locks are put back";
    if (*c.thenY == '\0') {
      EXPECT_FALSE(end.saveTried);
      EXPECT_EQ(run.store.stores, 0);
      EXPECT_EQ(run.store.bytes, c.stored);
      continue;
    }
    StoppedRun withY(c.stored, keys(c.thenY));
    ASSERT_FALSE(withY.stopped);
    ASSERT_TRUE(withY.store.bytes.has_value());
    EXPECT_TRUE(end.saved);
    EXPECT_EQ(end.where, "the test's store");
    EXPECT_EQ(run.store.bytes, withY.store.bytes);
  }
}

TEST(SessionEnd, TheClosingNoticeKeepsTheFileAndTheLocksAsTheyAre) {
  StoppedRun run(std::nullopt, keys("_k!n"));
  ASSERT_FALSE(run.stopped);
  EXPECT_EQ(run.program.phase, RunPhase::closingNotice);
  const SessionEnd end = endWithSession(run.program);
  EXPECT_FALSE(end.saveTried);
  EXPECT_FALSE(run.store.bytes.has_value());
  EXPECT_EQ(run.console.keyboard.readKeyboardFlags(), kNumLockFlag);  // put back once, by the notice
}

// The rule itself, phase by phase, on a program that never ran: nothing on
// the screen or in the tables is looked at.
TEST(SessionEnd, WhatIsKeptFollowsTheRecordedPhaseAlone) {
  struct Case {
    RunPhase phase;
    bool saves;
    bool putsLocksBack;
  };
  // clang-format off
  const Case cases[] = {
      {RunPhase::title,         false, true},
      {RunPhase::setUp,         false, true},
      {RunPhase::savedGame,     false, true},
      {RunPhase::play,          true,  true},
      {RunPhase::savePrompt,    true,  true},
      {RunPhase::closingNotice, false, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE("phase " + std::to_string(static_cast<int>(c.phase)));
    Console console;
    MemoryStore store;
    console.saves = &store;
    Program program(console, builtInPuzzle(), puzzle14::kLook);
    program.phase = c.phase;
    program.run.numLockCleared = true;  // as if the run had turned Num Lock off
    const SessionEnd end = endWithSession(program);
    EXPECT_EQ(end.saveTried, c.saves);
    EXPECT_EQ(store.stores, c.saves ? 1 : 0);
    EXPECT_EQ(console.keyboard.readKeyboardFlags() & kNumLockFlag, c.putsLocksBack ? kNumLockFlag : 0);
  }
}

TEST(SessionEnd, AFailedSaveSaysWhy) {
  StoppedRun run(std::nullopt, keys("_k"));
  run.store.failWith = {kBadFileName, "No space left on device"};
  const SessionEnd end = endWithSession(run.program);
  EXPECT_TRUE(end.saveTried);
  EXPECT_FALSE(end.saved);
  EXPECT_EQ(end.reason, "No space left on device");
  EXPECT_EQ(run.console.keyboard.readKeyboardFlags(), kNumLockFlag);
}

}  // namespace
}  // namespace vanto
