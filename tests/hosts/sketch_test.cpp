// vanto14-sketch end to end: scripts go in, the status line and a screenshot
// come out, and bad lines are refused before anything runs.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/screenshots/screenshot.h"

namespace vanto {
namespace {

struct SketchRun {
  // Stays -1 when the tool did not exit by itself, for instance when a signal ended it, so it
  // matches none of the expected codes.
  int exitCode = -1;
  std::string out;
  std::string err;
  IndexedImage image;
  // True when a readable PNG was found after the run, not merely when a file exists.
  bool imageWritten = false;
};

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string slurp(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Runs the tool on a script given as a file, or on standard input.
SketchRun sketch(const std::string& script, bool fromStandardInput = false) {
  // The name of the running test goes into the file names. Several calls within one test therefore
  // share their files, and each call overwrites those of the one before.
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // A parameterised test has a slash in its name, which would otherwise point into a folder that
  // does not exist.
  for (char& c : name) c = c == '/' ? '_' : c;  // a case of a table
  // The process id keeps runs of several build folders at once apart.
  const std::string base = ::testing::TempDir() + "vanto14_sketch_" + std::to_string(::getpid()) + "_" + name;
  const std::string scriptPath = base + ".txt";
  const std::string imagePath = base + ".png";
  // The stream closes at the end of the statement, so the script is complete on disk before the
  // tool starts.
  std::ofstream(scriptPath, std::ios::binary) << script;
  // An image left by an earlier call would make a run that wrote nothing look as if it had.
  std::filesystem::remove(imagePath);
  // The paths stand in single quotes so that the shell takes them as they are, spaces included.
  // With standard input the tool gets no script name, just the redirected file.
  const std::string command = std::string("'") + VANTO14_SKETCH + "' " +
                              (fromStandardInput ? "-o '" + imagePath + "' < '" + scriptPath + "'"
                                                 : "'" + scriptPath + "' -o '" + imagePath + "'") +
                              " > '" + base + ".out' 2> '" + base + ".err'";
  SketchRun run;
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code, so the code has to be taken out of it.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = slurp(base + ".out");
  run.err = slurp(base + ".err");
  run.imageWritten = readIndexedPng(imagePath, run.image).ok();
  return run;
}

// The row length 640 holds for graphics and text mode alike. Pixel (16, 16) is at index 16 * 640 +
// 16 = 10256. The coordinates are not checked, so the caller must know that the image was read.
int pixelAt(const SketchRun& run, int x, int y) { return run.image.pixels[std::size_t(y) * 640 + std::size_t(x)]; }

struct PixelIs {
  int x, y, colour;
};

// A graphics-mode script, the status line it ends with and pixels it leaves.
struct SketchCase {
  const char* name;
  const char* script;
  const char* out;
  std::vector<PixelIs> pixels;
  // Last and with a default, so the cases that use a script file can leave it out.
  bool fromStandardInput = false;
  // The case's name stands for it in test names and messages.
  friend void PrintTo(const SketchCase& c, std::ostream* stream) { *stream << c.name; }
};

// Adds nothing to gtest's base but the type of the parameter; each case gets its own run of the
// tool.
class SketchScriptTest : public ::testing::TestWithParam<SketchCase> {};

TEST_P(SketchScriptTest, DrawsItsPixelsAndReportsTheState) {
  const SketchCase& c = GetParam();
  const SketchRun run = sketch(c.script, c.fromStandardInput);
  // Stops here on a failed run and shows what the tool wrote to standard error, since the later
  // checks would say nothing useful.
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, c.out);
  ASSERT_TRUE(run.imageWritten);
  // Size first: pixelAt computes its index for rows of 640, and a smaller image would be read past
  // its end.
  ASSERT_EQ(run.image.width, 640);
  ASSERT_EQ(run.image.height, 480);
  for (const PixelIs& p : c.pixels) EXPECT_EQ(pixelAt(run, p.x, p.y), p.colour) << "at " << p.x << "," << p.y;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Scripts, SketchScriptTest, ::testing::Values(
    SketchCase{"empty_is_the_fresh_graphics_screen",
               "# nothing but a comment\n\n   \n",
               "last_point 320 240 draw_colour 15 foreground 15\n",
               {{0, 0, 0}, {639, 479, 0}}},
    SketchCase{"lines_and_points_reach_the_pixels",
               "line 0,0 4,1 4\n"
               "plot 10,10 2\n"
               "plot @5,-3 3   # relative to the point before\n"
               "fillbox 100,100 102,101 9\n"
               "box 200,200 203,203\n",
               "last_point 203 203 draw_colour 15 foreground 15\n",
               {{0, 0, 4}, {1, 1, 4}, {2, 1, 4}, {3, 1, 4}, {4, 1, 4}, {1, 0, 0}, {10, 10, 2}, {15, 7, 3},
                {102, 101, 9}, {203, 201, 15}, {201, 201, 0}}},
    SketchCase{"window_maps_decimal_points",
               "viewport 216 309 441 435 - -\n"
               "window 0 0 45 31\n"
               "plot 24.5,7 14\n",
               "last_point 338 337 draw_colour 14 foreground 15\n",
               {{338, 337, 14}}},
    SketchCase{"viewport_fill_and_drawing_strings",
               "viewport 0 59 639 479 7 -\n"
               "plot 100,100 7\n"
               "draw ta8s8 c1 r3\n",
               "last_point 106 158 draw_colour 1 foreground 15\n",
               {{0, 58, 0}, {0, 59, 7}, {106, 158, 1}}},
    // Drawn in the plotted colour, black, after the failed string.
    SketchCase{"errors_are_reported_and_the_script_goes_on",
               "plot 50,50 0\n"
               "draw r3 q r3\n"
               "# the viewport below has no height\n"
               "viewport 10 10 20 10\n"
               "plot 60,60 4\n",
               "error 5 at line 2\nerror 5 at line 4\nlast_point 60 60 draw_colour 4 foreground 15\n",
               {{53, 50, 0}, {60, 60, 4}}},
    SketchCase{"reads_standard_input",
               "plot 7,8 5\n",
               "last_point 7 8 draw_colour 5 foreground 15\n",
               {{7, 8, 5}},
               true},
    // clear removes the block; plot then uses the foreground.
    SketchCase{"text_in_graphics_mode_uses_the_foreground_colour",
               "colour 12\nlocate 1 1\nprintln \\xDB\nclear\nplot 3,3\n",
               "last_point 3 3 draw_colour 12 foreground 12\n",
               {{3, 3, 12}, {0, 0, 0}}}));
// clang-format on

TEST(SketchTest, LineThatIsNoOperationRunsNothing) {
  // Each entry breaks a script in its own way: an unknown word, a wrong separator, too few values,
  // a value that is no number, or a word too many.
  for (const char* bad : {"frobnicate 1 2", "plot 1;2", "line 1,2", "viewport 1 2 3", "mode sideways", "fill x,1",
                          "colour - 3", "locate 1", "cls now"}) {
    const SketchRun run = sketch(std::string("plot 5,5 4\n\n") + bad + "\n");
    // Exit code 2 stands for a script refused as written. The failed operations in the table
    // above, such as a viewport without height, are reported while the tool still exits with 0.
    EXPECT_EQ(run.exitCode, 2) << bad;
    EXPECT_NE(run.err.find("line 3"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_FALSE(run.imageWritten) << bad;
  }
}

// The same text is printed once with hex escapes and once plainly, 41 being 'A' and 42 'B', and
// the two pictures must agree pixel for pixel. Row 2, column 3 starts at x = 8 * 2 = 16, y = 16 *
// 1 = 16, which is the pixel looked at last.
TEST(SketchTest, TextModeScreenshotAndEscapes) {
  const SketchRun escaped = sketch("mode text\ncolour 14 1\nlocate 2 3\nprint \\x41#\\x42\n");
  const SketchRun plain = sketch("mode text\ncolour 14 1\nlocate 2 3\nprint A#B\n");
  ASSERT_EQ(escaped.exitCode, 0) << escaped.err;
  ASSERT_TRUE(escaped.imageWritten);
  EXPECT_EQ(escaped.image.height, 400);
  EXPECT_EQ(escaped.image.pixels, plain.image.pixels);
  // Printing moves neither the last point nor the drawing colour: both keep the values of an empty
  // script, and colour changes the foreground alone.
  EXPECT_EQ(escaped.out, "last_point 320 240 draw_colour 15 foreground 14\n");
  // The cell at row 2, column 3 has the blue background of its attribute.
  EXPECT_EQ(pixelAt(escaped, 16, 16), 1);
}

// Wrong use of the command line gives 2, while a well-formed command whose script cannot be read
// gives 1, so callers can tell the two apart.
TEST(SketchTest, BadArgumentsAreUsageErrors) {
  const std::string tool = VANTO14_SKETCH;
  // Standard input comes from /dev/null so that the tool cannot wait for someone to type a script.
  EXPECT_EQ(WEXITSTATUS(std::system(("'" + tool + "' < /dev/null > /dev/null 2>&1").c_str())), 2);
  EXPECT_EQ(WEXITSTATUS(std::system(("'" + tool + "' a b -o x.png > /dev/null 2>&1").c_str())), 2);
  EXPECT_EQ(WEXITSTATUS(std::system(("'" + tool + "' /no/such/script -o x.png > /dev/null 2>&1").c_str())), 1);
}

}  // namespace
}  // namespace vanto
