// Puzzle #14's saved game with the tools: vanto14.sav keeps its exact bytes
// and vanto14.tools beside it holds the rest; a game without tools writes no
// such file and takes an earlier one away; a tools file that is damaged or
// belongs to another game is left out and told in one line; the listing
// shows the time played.
#include "hosts/files/classic_save_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "flow/tool_save.h"
#include "hosts/headless/headless_host.h"
#include "hosts/series/series.h"
#include "support/scratch_folder.h"

namespace vanto {
namespace {

namespace fs = std::filesystem;

class ClassicSave : public ::testing::Test {
 protected:
  testing::ScratchFolder folder_{"vanto14-classic-save"};

  static std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // A headless run in the folder; its report.
  static nlohmann::json run(const std::string& keys) {
    HeadlessOptions options;
    options.keysScript = keys;
    options.reportPath = "report.json";
    EXPECT_EQ(runHeadless(options), 0) << keys;
    std::ifstream in("report.json");
    return nlohmann::json::parse(in);
  }
};

TEST_F(ClassicSave, TheSavedGameKeepsItsBytesAndTheToolsGoBesideIt) {
  run("Space c Right x Right m Esc y");
  const std::string plain = bytesOf("vanto14.sav");
  EXPECT_FALSE(fs::exists("vanto14.tools"));
  fs::remove("vanto14.sav");

  // The same letters with a check and time played.
  run("Space c Right x Right m F4 idle idle idle idle idle idle idle idle idle idle idle idle Esc y");
  EXPECT_EQ(bytesOf("vanto14.sav"), plain);
  const std::string tools = bytesOf("vanto14.tools");
  EXPECT_TRUE(tools.starts_with("vanto14 tools 1\ngame: " + fnvText(plain) + "\ntime: 12\n")) << tools;

  // Continued, the marks and the time come back: the report counts on.
  EXPECT_EQ(run("Space c idle idle")["seconds"], 1.4);
  EXPECT_NE(seriesListing("").find("Puzzle #14  May 15, 1995    3 of 125 squares, 0:01\n"), std::string::npos)
      << seriesListing("");

  // Saved again without a tool or time (renewed), the tools file goes.
  run("Space r m Esc y");
  EXPECT_FALSE(fs::exists("vanto14.tools"));
  EXPECT_EQ(bytesOf("vanto14.sav"), "M" + std::string(124, '\xff') + "\r\n 1 \r\n");
}

// A tools file that does not belong to the saved game beside it, or is
// damaged, is left out with one line; the letters are read as always.
TEST_F(ClassicSave, AForeignOrDamagedToolsFileIsLeftOutAndTold) {
  run("Space c F4 Esc y");
  const std::string sav = bytesOf("vanto14.sav");
  const std::string tools = bytesOf("vanto14.tools");
  ClassicSaveStore store;
  std::string bytes;
  ASSERT_TRUE(store.load(bytes).ok());
  EXPECT_EQ(bytes, sav + tools);

  std::string flipped = tools;
  flipped[40] = static_cast<char>(flipped[40] ^ 4);
  std::string otherGame = sav;
  otherGame[0] = 'D';
  const struct {
    std::string sav, tools, why;
  } kCases[] = {
      {otherGame, tools, "it belongs to another saved game"},
      {sav, flipped, "its check does not match"},
      {sav, tools.substr(0, tools.size() - 5), "it is cut short"},
      {sav, "", "its first line is not that of the tools' marks"},
  };
  for (const auto& [savBytes, toolsBytes, why] : kCases) {
    write("vanto14.sav", savBytes);
    write("vanto14.tools", toolsBytes);
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(store.load(bytes).ok()) << why;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "vanto14: the saved game in vanto14.sav is read without the tools' marks and time in vanto14.tools (" +
                  why + ")\n");
    EXPECT_EQ(bytes, savBytes);
    EXPECT_EQ(bytesOf("vanto14.tools"), toolsBytes);  // left where it is
  }
  // A listing reads the same files and says nothing.
  ClassicSaveStore listing("vanto14.sav", DamagedSaves::leave);
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(listing.load(bytes).ok());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(ClassicSave, TheToolsFileIsNamedBesideTheSavedGame) {
  EXPECT_EQ(toolsPathFor("vanto14.sav"), "vanto14.tools");
  EXPECT_EQ(toolsPathFor("/home/a/.local/share/vanto14/vanto14.sav"), "/home/a/.local/share/vanto14/vanto14.tools");
  EXPECT_EQ(toolsPathFor("game"), "game.tools");
}

}  // namespace
}  // namespace vanto
