// Two saves racing in one folder: two games, each in a folder of its own
// whose vanto14.sav is a link into one shared folder, save at the same moment,
// round after round, slowed by the shim (which dawdles most between making a
// temporary file and locking it). Each save clears the shared folder of stale
// temporary files as it starts, so a live one taken for stale would be lost:
// every game must end with exit code 0 and its file must hold the new game,
// and no temporary file may be left.
//   vanto14-racing-saves VANTO14 SHIM ROUNDS
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game_runs.h"

using namespace killed_saves;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: vanto14-racing-saves VANTO14 SHIM ROUNDS\n", stderr);
    return 2;
  }
  const int rounds = std::atoi(argv[3]);
  const fs::path root = fs::temp_directory_path() / ("vanto14-racing-" + std::to_string(::getpid()));
  fs::create_directories(root / "shared");
  const Game game(fs::absolute(argv[1]).string(), fs::absolute(argv[2]).string(), (root / "save.keys").string());
  writeBytes(game.keys, "Space c a t Esc y Right\n");
  const std::string oldGame = emptyGame();
  const std::string newGame = newGameOf(game, root, oldGame);

  const char* const names[] = {"first", "second"};
  for (const char* name : names) {
    fs::create_directories(root / name);
    fs::create_symlink(fs::path("..") / "shared" / (std::string(name) + ".sav"), root / name / "vanto14.sav");
  }
  int failed = 0;
  int lost = 0;
  for (int round = 0; round < rounds; ++round) {
    pid_t games[2];
    for (int i = 0; i < 2; ++i) {
      writeBytes(root / "shared" / (std::string(names[i]) + ".sav"), oldGame);
      games[i] = game.start(root / names[i]);
    }
    for (int i = 0; i < 2; ++i) {
      const int status = Game::wait(games[i]);
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
      if (bytesOf(root / "shared" / (std::string(names[i]) + ".sav")) != newGame) ++lost;
    }
  }
  const std::size_t left = temporaries(root / "shared").size();
  fs::remove_all(root);
  std::printf("%d rounds of two racing saves: %d ended with an error, %d games not saved; %zu temporary file(s) left\n",
              rounds, failed, lost, left);
  return newGame != oldGame && failed == 0 && lost == 0 && left == 0 ? 0 : 1;
}
