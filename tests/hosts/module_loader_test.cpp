// A module is looked for in the program's folder, then in the install
// folders, and a file that is missing, no module or a module without the
// entry each ends in one line that says why.
#include "hosts/modules/module_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vanto {
namespace {

TEST(ModuleLoaderTest, LooksInTheProgramFolderFirstThenTheInstallFolders) {
  struct Case {
    const char* program;
    const char* relative;
    const char* installed;
    std::vector<std::string> paths;
  };
  const Case cases[] = {
      {"/opt/v/bin/vanto14",
       "../lib/vanto14",
       "/usr/lib/vanto14",
       {"/opt/v/bin/vanto14-window.so", "/opt/v/bin/../lib/vanto14/vanto14-window.so",
        "/usr/lib/vanto14/vanto14-window.so"}},
      {"/build/hosts/vanto14",
       "",
       "/usr/lib/vanto14/",
       {"/build/hosts/vanto14-window.so", "/usr/lib/vanto14/vanto14-window.so"}},
      {"", "../lib/vanto14", "/usr/lib/vanto14", {"/usr/lib/vanto14/vanto14-window.so"}},  // own file unknown
  };
  for (const Case& c : cases)
    EXPECT_EQ(modulePaths(kWindowModule, c.program, c.relative, c.installed), c.paths) << c.program;
}

TEST(ModuleLoaderTest, OwnProgramPathIsThisTestProgram) {
  EXPECT_EQ(std::filesystem::path(ownProgramPath()).filename(), "vanto_hosts_tests");
}

// Each test has a folder of its own: the tests run side by side, and one
// test's removal of its folder must not take another's files away.
class ModuleLoadTest : public ::testing::Test {
 protected:
  std::string folder =
      ::testing::TempDir() + "vanto14_module_loader_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string write(const std::string& name, const std::string& bytes) {
    std::string path = folder + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
};

TEST_F(ModuleLoadTest, NoModuleAnywhereNamesTheFoldersLookedIn) {
  std::string error;
  EXPECT_EQ(loadModuleFrom({folder + "/a/vanto14-window.so", folder + "/b/vanto14-window.so"}, kWindowModule, error),
            nullptr);
  EXPECT_EQ(error, "no window module vanto14-window.so found (looked in " + folder + "/a " + folder + "/b)");
}

TEST_F(ModuleLoadTest, AFileThatIsNoModuleIsReportedWithTheLoadersReason) {
  const std::string path = write("vanto14-window.so", "not a shared object");
  const std::string later = write("later.so", "not one either");
  std::string error;
  // The first file that exists is the one loaded; a later one is not tried.
  EXPECT_EQ(loadModuleFrom({folder + "/none/vanto14-window.so", path, later}, kWindowModule, error), nullptr);
  EXPECT_NE(error.find("cannot load the window module: " + path), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

#ifdef VANTO14_WINDOW_MODULE
TEST_F(ModuleLoadTest, TheBuiltModulesHaveTheirEntriesAndAnotherLibraryHasNot) {
  std::string error;
  EXPECT_NE(loadModuleFrom({VANTO14_WINDOW_MODULE}, kWindowModule, error), nullptr) << error;
  EXPECT_NE(loadModuleFrom({VANTO14_PNG_MODULE}, kPngModule, error), nullptr) << error;
  EXPECT_EQ(loadModuleFrom({VANTO14_PNG_LIBRARY}, kWindowModule, error), nullptr);
  EXPECT_NE(error.find("has no entry"), std::string::npos) << error;
}
#endif

}  // namespace
}  // namespace vanto
