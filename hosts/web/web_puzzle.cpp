// The page's puzzles: the one asked for, its saved game, the puzzles kept in
// the storage, and what the page lists and says of them. The page hands a
// puzzle in as a record (puzzle/puzzle_record.h), which its file readers'
// module made of a file, by writing it to kIncomingPath and its name to
// vantoPuzzleName(). No crossword-file reader is linked here.
#include "hosts/web/web_puzzle.h"

#include <dirent.h>
#include <emscripten/emscripten.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <utility>

#include "flow/save_file.h"
#include "flow/session_end.h"
#include "formats/puzzle_file.h"
#include "hosts/files/classic_save_store.h"
#include "hosts/files/file_writer.h"
#include "hosts/files/printable_name.h"
#include "hosts/files/puzzle_save.h"
#include "hosts/game/series_numbers.h"
#include "hosts/web/browser.h"
#include "hosts/web/page_name.h"
#include "hosts/web/web_save_store.h"
#include "puzzle/builtin_puzzle.h"
#include "puzzle/play_size.h"
#include "puzzle/puzzle_record.h"

// clang-format off
EM_JS(void, vanto_tell_solved, (int solved, const char* title), { Module.vanto.tellSolved(!!solved, UTF8ToString(title)); });
EM_JS(void, vanto_puzzles_changed, (), { Module.vanto.puzzlesChanged(); });
EM_ASYNC_JS(void, vanto_await_start_puzzle, (), { await Module.vanto.startPuzzle; });
EM_JS(void, vanto_start_afresh, (), { Module.vanto.startAfresh(); });
// clang-format on

namespace vanto {
namespace {

constexpr const char* kIncomingPath = "/incoming";  // outside the storage's folder
const std::string kKeptFolder = std::string(kWebSaveFolder) + "/puzzles";

constexpr int kNameSize = 256;
char incomingName[kNameSize];

std::optional<WebPuzzle> asked;
std::string answer;  // what the last exported call returns

bool readWhole(const std::string& path, std::string& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bytes.clear();
  char chunk[65536];
  ssize_t got = 0;
  while ((got = ::read(fd, chunk, sizeof chunk)) > 0 && bytes.size() <= kLargestPuzzleFile) {
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return got == 0;
}

// The puzzle of a record, when the play screen can show it.
RecordReading playableRecord(std::string_view bytes) {
  RecordReading read = readPuzzleRecord(bytes);
  if (read.puzzle) {
    if (std::string why = playRefusal(*read.puzzle); !why.empty()) return {std::nullopt, why};
  }
  return read;
}

// A text for one field of the page's lists: no tabs or line breaks.
std::string field(std::string_view text) {
  std::string plain(text);
  for (char& c : plain) c = c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
  return plain;
}

// How far a saved game has got, as the series listing says it.
std::string progressOf(const Puzzle& puzzle, SaveStore& store) {
  std::string bytes;
  if (!store.load(bytes).ok()) return "not started";
  return progressOfSavedGame(puzzle, bytes);
}

std::string progressOfFile(const Puzzle& puzzle, const std::string& name) {
  PuzzleSaveStore store(puzzle, findPuzzleSave(kWebSaveFolder, name, puzzle), DamagedSaves::leave);
  return progressOf(puzzle, store);
}

// "NAME<tab>TITLE<tab>DATE<tab>PROGRESS"
std::string summaryLine(const std::string& name, const Puzzle& puzzle, const std::string& progress) {
  return field(name) + "\t" + field(puzzle.text().title) + "\t" + field(puzzle.text().date) + "\t" + progress;
}

void removeFolder(const std::string& folder) {
  if (DIR* directory = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(directory)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") ::unlink((folder + "/" + name).c_str());
    }
    ::closedir(directory);
  }
  ::rmdir(folder.c_str());
}

template <typename Each>
void forEachKept(Each each) {
  DIR* folders = ::opendir(kKeptFolder.c_str());
  if (!folders) return;
  while (const dirent* folder = ::readdir(folders)) {
    const std::string digest = folder->d_name;
    if (digest == "." || digest == "..") continue;
    if (DIR* files = ::opendir((kKeptFolder + "/" + digest).c_str())) {
      while (const dirent* file = ::readdir(files)) {
        const std::string name = file->d_name;
        if (name != "." && name != "..") each(digest, name, kKeptFolder + "/" + digest + "/" + name);
      }
      ::closedir(files);
    }
  }
  ::closedir(folders);
}

// The file at path replaced by bytes as a whole, or left as it was: written
// beside it first, then renamed over it. (The safe file writer's folder lock
// may wait, which a call from the page must never do.)
bool replaceFile(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  if (::close(fd) == 0 && written && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

}  // namespace

void awaitStartPuzzle() { vanto_await_start_puzzle(); }

bool puzzleAsked() { return asked.has_value(); }

void switchPuzzle(Program* program) {
  if (program) endWithSession(*program);
  browser::setLeaveGuard(false);
  vanto_start_afresh();
  for (;;) browser::rest(60000);
}

std::optional<WebPuzzle> takeAskedPuzzle() { return std::exchange(asked, std::nullopt); }

void keepPuzzleFile(WebPuzzle& puzzle) {
  const std::string bytes = std::exchange(puzzle.bytes, {});
  if (bytes.empty() || !puzzle.loaded || !browser::loadStorage()) return;
  const std::string folder = kKeptFolder + "/" + digestText(puzzleDigest(*puzzle.loaded));
  removeFolder(folder);  // the same puzzle under an earlier name
  ::mkdir(kKeptFolder.c_str(), 0755);
  ::mkdir(folder.c_str(), 0755);
  if (writeFileSafely(folder + "/" + puzzle.fileName, bytes).ok()) browser::syncStorage();
}

std::unique_ptr<SaveStore> webSaveStoreFor(const WebPuzzle& puzzle) {
  if (puzzle.loaded) browser::loadStorage();  // the folder as the storage holds it, to find the game in
  std::string path = savedGamePath(kWebSaveFolder, puzzle);
  return std::make_unique<WebSaveStore>(savedGameStore(puzzle, path), path);
}

void tellPuzzleState(const ProgramNews& news, const std::optional<ProgramNews>& before) {
  // The title says "solved" with the grid, so a change of either changes it.
  if (!before || before->title != news.title) vanto_tell_solved(news.solved, news.title.c_str());
  if (!before || before->showing != news.showing || before->title != news.title) vanto_puzzles_changed();
}

}  // namespace vanto

using vanto::answer;

extern "C" {

EMSCRIPTEN_KEEPALIVE char* vantoPuzzleName() { return vanto::incomingName; }

// What the page's script takes from the program rather than repeats, as JSON:
// where it writes a file for the calls below and the room for its name, how
// much of a file it reads (one byte beyond what the reader takes, so that the
// reader refuses a larger file and says why), and the series' numbers.
EMSCRIPTEN_KEEPALIVE const char* vantoPageLimits() {
  answer = std::string("{\"incoming\":\"") + vanto::kIncomingPath +
           "\",\"nameSize\":" + std::to_string(vanto::kNameSize) +
           ",\"readLimit\":" + std::to_string(vanto::kLargestPuzzleFile + 1) +
           ",\"firstNumber\":" + std::to_string(vanto::kFirstSeriesNumber) +
           ",\"lastNumber\":" + std::to_string(vanto::kLastSeriesNumber) + "}";
  return answer.c_str();
}

// Opens the record the page wrote: "" when it plays (as the first run, or
// once the run in play has ended for it), else the one line that says why
// not. `keep`: the puzzle is kept in the storage and listed.
EMSCRIPTEN_KEEPALIVE const char* vantoOpenPuzzle(int keep) {
  const std::string name = vanto::plainName({vanto::incomingName, strnlen(vanto::incomingName, vanto::kNameSize)});
  std::string bytes;
  const bool read = vanto::readWhole(vanto::kIncomingPath, bytes);
  ::unlink(vanto::kIncomingPath);
  vanto::RecordReading opened =
      read ? vanto::playableRecord(bytes) : vanto::RecordReading{std::nullopt, "the file cannot be read"};
  if (!opened.puzzle) {
    answer = vanto::openRefusal(name, opened.reason);
    return answer.c_str();
  }
  vanto::asked = vanto::WebPuzzle{{std::move(opened.puzzle), name}, keep ? std::move(bytes) : std::string()};
  answer.clear();
  return answer.c_str();
}

// Puzzle #14 again.
EMSCRIPTEN_KEEPALIVE void vantoOpenBuiltIn() { vanto::asked = vanto::WebPuzzle{}; }

// The page could not start afresh with the puzzle asked for: the run goes on.
EMSCRIPTEN_KEEPALIVE void vantoForgetAskedPuzzle() { vanto::asked.reset(); }

// The record the page wrote, for its lists: "NAME<tab>TITLE<tab>DATE<tab>PROGRESS"
// (the progress of its saved game), "" when it cannot be played.
EMSCRIPTEN_KEEPALIVE const char* vantoPuzzleSummary() {
  const std::string name = vanto::plainName({vanto::incomingName, strnlen(vanto::incomingName, vanto::kNameSize)});
  std::string bytes;
  const bool read = vanto::readWhole(vanto::kIncomingPath, bytes);
  ::unlink(vanto::kIncomingPath);
  const vanto::RecordReading opened = read ? vanto::playableRecord(bytes) : vanto::RecordReading{};
  answer = opened.puzzle ? vanto::summaryLine(name, *opened.puzzle, vanto::progressOfFile(*opened.puzzle, name)) : "";
  return answer.c_str();
}

// Puzzle #14 and the puzzles kept in the storage, one line each:
// "NAME<tab>TITLE<tab>DATE<tab>PROGRESS", Puzzle #14's name empty.
EMSCRIPTEN_KEEPALIVE const char* vantoKeptPuzzles() {
  // Read as the folder holds it: no wait for the storage here, as the program waits meanwhile.
  vanto::ClassicSaveStore builtIn(std::string(vanto::kWebSaveFolder) + "/" + std::string(vanto::kSaveFileName),
                                  vanto::DamagedSaves::leave);
  answer = vanto::summaryLine("", vanto::builtInPuzzle(), vanto::progressOf(vanto::builtInPuzzle(), builtIn)) + "\n";
  vanto::forEachKept([](const std::string&, const std::string& name, const std::string& path) {
    std::string bytes;
    if (!vanto::readWhole(path, bytes)) return;
    const vanto::RecordReading opened = vanto::playableRecord(bytes);
    if (opened.puzzle) {
      answer += vanto::summaryLine(name, *opened.puzzle, vanto::progressOfFile(*opened.puzzle, name)) + "\n";
    }
  });
  return answer.c_str();
}

// Opens a kept puzzle again by its name; "" when it plays, else why not.
EMSCRIPTEN_KEEPALIVE const char* vantoOpenKept() {
  const std::string wanted = vanto::plainName({vanto::incomingName, strnlen(vanto::incomingName, vanto::kNameSize)});
  answer = vanto::openRefusal(wanted, "the browser's storage no longer holds it");
  vanto::forEachKept([&wanted](const std::string&, const std::string& name, const std::string& path) {
    std::string bytes;
    if (name != wanted || !vanto::readWhole(path, bytes)) return;
    vanto::RecordReading opened = vanto::playableRecord(bytes);
    if (!opened.puzzle) return;
    vanto::asked = vanto::WebPuzzle{{std::move(opened.puzzle), name}, {}};
    answer.clear();
  });
  return answer.c_str();
}

// The kept files that are crossword files rather than records (kept so by an
// earlier build of the page), one path a line: the page makes each a record
// with its file readers and hands it to vantoConvertKept. Until then they
// are neither listed nor opened, and never removed.
EMSCRIPTEN_KEEPALIVE const char* vantoKeptFilesToConvert() {
  answer.clear();
  vanto::forEachKept([](const std::string&, const std::string&, const std::string& path) {
    std::string bytes;
    if (vanto::readWhole(path, bytes) && !vanto::looksLikePuzzleRecord(bytes)) answer += path + "\n";
  });
  return answer.c_str();
}

// Replaces the kept file vantoPuzzleName() names by its path with the record
// the page wrote, in the folder of the record's puzzle: "" when done, else
// why not (the file is left as it was). The page syncs the storage after.
EMSCRIPTEN_KEEPALIVE const char* vantoConvertKept() {
  const std::string path(vanto::incomingName, strnlen(vanto::incomingName, vanto::kNameSize));
  std::string record;
  const bool read = vanto::readWhole(vanto::kIncomingPath, record);
  ::unlink(vanto::kIncomingPath);
  std::string file;
  const std::string prefix = vanto::kKeptFolder + "/";
  const std::size_t slash = path.find('/', prefix.size());
  const std::string name = slash == std::string::npos ? std::string() : path.substr(slash + 1);
  const vanto::RecordReading opened = read ? vanto::playableRecord(record) : vanto::RecordReading{};
  if (!path.starts_with(prefix) || name.empty() || name != vanto::plainName(name) || !vanto::readWhole(path, file) ||
      vanto::looksLikePuzzleRecord(file)) {
    answer = "it is not a kept crossword file";
  } else if (!opened.puzzle) {
    answer = "its record cannot be read";
  } else {
    const std::string folder = prefix + vanto::digestText(vanto::puzzleDigest(*opened.puzzle));
    ::mkdir(folder.c_str(), 0755);
    if (!vanto::replaceFile(folder + "/" + name, record)) {
      answer = "the browser's storage cannot take it";
      return answer.c_str();
    }
    if (folder + "/" + name != path) {
      ::unlink(path.c_str());
      ::rmdir(path.substr(0, slash).c_str());  // only when nothing else is in it
    }
    answer.clear();  // the page brings the storage up to date (no wait here: the page calls in)
  }
  return answer.c_str();
}

}  // extern "C"
