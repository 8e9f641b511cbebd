// Saves killed at random moments: runs the game on a key script that saves,
// slowed by a preloaded shim that writes a few bytes at a time, and kills it
// with SIGKILL at a random moment of its run. After every kill vanto14.sav
// must hold the old game or the new one, byte for byte, and no temporary file
// left behind may be open to more than the saved game is (0640 here); after
// the next save that is not killed, at most one temporary file may be left.
//   vanto14-killed-saves VANTO14 SHIM RUNS
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game_runs.h"

using namespace killed_saves;

namespace {

constexpr int kWorkers = 4;
// The saved game's mode, narrower than what the umask gives a new file: a
// temporary file must never show more.
constexpr fs::perms kGameMode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;

// A temporary file whose mode allows what the saved game's does not.
bool widerThanTheGame(const fs::path& temporary) {
  struct stat info {};
  return ::lstat(temporary.c_str(), &info) == 0 && (info.st_mode & 07777 & ~static_cast<mode_t>(kGameMode)) != 0;
}

struct Tally {
  int runs = 0, killed = 0, killedMidSave = 0, wrong = 0, staleAfterSave = 0, tooOpen = 0;
};

void work(const Game& game, const fs::path& folder, int runs, unsigned seed, const std::string& oldGame,
          const std::string& newGame, Tally& tally) {
  fs::create_directories(folder);
  const fs::path saved = folder / "vanto14.sav";
  writeBytes(saved, oldGame);
  // The length of a whole run, to spread the kills over.
  const auto start = std::chrono::steady_clock::now();
  game.run(folder, std::chrono::microseconds(-1));
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  std::mt19937 random(seed);
  std::uniform_int_distribution<long> moment(0, whole.count() * 11 / 10);
  for (int i = 0; i < runs; ++i) {
    writeBytes(saved, oldGame);
    fs::permissions(saved, kGameMode);
    const std::vector<fs::path> before = temporaries(folder);
    const int status = game.run(folder, std::chrono::microseconds(moment(random)));
    ++tally.runs;
    if (WIFSIGNALED(status)) ++tally.killed;
    const std::vector<fs::path> after = temporaries(folder);
    if (after.size() > before.size()) ++tally.killedMidSave;
    tally.tooOpen += static_cast<int>(std::count_if(after.begin(), after.end(), [&](const fs::path& temporary) {
      return std::find(before.begin(), before.end(), temporary) == before.end() && widerThanTheGame(temporary);
    }));
    const std::string now = bytesOf(saved);
    if (now != oldGame && now != newGame) {
      ++tally.wrong;
      std::fprintf(stderr, "run %d left %zu bytes that are neither game\n", i, now.size());
    }
  }
  writeBytes(saved, oldGame);
  game.run(folder, std::chrono::microseconds(-1));
  if (bytesOf(saved) != newGame) ++tally.wrong;
  tally.staleAfterSave = static_cast<int>(temporaries(folder).size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: vanto14-killed-saves VANTO14 SHIM RUNS\n", stderr);
    return 2;
  }
  const int runs = std::atoi(argv[3]);
  const fs::path root = fs::temp_directory_path() / ("vanto14-killed-" + std::to_string(::getpid()));
  fs::create_directories(root);
  const Game game(fs::absolute(argv[1]).string(), fs::absolute(argv[2]).string(), (root / "save.keys").string());
  writeBytes(game.keys, "Space c a t Esc y Right\n");

  const std::string oldGame = emptyGame();
  const std::string newGame = newGameOf(game, root, oldGame);

  std::vector<Tally> tallies(kWorkers);
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w) {
    const int share = runs / kWorkers + (w < runs % kWorkers ? 1 : 0);
    workers.emplace_back(work, std::cref(game), root / ("worker-" + std::to_string(w)), share, 1234u + unsigned(w),
                         std::cref(oldGame), std::cref(newGame), std::ref(tallies[w]));
  }
  for (std::thread& worker : workers) worker.join();
  fs::remove_all(root);

  Tally total;
  int mostStale = 0;
  for (const Tally& t : tallies) {
    total.runs += t.runs;
    total.killed += t.killed;
    total.killedMidSave += t.killedMidSave;
    total.wrong += t.wrong;
    total.tooOpen += t.tooOpen;
    mostStale = std::max(mostStale, t.staleAfterSave);
  }
  std::printf(
      "%d runs, %d killed, %d killed in the middle of a save; %d left neither game; "
      "%d temporary file(s) left open wider than the game; at most %d temporary file(s) after the next save\n",
      total.runs, total.killed, total.killedMidSave, total.wrong, total.tooOpen, mostStale);
  const bool good =
      newGame != oldGame && total.wrong == 0 && total.tooOpen == 0 && mostStale <= 1 && total.killedMidSave > 0;
  return good ? 0 : 1;
}
