// Reading a key script: its text whole, or why it cannot be had.
#include "hosts/program/script_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/scratch_folder.h"

namespace vanto {
namespace {

TEST(ScriptFile, TextIsReadWholeAndAnythingElseIsRefusedWithTheReason) {
  testing::ScratchFolder scratch("vanto14-script-file");
  const std::string big(200000, 'x');  // beyond one read
  std::ofstream("script.txt") << "Space c\tRight\r\n" << big;
  std::filesystem::create_directory("folder");
  std::ofstream("binary", std::ios::binary) << std::string("Space\0c", 7);
  std::ofstream("escape", std::ios::binary) << "Space \x1b c";

  std::string text;
  ASSERT_TRUE(readScriptText("script.txt", text).ok());
  EXPECT_EQ(text, "Space c\tRight\r\n" + big);

  struct Case {
    const char* path;
    const char* reason;
  };
  const Case cases[] = {
      {"folder", "Is a directory"},
      {"missing", "No such file or directory"},
      {"binary", "not a text file (byte 0 at offset 5)"},
      {"escape", "not a text file (byte 27 at offset 6)"},
  };
  for (const Case& c : cases) {
    const IoResult result = readScriptText(c.path, text);
    EXPECT_FALSE(result.ok()) << c.path;
    EXPECT_EQ(result.reason, c.reason);
  }
}

}  // namespace
}  // namespace vanto
