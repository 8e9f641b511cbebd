// Whole headless runs: the report and screenshot they leave, how a run ends,
// the lock flags, and the exit codes of the command line around them.
#include "hosts/headless/headless_host.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "hosts/headless/key_script.h"
#include "hosts/report/report.h"
#include "hosts/screenshots/screenshot.h"
#include "support/script_pieces.h"

namespace vanto {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own and makes it the current one. run() leaves shot.png and
// report.json there, and report() and screenshot() read them back, so these two are of use only
// after a run that wrote its files; a second run in the same test replaces them.
class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test programs running side by side apart, the test's name the tests
    // within one program.
    dir = fs::temp_directory_path() / ("vanto14-headless-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The runs keep their saved game here, each test's its own: two running
    // games never share one.
    fs::current_path(dir);
  }
  ~HeadlessTest() override {
    // Leave the folder before it is removed: the next fixture asks for the current path as it is
    // built, and that fails in a deleted folder.
    fs::current_path(previous);
    fs::remove_all(dir);
  }

  // Hands back the exit code unchecked, since some tests expect a run to fail.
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

  // Initialised before the constructor's body runs, so it holds the folder from before the change.
  fs::path previous = fs::current_path();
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
  // The picture's size follows the display mode: 480 rows in graphics here, 400 once the program
  // has ended in text mode.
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
  // Num Lock is 0x20 and Caps Lock 0x40, and each token flips its flag. The last case starts at
  // 0x40; CapsLock clears it, the first NumLock gives 0x20 and the second brings it back to 0x00.
  for (const Case& c :
       {Case{"idle", true, false, 0x20}, Case{"idle", false, true, 0x40}, Case{"idle", true, true, 0x60},
        Case{"NumLock", false, true, 0x60}, Case{"CapsLock NumLock NumLock", false, true, 0x00}}) {
    EXPECT_EQ(run(c.keys, c.numLock, c.capsLock), 0);
    EXPECT_EQ(report()["keyboard_flags"], c.flags) << c.keys;
  }
}

// The unknown token stands second, after a good one, yet neither file appears: a script given as a
// string is checked whole before the run starts.
TEST_F(HeadlessTest, UnknownTokenRunsNothing) {
  EXPECT_EQ(run("a Bogus Esc"), 2);
  EXPECT_FALSE(fs::exists(dir / "report.json"));
  EXPECT_FALSE(fs::exists(dir / "shot.png"));
}

// A stream is read as the run asks for keys, so a fault in it is met where
// it stands: the run ends there with exit code 2 and writes nothing.
TEST_F(HeadlessTest, AStreamEndsTheRunWhereItsFaultIsMet) {
  struct Case {
    std::string text;
    std::string failure;  // of the read after the text; empty: none
    std::string said;
    std::size_t readTo;  // the end of the piece of four bytes that holds the fault
  };
  // In pieces of four, 'Bogus' fills bytes 8 to 12 and so ends in the piece of bytes 12 to 15: 16
  // bytes are handed over out of 19. The second text is handed over whole, 4 + 3 = 7 bytes, before
  // the read that fails.
  const Case cases[] = {
      {"Space k Bogus Esc n", "", "vanto14: unknown key token 'Bogus' in the key script\n", 16},
      {"Space k", "longer than 16 MiB", "vanto14: cannot read the key script -: longer than 16 MiB\n", 7},
  };
  for (const Case& c : cases) {
    // A default IoResult stands for a plain end of the stream; otherwise the reason given here
    // must turn up in the message.
    const IoResult end = c.failure.empty() ? IoResult{} : IoResult{kBadFileNumber, c.failure};
    testing::ScriptPieces stream(c.text, 4, end);
    HeadlessOptions options;
    options.keys = &stream;
    options.keysName = "-";
    options.reportPath = (dir / "report.json").string();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runHeadless(options), 2) << c.text;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.said);
    EXPECT_FALSE(fs::exists(dir / "report.json")) << c.text;
    EXPECT_EQ(stream.handedOver(), c.readTo) << c.text;
  }
}

TEST_F(HeadlessTest, UnwritableReportFailsTheRun) {
  HeadlessOptions options;
  // The folder "missing" is never made, so the report cannot be created. That gives 1, where a bad
  // key script gives 2.
  options.reportPath = (dir / "missing" / "report.json").string();
  EXPECT_EQ(runHeadless(options), 1);
}

TEST(ReportTest, HoldsExactlyItsEightFields) {
  // The flags 0x40 come out as decimal 64, and the time is held in tenths of a second: 125 is
  // written as 12.5. Whole objects are compared, so a field too many fails as surely as one
  // missing.
  const RunReport report{RunEnd::keysUsedUp, 0, 0x40, DisplayMode::text, 24, 81, true, 125, 3};
  const nlohmann::json json = nlohmann::json::parse(reportJson(report));
  EXPECT_EQ(json, nlohmann::json::parse(R"({"ended": "keys-used-up", "exit_code": 0, "keyboard_flags": 64,
                                            "display_mode": "text", "text_cursor": [24, 81], "solved": true,
                                            "seconds": 12.5, "revealed": 3})"));
}

// The program itself, as other tools run it.
class ProgramTest : public HeadlessTest {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test's body from running.
    if (!fs::exists(program)) GTEST_SKIP() << program << " is not built";
  }
  // The command goes through the shell with its paths unquoted, so they must hold no spaces. Each
  // call overwrites out and err; read them before the next one. An end other than a normal exit
  // becomes -1, which no exit code can equal.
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
  // The unnamed stream is destroyed at the end of the statement, so the keys are on disk before
  // the program starts.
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
  // The option is accepted beside --headless in the test above; alone it is an error.
  EXPECT_EQ(exitCodeOf("--num-lock"), 2);
  EXPECT_EQ(exitCodeOf("--headless --keys " + d + "/bad.txt"), 2);
  EXPECT_NE(file("err").find("Nonsense"), std::string::npos);
  EXPECT_EQ(exitCodeOf("--headless --keys " + d + "/absent.txt"), 2);
  EXPECT_EQ(exitCodeOf("--help"), 0);
  EXPECT_NE(file("out").find("--headless"), std::string::npos);
  EXPECT_EQ(exitCodeOf("--version"), 0);
  EXPECT_NE(file("out").find("vanto14 "), std::string::npos);
}

// The program's peak memory (KiB) on a script of `keys` arrow presses after
// the title, given as a file or through a pipe to standard input.
long peakMemoryOfRun(const fs::path& program, const fs::path& folder, long keys, bool throughPipe) {
  const fs::path script = folder / ("right-" + std::to_string(keys) + ".keys");
  {
    // The inner block closes the stream, so the script is complete before the fork.
    std::ofstream out(script);
    out << "Space";
    for (long i = 0; i < keys; ++i) out << " Right";
    out << "\n";
  }
  int ends[2] = {-1, -1};
  if (throughPipe && ::pipe(ends) != 0) return -1;
  const std::string keysArgument = throughPipe ? "-" : script.string();
  const pid_t child = ::fork();
  if (child == 0) {
    // From the fork to the exec the child makes system calls only, and it leaves by _exit so that
    // the test's buffered output is not flushed twice. Code 127 makes the parent return -1.
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    // The child must drop its copy of the write end too, or it would wait forever for the end of
    // its own input.
    if (throughPipe) {
      ::dup2(ends[0], STDIN_FILENO);
      ::close(ends[0]);
      ::close(ends[1]);
    }
    ::execl(program.c_str(), program.c_str(), "--headless", "--keys", keysArgument.c_str(), nullptr);
    ::_exit(127);
  }
  if (throughPipe) {
    ::close(ends[0]);
    std::ifstream in(script, std::ios::binary);
    char buffer[65536];
    // The last block is usually short: read() then fails but gcount() is above zero. A million
    // keys make 6,000,006 bytes, 91 full blocks and one of 36,230.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
      const char* at = buffer;
      for (auto left = static_cast<std::size_t>(in.gcount()); left > 0;) {
        // A pipe may take fewer bytes than offered, so the rest is offered again from where the
        // write stopped.
        const ssize_t put = ::write(ends[1], at, left);
        if (put <= 0) break;
        at += put;
        left -= static_cast<std::size_t>(put);
      }
    }
    ::close(ends[1]);
  }
  int status = 0;
  rusage usage{};
  // wait4 reports the usage of this one child, so an earlier, larger run cannot colour the figure.
  if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss;
}

// The script is read as the run asks for keys: a million keys take no more
// memory than a thousand, within a small allowance.
TEST_F(ProgramTest, AMillionKeysTakeAboutTheMemoryOfAThousand) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's quarantine keeps freed memory: the bound is the Release build's";
#endif
  // Well below the script's own size: a million keys take about 5,860 KiB, so a program that held
  // the whole text would go over.
  constexpr long kAllowanceKiB = 2048;
  for (const bool throughPipe : {false, true}) {
    const long thousand = peakMemoryOfRun(program, dir, 1000, throughPipe);
    const long million = peakMemoryOfRun(program, dir, 1000000, throughPipe);
    // A failed run returns -1, which would pass the comparison below as a very small peak.
    ASSERT_GT(thousand, 0);
    ASSERT_GT(million, 0);
    EXPECT_LE(million, thousand + kAllowanceKiB) << (throughPipe ? "through a pipe: " : "from a file: ") << thousand
                                                 << " KiB for a thousand keys, " << million << " KiB for a million";
    std::printf("peak memory %s: %ld KiB for 1,000 keys, %ld KiB for 1,000,000\n", throughPipe ? "(pipe)" : "(file)",
                thousand, million);
  }
}

}  // namespace
}  // namespace vanto
