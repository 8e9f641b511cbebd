// The command line: what each option selects and which combinations are
// refused as usage errors.
#include "hosts/program/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vanto {
namespace {

using Action = CommandLine::Action;

// The braced lists become views of string literals, which live as long as the process, so a result
// stays valid after the temporary vector is gone. The lists hold no program name: the parser
// expects only the arguments that follow it.
CommandLine parse(const std::vector<std::string_view>& args) { return parseCommandLine(args); }

TEST(CommandLineTest, NoOptionPlaysInTheWindow) {
  const CommandLine line = parse({});
  EXPECT_EQ(line.action, Action::window);
  // Scale 0 means that no scale was chosen. It can't be mistaken for a request, since an explicit
  // "--scale 0" is refused as a usage error further down.
  EXPECT_EQ(line.scale, 0);
  EXPECT_FALSE(line.fullscreen);
}

TEST(CommandLineTest, WindowOptions) {
  CommandLine line = parse({"--scale", "3", "--fullscreen"});
  EXPECT_EQ(line.action, Action::window);
  EXPECT_EQ(line.scale, 3);
  EXPECT_TRUE(line.fullscreen);
  // The later option wins here: --window takes back the --fullscreen before it instead of clashing
  // with it.
  line = parse({"--fullscreen", "--window"});
  EXPECT_EQ(line.action, Action::window);
  EXPECT_FALSE(line.fullscreen);
}

TEST(CommandLineTest, HeadlessWithAllItsOptions) {
  const CommandLine line = parse(
      {"--headless", "--keys", "k.txt", "--screenshot", "s.png", "--report", "r.json", "--num-lock", "--caps-lock"});
  EXPECT_EQ(line.action, Action::headless);
  EXPECT_EQ(line.keysPath, "k.txt");
  EXPECT_EQ(line.screenshotPath, "s.png");
  EXPECT_EQ(line.reportPath, "r.json");
  EXPECT_TRUE(line.numLock);
  EXPECT_TRUE(line.capsLock);

  // A bare --headless is complete by itself: the script path stays empty and both locks stay off
  // until their options are given.
  const CommandLine plain = parse({"--headless"});
  EXPECT_EQ(plain.action, Action::headless);
  EXPECT_TRUE(plain.keysPath.empty());
  EXPECT_FALSE(plain.numLock);
  EXPECT_FALSE(plain.capsLock);
  // Its options may come before it.
  EXPECT_EQ(parse({"--caps-lock", "--headless"}).action, Action::headless);
}

TEST(CommandLineTest, SaveDirServesBothHosts) {
  struct Case {
    std::vector<std::string_view> args;
    Action action;
  };
  // Each row names the same folder, so the loop compares saveDir with one fixed value and a row
  // carries only the action that differs.
  const Case cases[] = {
      {{"--save-dir", "games"}, Action::window},
      {{"--scale", "2", "--save-dir", "games"}, Action::window},
      {{"--headless", "--save-dir", "games", "--keys", "-"}, Action::headless},
  };
  for (const Case& c : cases) {
    const CommandLine line = parse(c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.saveDir, "games");
  }
  // A lone dash counts as a value although it starts like an option, whereas "--keys --num-lock"
  // is refused below as a missing value.
  EXPECT_EQ(parse({"--headless", "--keys", "-"}).keysPath, "-");
  // The parser hands "xdg:" on as written; turning it into a folder is not its work.
  EXPECT_EQ(parse({"--save-dir", "xdg:"}).saveDir, "xdg:");
  EXPECT_TRUE(parse({}).saveDir.empty());
}

TEST(CommandLineTest, HelpVersionAndExport) {
  EXPECT_EQ(parse({"--help"}).action, Action::help);
  // Help is chosen even after a valid window option, so --scale does not hold the action at
  // window.
  EXPECT_EQ(parse({"--scale", "2", "--help"}).action, Action::help);
  EXPECT_EQ(parse({"--version"}).action, Action::version);
  const CommandLine line = parse({"--export", "puzzle.ipuz"});
  EXPECT_EQ(line.action, Action::exportFile);
  EXPECT_EQ(line.exportPath, "puzzle.ipuz");
}

TEST(CommandLineTest, APuzzleOfTheSeriesByNumberAndTheListing) {
  struct Case {
    std::vector<std::string_view> args;
    Action action;
    int number;
  };
  // A bare number selects the same way as --puzzle. In the --export row p.ipuz is the option's
  // value, which leaves 16 as the puzzle. Number 0 stands for no puzzle chosen, as with --list.
  const Case cases[] = {
      {{"--puzzle", "15"}, Action::window, 15},
      {{"20"}, Action::window, 20},
      {{"14"}, Action::window, 14},
      {{"--headless", "--puzzle", "18", "--keys", "k.txt"}, Action::headless, 18},
      {{"--export", "p.ipuz", "16"}, Action::exportFile, 16},
      {{"--list"}, Action::list, 0},
      {{"--list", "--save-dir", "games"}, Action::list, 0},
  };
  for (const Case& c : cases) {
    const CommandLine line = parse(c.args);
    EXPECT_EQ(line.action, c.action) << c.number;
    EXPECT_EQ(line.seriesNumber, c.number);
    EXPECT_TRUE(line.puzzlePath.empty());
  }
  // A name that is not a number is a file.
  EXPECT_EQ(parse({"15.ipuz"}).puzzlePath, "15.ipuz");
  // One character that is not a digit makes a bare argument a file name. After --puzzle there is
  // no such fallback, so "15x" is refused there.
  EXPECT_EQ(parse({"15.ipuz"}).seriesNumber, 0);
}

TEST(CommandLineTest, UsageErrorsNameTheirCause) {
  struct Case {
    std::vector<std::string_view> args;
    const char* mentions;
  };
  // The rows 13 and 27 are refused values of --puzzle. A bare argument made only of digits is
  // never retried as a file name, so "27" and "013" are errors too. An option that needs a value
  // also refuses an empty one or another option in its place.
  const std::vector<Case> cases = {
      {{"--bogus"}, "--bogus"},
      {{"-x"}, "-x"},
      {{"one.puz", "two.puz"}, "two.puz"},
      {{"--keys", "k.txt"}, "--keys"},
      {{"--num-lock"}, "--num-lock"},
      {{"--report", "r.json", "--caps-lock"}, "--report"},
      {{"--headless", "--keys"}, "--keys"},
      {{"--headless", "--keys", "--num-lock"}, "--keys"},
      {{"--headless", "--screenshot", ""}, "--screenshot"},
      {{"--scale"}, "--scale"},
      {{"--scale", "0"}, "--scale"},
      {{"--scale", "2x"}, "--scale"},
      {{"--scale", "99"}, "--scale"},
      {{"--headless", "--fullscreen"}, "--fullscreen"},
      {{"--export", "p.puz", "--scale", "2"}, "--scale"},
      {{"--export"}, "--export"},
      {{"--headless", "--export", "p.puz"}, "--export"},
      {{"--save-dir"}, "--save-dir"},
      {{"--save-dir", "--headless"}, "--save-dir"},
      {{"--export", "p.puz", "--save-dir", "games"}, "--save-dir"},
      {{"--puzzle"}, "--puzzle"},
      {{"--puzzle", "13"}, "--puzzle"},
      {{"--puzzle", "27"}, "--puzzle"},
      {{"--puzzle", "15x"}, "--puzzle"},
      {{"27"}, "27"},
      {{"013"}, "013"},
      {{"15", "one.puz"}, "FILE"},
      {{"--list", "--headless"}, "--list"},
      {{"--list", "15"}, "--list"},
      {{"--list", "--export", "p.puz"}, "--list"},
  };
  // The message must contain the row's text and stay on one line, so a newline anywhere in it
  // fails the test.
  for (const Case& c : cases) {
    const CommandLine line = parseCommandLine(c.args);
    EXPECT_EQ(line.action, Action::usageError) << c.mentions;
    EXPECT_NE(line.error.find(c.mentions), std::string::npos) << line.error;
    EXPECT_EQ(line.error.find('\n'), std::string::npos);
  }
}

TEST(CommandLineTest, HelpListsEveryOptionOnItsOwnLine) {
  const std::string help = helpText();
  for (const char* option :
       {"--window", "--fullscreen", "--scale N", "--headless", "--keys FILE", "--screenshot FILE", "--report FILE",
        "--num-lock", "--caps-lock", "--save-dir DIR", "--puzzle N", "--list", "--export OUT", "--help", "--version"}) {
    // The stream is made anew for each option because the loop below reads it to its end.
    std::istringstream lines(help);
    int found = 0;
    // Searching backwards from position 0 can match only at the start of a line, so an option
    // mentioned inside another one's description is not counted. Each match adds 1: a missing
    // entry gives 0 and a repeated one 2, and both fail.
    for (std::string text; std::getline(lines, text);) found += text.rfind(std::string("  ") + option, 0) == 0;
    EXPECT_EQ(found, 1) << option;
  }
  // This ties the help's wording to the defaults checked above, where numLock and capsLock are
  // false without their options.
  EXPECT_NE(help.find("both start off"), std::string::npos);
  // Where the game is kept, in all three cases.
  for (const char* where : {"current folder", "xdg:", "$XDG_DATA_HOME/vanto14", "~/.local/share/vanto14"})
    EXPECT_NE(help.find(where), std::string::npos) << where;
}

}  // namespace
}  // namespace vanto
