// A folder of the test's own under the system's temporary folder, made empty
// at the start and removed at the end. Entering it makes it the current
// folder for the test's lifetime, since the game keeps vanto14.sav there.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace vanto::testing {

class ScratchFolder {
 public:
  enum class Enter { no, yes };

  explicit ScratchFolder(const std::string& prefix, Enter enter = Enter::yes)
      : previous_(std::filesystem::current_path()),
        path_(std::filesystem::temp_directory_path() /
              (prefix + "-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        entered_(enter == Enter::yes) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    if (entered_) std::filesystem::current_path(path_);
  }
  ~ScratchFolder() {
    if (entered_) std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
  bool entered_;
};

}  // namespace vanto::testing
