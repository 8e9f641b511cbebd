// Screenshots must come back index for index, carry the program's palette in
// order, and refuse images whose indices are no colour numbers.
#include "hosts/screenshots/screenshot.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vanto {
namespace {

// The names are fixed and shared by every run that uses the same temp folder, so each test picks a
// name of its own. A second test using "bad.png" could leave a file there and break the check that
// a refused write creates none.
std::string tempPath(const std::string& name) { return ::testing::TempDir() + "vanto14_screenshot_" + name; }

// Each row starts 3 colours further on than the row above, so a shifted pixel, swapped neighbours
// or a skipped row changes the result. Pixel (2, 1) is (2 + 3) % 16 = 5, while the one above it is
// 2.
IndexedImage stripes(int width, int height) {
  IndexedImage image{width, height, {}};
  // Rows go on the outside because pixels are stored row by row: pixel (x, y) lands at index y *
  // width + x.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.pixels.push_back(static_cast<std::uint8_t>((x + 3 * y) % 16));
  return image;
}

// Width and height differ, so exchanging them would show. The odd width also makes a row of 37
// four-bit indices end in the middle of its 19th byte.
TEST(ScreenshotTest, RoundTripKeepsEveryIndex) {
  const IndexedImage image = stripes(37, 11);
  const std::string path = tempPath("roundtrip.png");
  const IoResult written = writeIndexedPng(image, path);
  ASSERT_TRUE(written.ok()) << written.reason;
  IndexedImage back;
  const IoResult read = readIndexedPng(path, back);
  ASSERT_TRUE(read.ok()) << read.reason;
  EXPECT_EQ(back.width, 37);
  EXPECT_EQ(back.height, 11);
  EXPECT_EQ(back.pixels, image.pixels);
}

TEST(ScreenshotTest, EncodesInMemoryTheBytesTheFileHolds) {
  const IndexedImage image = stripes(5, 3);  // an odd width leaves half a byte a row
  std::string problem;
  // Failure is told by an empty string, with the reason in problem, so the assertion prints
  // problem when nothing was encoded.
  const std::string png = encodeIndexedPng(image, problem);
  ASSERT_FALSE(png.empty()) << problem;
  const std::string path = tempPath("memory.png");
  ASSERT_TRUE(writeIndexedPng(image, path).ok());
  // Binary mode matters here: a translated line ending would make the file differ from the bytes
  // encoded in memory.
  std::ifstream file(path, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(file), {}};
  EXPECT_EQ(png, written);

  IndexedImage bad = image;
  // Index 4 is the last pixel of the first row of five. The value 16 needs a fifth bit, one more
  // than a pixel has.
  bad.pixels[4] = 16;  // would spill into its neighbour's half of the byte
  EXPECT_TRUE(encodeIndexedPng(bad, problem).empty());
  EXPECT_EQ(problem, "a pixel holds no colour number 0..15");
}

// The file is opened twice because libpng's simplified interface reports a colour map but not the
// bit depth stored in the file. The lower-level reader below gives the depth and the palette as
// written.
TEST(ScreenshotTest, FileIsAFourBitPalettePngWithTheProgramColoursInOrder) {
  const std::string path = tempPath("palette.png");
  // A single row of 16 pixels from stripes holds each colour number 0 to 15 once.
  ASSERT_TRUE(writeIndexedPng(stripes(16, 1), path).ok());
  // libpng wants the structure zeroed and its version set before the first call; otherwise it
  // refuses to begin.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&png, path.c_str()));
  EXPECT_TRUE(png.format & PNG_FORMAT_FLAG_COLORMAP);
  EXPECT_EQ(png.colormap_entries, 16u);
  // No pixels are read through this interface, so the read that was begun has to be released by
  // hand.
  png_image_free(&png);

  std::FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  png_structp read = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(read);
  png_init_io(read, file);
  png_read_info(read, info);
  EXPECT_EQ(png_get_color_type(read, info), PNG_COLOR_TYPE_PALETTE);
  EXPECT_EQ(png_get_bit_depth(read, info), 4);
  // The palette stays the property of libpng's structures. It is compared before they are
  // destroyed and is not freed here.
  png_colorp palette = nullptr;
  int entries = 0;
  png_get_PLTE(read, info, &palette, &entries);
  // An assertion rather than an expectation, since the loop below would run past the end of a
  // shorter palette.
  ASSERT_EQ(entries, 16);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(palette[i].red, kPalette[i].r) << "colour " << i;
    EXPECT_EQ(palette[i].green, kPalette[i].g) << "colour " << i;
    EXPECT_EQ(palette[i].blue, kPalette[i].b) << "colour " << i;
  }
  png_destroy_read_struct(&read, &info, nullptr);
  std::fclose(file);
}

TEST(ScreenshotTest, ReadsPalettePngsOfFewerBitsPerPixel) {
  // libpng's own writer packs a 16-entry colour map into 4-bit indices.
  const IndexedImage image = stripes(9, 5);
  // Three bytes for each colour, one after another: colour 3 takes bytes 9, 10 and 11.
  std::uint8_t colourMap[16 * 3];
  for (int i = 0; i < 16; ++i) {
    colourMap[3 * i] = kPalette[i].r;
    colourMap[3 * i + 1] = kPalette[i].g;
    colourMap[3 * i + 2] = kPalette[i].b;
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = 9;
  png.height = 5;
  png.format = PNG_FORMAT_RGB_COLORMAP;
  png.colormap_entries = 16;
  const std::string path = tempPath("fourbit.png");
  // The 9 is the step from row to row in the input, which has one byte for each pixel. The 0
  // before it tells libpng not to convert to 8 bits.
  ASSERT_TRUE(png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 9, colourMap));
  IndexedImage back;
  const IoResult read = readIndexedPng(path, back);
  ASSERT_TRUE(read.ok()) << read.reason;
  EXPECT_EQ(back.pixels, image.pixels);
}

// Three different failures go through the same checks: a valid PNG without a palette, a file that
// is no PNG, and a path with no file.
TEST(ScreenshotTest, RefusesWhatIsNoScreenshot) {
  const std::string rgbPath = tempPath("rgb.png");
  const std::uint8_t rgb[2 * 3] = {255, 0, 0, 0, 255, 0};
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = 2;
  png.height = 1;
  png.format = PNG_FORMAT_RGB;
  ASSERT_TRUE(png_image_write_to_file(&png, rgbPath.c_str(), 0, rgb, 0, nullptr));

  const std::string textPath = tempPath("notapng.png");
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before it is read below.
  std::ofstream(textPath) << "not an image at all";

  for (const std::string& path : {rgbPath, textPath, tempPath("missing.png")}) {
    // A new image each time, so empty pixels show that this very read left nothing behind.
    IndexedImage image;
    const IoResult read = readIndexedPng(path, image);
    EXPECT_FALSE(read.ok()) << path;
    EXPECT_FALSE(read.reason.empty()) << path;
    EXPECT_TRUE(image.pixels.empty());
  }
  IndexedImage image;
  EXPECT_NE(readIndexedPng(rgbPath, image).reason.find("palette"), std::string::npos);
}

TEST(ScreenshotTest, WriteRefusesIndicesBeyondTheColoursAndWrongSizes) {
  IndexedImage bad = stripes(4, 4);
  bad.pixels[5] = 16;
  const std::string path = tempPath("bad.png");
  const IoResult refused = writeIndexedPng(bad, path);
  EXPECT_FALSE(refused.ok());
  EXPECT_FALSE(refused.reason.empty());
  // Refusing is not enough: the indices must be checked before the file is created, or an empty or
  // half-written one would remain.
  EXPECT_FALSE(std::filesystem::exists(path));

  IndexedImage tooFewPixels = stripes(4, 4);
  // Leaves 15 pixels for a size of 4 by 4, which needs 16.
  tooFewPixels.pixels.pop_back();
  EXPECT_FALSE(writeIndexedPng(tooFewPixels, path).ok());
  // The image itself is valid here, so the missing folder alone makes the write fail.
  EXPECT_FALSE(writeIndexedPng(stripes(4, 4), tempPath("no/such/dir.png")).ok());
}

TEST(ScreenshotTest, CaptureTakesTheSizeOfTheDisplayMode) {
  ErrorChannel errors;
  Screen screen(errors);
  screen.setDisplayMode(DisplayMode::graphics);
  // The bottom right corner is the last pixel, index 479 * 640 + 639 = 307199, so back() finds it
  // only if the capture has the full size.
  screen.surface.plot(PointSpec::at(639, 479), 12);
  const IndexedImage graphics = captureScreen(screen);
  ASSERT_EQ(graphics.width, 640);
  ASSERT_EQ(graphics.height, 480);
  EXPECT_EQ(graphics.pixels.back(), 12);
  EXPECT_EQ(graphics.pixels.front(), 0);

  screen.setDisplayMode(DisplayMode::text);
  screen.text.printText("X");
  const IndexedImage text = captureScreen(screen);
  ASSERT_EQ(text.width, 640);
  ASSERT_EQ(text.height, 400);
  std::vector<std::uint8_t> rendered(640 * 400);
  // Rendering the same text screen directly gives the expected pixels, so the capture is compared
  // in full without a stored picture.
  renderTextMode(screen.text, rendered.data());
  EXPECT_EQ(text.pixels, rendered);
  // Each comparison adds 0 or 1, so lit counts the pixels of colour 7 in a cell 8 wide and 16
  // high.
  int lit = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) lit += text.pixels[std::size_t(y) * 640 + std::size_t(x)] == 7;
  EXPECT_GT(lit, 0);  // the X in grey in the first cell
}

}  // namespace
}  // namespace vanto
