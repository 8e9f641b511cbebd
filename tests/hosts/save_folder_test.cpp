// Where --save-dir keeps the game: the folder its value names, the player's
// data folder for "xdg:", and the making of a missing folder.
#include "hosts/files/save_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/scratch_folder.h"

namespace vanto {
namespace {

TEST(SaveFolder, TheValueNamesTheFolder) {
  struct Case {
    const char* value;
    const char* xdgDataHome;
    const char* home;
    const char* folder;
  };
  const Case cases[] = {
      {"games", "/data", "/home/p", "games"},
      {"/tmp/g", nullptr, nullptr, "/tmp/g"},
      {"./xdg:", "/data", "/home/p", "./xdg:"},  // a folder of that name, written as a path
      {"xdg:", "/data", "/home/p", "/data/vanto14"},
      {"xdg:", "/data/", "/home/p", "/data/vanto14"},
      {"xdg:", nullptr, "/home/p", "/home/p/.local/share/vanto14"},
      {"xdg:", "", "/home/p", "/home/p/.local/share/vanto14"},
      {"xdg:", "relative", "/home/p", "/home/p/.local/share/vanto14"},  // ignored, as the XDG rules say
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(saveFolderFor(c.value, c.xdgDataHome, c.home, error), c.folder) << c.value << " " << c.xdgDataHome;
    EXPECT_TRUE(error.empty());
  }
  std::string error;
  EXPECT_EQ(saveFolderFor("xdg:", nullptr, "", error), "");
  EXPECT_NE(error.find("HOME"), std::string::npos);
}

TEST(SaveFolder, AMissingFolderIsMadeForThePlayerAlone) {
  testing::ScratchFolder scratch("vanto14-save-folder");
  std::filesystem::create_directory("kept");
  std::filesystem::permissions("kept", std::filesystem::perms(0755));
  ASSERT_TRUE(makeSaveFolder("kept").ok());  // an existing one is used as it is
  ASSERT_TRUE(makeSaveFolder((scratch.path() / "kept/a/b/").string()).ok());
  for (const char* made : {"kept", "kept/a", "kept/a/b"}) {
    struct stat info {};
    ASSERT_EQ(::stat(made, &info), 0) << made;
    EXPECT_EQ(info.st_mode & 0777, std::string_view(made) == "kept" ? 0755u : 0700u) << made;
  }

  std::ofstream("file") << "x";
  for (const char* blocked : {"file", "file/below"}) {
    const IoResult result = makeSaveFolder(blocked);
    EXPECT_FALSE(result.ok()) << blocked;
    EXPECT_NE(result.reason.find("Not a directory"), std::string::npos) << result.reason;
  }
}

TEST(SaveFolder, FilesInTheFolder) {
  EXPECT_EQ(inFolder("", "vanto14.sav"), "vanto14.sav");
  EXPECT_EQ(inFolder("games", "vanto14.sav"), "games/vanto14.sav");
  EXPECT_EQ(inFolder("games/", "vanto14.sav"), "games/vanto14.sav");
}

}  // namespace
}  // namespace vanto
