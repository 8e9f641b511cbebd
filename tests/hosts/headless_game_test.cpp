// Whole games through the headless host: title, play, save prompt, closing
// screen and back in again, and the lock flags each way out leaves behind.
#include "hosts/headless/headless_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "hosts/screenshots/screenshot.h"
#include "support/scratch_folder.h"

namespace vanto {
namespace {

namespace fs = std::filesystem;

// Runs in a folder of its own: the game keeps vanto14.sav in the current one.
class HeadlessGame : public ::testing::Test {
 protected:
  testing::ScratchFolder folder_{"vanto14-headless-game"};
  const fs::path& dir_ = folder_.path();

  nlohmann::json run(const std::string& keys, bool numLock = false, bool capsLock = false,
                     const std::string& shot = "shot.png") {
    HeadlessOptions options;
    options.keysScript = keys;
    options.screenshotPath = (dir_ / shot).string();
    options.reportPath = (dir_ / "report.json").string();
    options.numLock = numLock;
    options.capsLock = capsLock;
    EXPECT_EQ(runHeadless(options), 0) << keys;
    std::ifstream in(dir_ / "report.json");
    return nlohmann::json::parse(in);
  }
  IndexedImage shot(const std::string& name) const {
    IndexedImage image;
    EXPECT_TRUE(readIndexedPng((dir_ / name).string(), image).ok());
    return image;
  }
  static std::string saved() {
    std::ifstream in("vanto14.sav", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(HeadlessGame, AGameIsSavedAndContinuedOnTheSameSquares) {
  // Letters on squares 1, 2 and 11, the cursor left on square 11.
  const nlohmann::json first = run("Space c Right a Down t idle", false, false, "before.png");
  EXPECT_EQ(first["ended"], "keys-used-up");
  const nlohmann::json ended = run("Space c Right a Down t Esc y");
  EXPECT_EQ(ended["ended"], "program-end");
  EXPECT_EQ(ended["display_mode"], "text");
  EXPECT_EQ(ended["text_cursor"], nlohmann::json::array({24, 1}));

  std::string expected(125, char(255));
  expected[0] = 'C';
  expected[1] = 'A';
  expected[10] = 'T';
  EXPECT_EQ(saved(), expected + "\r\n 11 \r\n");

  // Continue: the letters, mark and clue lines of the first run, on the same screen.
  run("Space c idle", false, false, "after.png");
  EXPECT_EQ(shot("after.png").pixels, shot("before.png").pixels);
}

TEST_F(HeadlessGame, TheFlagsByteAtExitForEveryStartOfTheLocks) {
  struct Case {
    const char* keys;
    bool numLock, capsLock;
    int flagsAtExit;
  };
  const Case cases[] = {
      {"Space Esc n", false, false, 0x00},
      {"Space Esc n", true, false, 0x20},
      {"Space Esc n", false, true, 0x40},
      {"Space Esc n", true, true, 0x60},
      {"Space NumLock Esc n", true, false, 0x00},    // Num Lock turned on again in play: the flip turns it off
      {"Space CapsLock Esc n", false, false, 0x40},  // Caps Lock turned off in play: the flip turns it on
      {"Esc", true, false, 0x20},                    // the title's Esc touches nothing
      {"Esc", false, false, 0x00},
  };
  for (const Case& c : cases) {
    const nlohmann::json report = run(c.keys, c.numLock, c.capsLock);
    EXPECT_EQ(report["ended"], "program-end") << c.keys;
    EXPECT_EQ(report["keyboard_flags"], c.flagsAtExit) << c.keys << " num " << c.numLock << " caps " << c.capsLock;
  }
  EXPECT_FALSE(fs::exists("vanto14.sav"));
}

TEST_F(HeadlessGame, DuringPlayNumLockIsOffAndCapsLockOn) {
  EXPECT_EQ(run("Space idle", true, false)["keyboard_flags"], 0x40);
  // With Num Lock off, the keypad's arrows move the cursor like the cursor keys.
  run("Space KP6 KP2 a idle", true, false, "keypad.png");
  run("Space Right Down a idle", true, false, "arrows.png");
  EXPECT_EQ(shot("keypad.png").pixels, shot("arrows.png").pixels);
}

}  // namespace
}  // namespace vanto
