// The tools through the headless host, as a script of keys uses them: the
// report tells a grid solved by Shift+F4 with its revealed squares, and the
// timer counts the idle tokens of play but none while the help is shown; the
// new tokens Shift+F1..Shift+F12 and Ctrl+ with a letter are keys.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "hosts/headless/headless_host.h"
#include "hosts/headless/key_script.h"
#include "support/scratch_folder.h"

namespace vanto {
namespace {

nlohmann::json reportOf(const std::string& keys) {
  testing::ScratchFolder folder{"vanto14-tools-script"};
  HeadlessOptions options;
  options.keysScript = keys;
  options.reportPath = (folder.path() / "report.json").string();
  EXPECT_EQ(runHeadless(options), 0);
  std::ifstream in(options.reportPath);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

TEST(ToolScripts, RevealingTheGridSolvesItAndTheReportCountsTheReveals) {
  const nlohmann::json report = reportOf("Space m Right a Shift+F4 idle");
  EXPECT_EQ(report["solved"], true);
  EXPECT_EQ(report["revealed"], 123);  // M and A were typed right
}

TEST(ToolScripts, TheTimerCountsIdlePlayAndStopsInTheHelp) {
  EXPECT_EQ(reportOf("Space idle idle idle")["seconds"], 0.3);
  EXPECT_EQ(reportOf("Space idle idle F1 idle idle idle idle Esc idle")["seconds"], 0.3);
  // Solved, the clock stands still.
  EXPECT_EQ(reportOf("Space idle Shift+F4 idle idle")["seconds"], 0.1);
}

TEST(ToolScripts, ShiftAndCtrlTokensAreKeys) {
  for (int k = 1; k <= 12; ++k) {
    const std::optional<ScriptKey> key = parseKeyToken("Shift+F" + std::to_string(k));
    ASSERT_TRUE(key) << k;
    EXPECT_TRUE(key->press.shift);
    EXPECT_EQ(static_cast<int>(key->press.key), static_cast<int>(Key::f1) + k - 1);
  }
  const std::optional<ScriptKey> undo = parseKeyToken("ctrl+z");
  ASSERT_TRUE(undo);
  EXPECT_TRUE(undo->press.ctrl);
  EXPECT_EQ(undo->press.character, 'z');
  EXPECT_TRUE(parseKeyToken("Shift+Tab"));
  for (const char* unknown : {"Shift+", "Shift+x", "Ctrl+", "Ctrl+F1", "Ctrl+zz"})
    EXPECT_FALSE(parseKeyToken(unknown)) << unknown;
}

}  // namespace
}  // namespace vanto
