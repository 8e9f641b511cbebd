// Whole headless runs: the report and screenshot they leave, how a run ends,
// the lock flags, and the exit codes of the command line around them.
#include "hosts/headless/headless_host.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "hosts/report/report.h"
#include "hosts/screenshots/screenshot.h"

namespace vanto {
namespace {

namespace fs = std::filesystem;

class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() / ("vanto14-headless-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~HeadlessTest() override { fs::remove_all(dir); }

  int run(const std::string& keys, bool numLock = false, bool capsLock = false) {
    HeadlessOptions options;
    options.keysScript = keys;
    options.screenshotPath = (dir / "shot.png").string();
    options.reportPath = (dir / "report.json").string();
    options.numLock = numLock;
    options.capsLock = capsLock;
    return runHeadless(options);
  }
  nlohmann::json report() const {
    std::ifstream in(dir / "report.json");
    return nlohmann::json::parse(in);
  }
  IndexedImage screenshot() const {
    IndexedImage image;
    const IoResult read = readIndexedPng((dir / "shot.png").string(), image);
    EXPECT_TRUE(read.ok()) << read.reason;
    return image;
  }

  fs::path dir;
};

TEST_F(HeadlessTest, KeysUsedUpOnTheTitleStopTheRun) {
  EXPECT_EQ(run("idle idle"), 0);
  const nlohmann::json json = report();
  EXPECT_EQ(json["ended"], "keys-used-up");
  EXPECT_EQ(json["exit_code"], 0);
  EXPECT_EQ(json["keyboard_flags"], 0);
  EXPECT_EQ(json["display_mode"], "graphics");
  ASSERT_TRUE(json["text_cursor"].is_array());
  EXPECT_EQ(json["text_cursor"].size(), 2u);
  const IndexedImage image = screenshot();
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 480);
}

TEST_F(HeadlessTest, EscOnTheTitleEndsTheProgramInTextMode) {
  EXPECT_EQ(run("Esc"), 0);
  const nlohmann::json json = report();
  EXPECT_EQ(json["ended"], "program-end");
  EXPECT_EQ(json["exit_code"], 0);
  EXPECT_EQ(json["display_mode"], "text");
  const IndexedImage image = screenshot();
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 400);
}

TEST_F(HeadlessTest, LockOptionsAndLockTokensSetTheFlags) {
  struct Case {
    const char* keys;
    bool numLock, capsLock;
    int flags;
  };
  for (const Case& c :
       {Case{"idle", true, false, 0x20}, Case{"idle", false, true, 0x40}, Case{"idle", true, true, 0x60},
        Case{"NumLock", false, true, 0x60}, Case{"CapsLock NumLock NumLock", false, true, 0x00}}) {
    EXPECT_EQ(run(c.keys, c.numLock, c.capsLock), 0);
    EXPECT_EQ(report()["keyboard_flags"], c.flags) << c.keys;
  }
}

TEST_F(HeadlessTest, UnknownTokenRunsNothing) {
  EXPECT_EQ(run("a Bogus Esc"), 2);
  EXPECT_FALSE(fs::exists(dir / "report.json"));
  EXPECT_FALSE(fs::exists(dir / "shot.png"));
}

TEST_F(HeadlessTest, UnwritableReportFailsTheRun) {
  HeadlessOptions options;
  options.reportPath = (dir / "missing" / "report.json").string();
  EXPECT_EQ(runHeadless(options), 1);
}

TEST(ReportTest, HoldsExactlyTheFiveFields) {
  const RunReport report{RunEnd::keysUsedUp, 0, 0x40, DisplayMode::text, 24, 81};
  const nlohmann::json json = nlohmann::json::parse(reportJson(report));
  EXPECT_EQ(json, nlohmann::json::parse(R"({"ended": "keys-used-up", "exit_code": 0, "keyboard_flags": 64,
                                            "display_mode": "text", "text_cursor": [24, 81]})"));
}

// The program itself, as other tools run it.
class ProgramTest : public HeadlessTest {
 protected:
  void SetUp() override {
    if (!fs::exists(program)) GTEST_SKIP() << program << " is not built";
  }
  int exitCodeOf(const std::string& arguments) {
    const std::string command =
        program.string() + " " + arguments + " >" + (dir / "out").string() + " 2>" + (dir / "err").string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string file(const char* name) const {
    std::ifstream in(dir / name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path program = fs::path(VANTO14_BINARY_DIR) / "hosts" / "vanto14";
};

TEST_F(ProgramTest, HeadlessRunWritesItsFiles) {
  std::ofstream(dir / "keys.txt") << "Esc\n";
  const std::string d = dir.string();
  EXPECT_EQ(exitCodeOf("--headless --keys " + d + "/keys.txt --report " + d + "/r.json --screenshot " + d +
                       "/s.png --num-lock"),
            0);
  std::ifstream in(dir / "r.json");
  const nlohmann::json json = nlohmann::json::parse(in);
  EXPECT_EQ(json["ended"], "program-end");
  EXPECT_TRUE(fs::exists(dir / "s.png"));
  EXPECT_EQ(file("out"), "");  // nothing is printed unless asked
}

TEST_F(ProgramTest, ExitCodesOfTheCommandLine) {
  std::ofstream(dir / "bad.txt") << "a Nonsense\n";
  const std::string d = dir.string();
  EXPECT_EQ(exitCodeOf("--frobnicate"), 2);
  EXPECT_NE(file("err").find("--frobnicate"), std::string::npos);
  EXPECT_EQ(exitCodeOf("--num-lock"), 2);
  EXPECT_EQ(exitCodeOf("--headless --keys " + d + "/bad.txt"), 2);
  EXPECT_NE(file("err").find("Nonsense"), std::string::npos);
  EXPECT_EQ(exitCodeOf("--headless --keys " + d + "/absent.txt"), 2);
  EXPECT_EQ(exitCodeOf("--help"), 0);
  EXPECT_NE(file("out").find("--headless"), std::string::npos);
  EXPECT_EQ(exitCodeOf("--version"), 0);
  EXPECT_NE(file("out").find("vanto14 "), std::string::npos);
}

}  // namespace
}  // namespace vanto
