// What the saved-game drivers share: whole-file bytes, the program's
// temporary files in a folder, and a game run on a key script with the
// slowing shim preloaded, killed at a moment or left to finish.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace killed_saves {

namespace fs = std::filesystem;

inline std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The program's temporary files in the folder (".vanto14-" and ten letters).
inline std::vector<fs::path> temporaries(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(".vanto14-")) found.push_back(entry.path());
  return found;
}

// The old game: an empty grid, which asks no question at the start.
inline std::string emptyGame() { return std::string(125, static_cast<char>(255)) + "\r\n 1 \r\n"; }

struct Game {
  std::string binary, keys;
  std::vector<std::string> environment;  // the test's own, with the shim preloaded

  Game(std::string binaryPath, const std::string& shim, std::string keysPath)
      : binary(std::move(binaryPath)), keys(std::move(keysPath)) {
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    environment.emplace_back("LD_PRELOAD=" + shim);
    environment.emplace_back("ASAN_OPTIONS=verify_asan_link_order=0");
  }

  // Starts the game in folder, with umask 022, and returns its process id.
  // Only what a child of a threaded program may do happens after the fork.
  pid_t start(const fs::path& folder) const {
    std::vector<char*> env;
    for (const std::string& entry : environment) env.push_back(const_cast<char*>(entry.c_str()));
    env.push_back(nullptr);
    const char* args[] = {binary.c_str(), "--headless", "--keys", keys.c_str(), nullptr};
    const std::string where = folder.string();
    const pid_t child = ::fork();
    if (child == 0) {
      if (::chdir(where.c_str()) != 0) ::_exit(127);
      ::umask(022);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::dup2(null, 2);
      ::execve(binary.c_str(), const_cast<char* const*>(args), env.data());
      ::_exit(127);
    }
    return child;
  }

  static int wait(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
  }

  // Runs the game in folder; killAfter < 0: lets it finish.
  int run(const fs::path& folder, std::chrono::microseconds killAfter) const {
    const pid_t child = start(folder);
    if (killAfter.count() >= 0) {
      std::this_thread::sleep_for(killAfter);
      ::kill(child, SIGKILL);
    }
    return wait(child);
  }
};

// The new game: what the key script saves over the old one, in a folder of
// its own under root.
inline std::string newGameOf(const Game& game, const fs::path& root, const std::string& oldGame) {
  fs::create_directories(root / "reference");
  writeBytes(root / "reference" / "vanto14.sav", oldGame);
  game.run(root / "reference", std::chrono::microseconds(-1));
  return bytesOf(root / "reference" / "vanto14.sav");
}

}  // namespace killed_saves
