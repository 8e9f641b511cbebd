// Ctrl+F5's numbered screenshots.
#include "hosts/sdl/screenshot_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "hosts/screenshots/screenshot.h"

namespace vanto {
namespace {

// Gives each test an empty folder named after it, so numbering starts at 0001 whatever the other
// tests wrote.
class ScreenshotFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("vanto14-shots-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A folder left by an interrupted run would hold taken names and shift the numbers. Removing a
    // path that does not exist is no error.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

TEST_F(ScreenshotFile, NumbersGoUpPastTakenNames) {
  EXPECT_EQ(nextScreenshotPath(folder), folder / "vanto14-0001.png");
  // Each temporary stream closes at the end of its statement, so the file exists before the next
  // check. Its content is no PNG: only the name counts.
  std::ofstream(folder / "vanto14-0001.png") << "x";
  std::ofstream(folder / "vanto14-0002.png") << "x";
  EXPECT_EQ(nextScreenshotPath(folder), folder / "vanto14-0003.png");
}

TEST_F(ScreenshotFile, WritesTheHeadlessFormatAndSaysWhere) {
  ErrorChannel errors;
  Screen screen(errors);
  screen.setDisplayMode(DisplayMode::graphics);
  // Column 3, row 4 gets colour index 12; in the 640-wide image read back below, that is pixel 4 *
  // 640 + 3 = 2563.
  screen.surface.frame().set(3, 4, 12);
  std::string message;
  ASSERT_TRUE(saveNumberedScreenshot(screen, folder, message)) << message;
  EXPECT_NE(message.find("vanto14-0001.png"), std::string::npos);
  IndexedImage image;
  ASSERT_TRUE(readIndexedPng((folder / "vanto14-0001.png").string(), image).ok());
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 480);
  EXPECT_EQ(image.pixels[4 * 640 + 3], 12);
}

TEST_F(ScreenshotFile, AFolderThatCannotTakeItIsReported) {
  ErrorChannel errors;
  Screen screen(errors);
  std::string message;
  // The subfolder is never created, so the write fails. The same message argument that names the
  // file on success carries the failure here.
  EXPECT_FALSE(saveNumberedScreenshot(screen, folder / "missing", message));
  EXPECT_NE(message.find("no screenshot written"), std::string::npos);
}

}  // namespace
}  // namespace vanto
