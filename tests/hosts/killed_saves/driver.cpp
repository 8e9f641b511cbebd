// Saves killed at random moments: runs the game on a key script that saves,
// slowed by a preloaded shim that writes a few bytes at a time, and kills it
// with SIGKILL at a random moment of its run. After every kill vanto14.sav
// must hold the old game or the new one, byte for byte; after the next save
// that is not killed, at most one temporary file of the program may be left.
//   vanto14-killed-saves VANTO14 SHIM RUNS
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kWorkers = 4;

std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Everything in the folder but the saved game is a temporary file left over.
int temporaries(const fs::path& folder) {
  int count = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path().filename() != "vanto14.sav") ++count;
  return count;
}

struct Game {
  std::string binary, keys;
  std::vector<std::string> environment;  // the test's own, with the shim preloaded

  Game(std::string binaryPath, const std::string& shim, std::string keysPath)
      : binary(std::move(binaryPath)), keys(std::move(keysPath)) {
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    environment.emplace_back("LD_PRELOAD=" + shim);
    environment.emplace_back("ASAN_OPTIONS=verify_asan_link_order=0");
  }

  // Starts the game in folder; killAfter < 0: lets it finish.
  // Only what a child of a threaded program may do happens after the fork.
  int run(const fs::path& folder, std::chrono::microseconds killAfter) const {
    std::vector<char*> env;
    for (const std::string& entry : environment) env.push_back(const_cast<char*>(entry.c_str()));
    env.push_back(nullptr);
    const char* args[] = {binary.c_str(), "--headless", "--keys", keys.c_str(), nullptr};
    const std::string where = folder.string();
    const pid_t child = ::fork();
    if (child == 0) {
      if (::chdir(where.c_str()) != 0) ::_exit(127);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::dup2(null, 2);
      ::execve(binary.c_str(), const_cast<char* const*>(args), env.data());
      ::_exit(127);
    }
    if (killAfter.count() >= 0) {
      std::this_thread::sleep_for(killAfter);
      ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
  }
};

struct Tally {
  int runs = 0, killed = 0, killedMidSave = 0, wrong = 0, staleAfterSave = 0;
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
    const int before = temporaries(folder);
    const int status = game.run(folder, std::chrono::microseconds(moment(random)));
    ++tally.runs;
    if (WIFSIGNALED(status)) ++tally.killed;
    if (temporaries(folder) > before) ++tally.killedMidSave;
    const std::string now = bytesOf(saved);
    if (now != oldGame && now != newGame) {
      ++tally.wrong;
      std::fprintf(stderr, "run %d left %zu bytes that are neither game\n", i, now.size());
    }
  }
  writeBytes(saved, oldGame);
  game.run(folder, std::chrono::microseconds(-1));
  if (bytesOf(saved) != newGame) ++tally.wrong;
  tally.staleAfterSave = temporaries(folder);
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

  // The old game: an empty grid (no question at the start); the new one is
  // what the key script saves over it.
  std::string oldGame(125, static_cast<char>(255));
  oldGame += "\r\n 1 \r\n";
  fs::create_directories(root / "reference");
  writeBytes(root / "reference" / "vanto14.sav", oldGame);
  game.run(root / "reference", std::chrono::microseconds(-1));
  const std::string newGame = bytesOf(root / "reference" / "vanto14.sav");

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
    mostStale = std::max(mostStale, t.staleAfterSave);
  }
  std::printf(
      "%d runs, %d killed, %d killed in the middle of a save; %d left neither game; "
      "at most %d temporary file(s) after the next save\n",
      total.runs, total.killed, total.killedMidSave, total.wrong, mostStale);
  const bool good = newGame != oldGame && total.wrong == 0 && mostStale <= 1 && total.killedMidSave > 0;
  return good ? 0 : 1;
}
