// Fuzz target for the saved game end to end. The input is written as
// vanto14.sav in a scratch folder; the program builds its play screen, loads
// the file through the file store (answering Continue), saves the game
// through the safe writer, and a second run loads the new file. Whatever the
// bytes, the first load follows the file's rules, the new file is well formed
// and nothing else is left in the folder, and the letters and the cursor
// survive the round trip.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "flow/program.h"
#include "flow/save_file.h"
#include "flow/saved_game.h"
#include "fuzz_support.h"
#include "hosts/files/file_save_store.h"
#include "puzzle/builtin_puzzle.h"

namespace vanto::fuzz {
namespace {

// Answers every wait with the same key; a poll finds it too.
class SameKey : public KeySource {
 public:
  explicit SameKey(KeyPress press) : press_(press) {}
  void deliverPending(Keyboard& keyboard) override { keyboard.press(press_); }
  void deliverAtLeastOne(Keyboard& keyboard) override { keyboard.press(press_); }

 private:
  KeyPress press_;
};

// A run of the program up to the end of the load, on its own console.
struct LoadedRun {
  explicit LoadedRun(SaveStore& store) {
    console.saves = &store;
    console.keyboard.connect(&answer);
    console.screen.setDisplayMode(DisplayMode::graphics);
    fillClueBook(program.clueBook);
    fillLetterGlyphs(program.letterGlyphs);
    buildMainScreen(program);
    loadSavedGame(program);
  }
  Console console;
  Program program{console, builtInPuzzle(), puzzle14::kLook};
  ScopedErrorTrap trap = errorTrap(program);
  SameKey answer{{.key = Key::letter, .character = 'c'}};
};

// The load of a file: a square holds the file's byte when it is a capital
// letter and is empty otherwise; a file whose 125 squares are all byte 255 is
// no game at all.
void requireLoadedAsFile(std::string_view bytes, const GameState& state, const RunState& run) {
  const std::string_view squares = bytes.substr(0, std::min(bytes.find('\r'), std::size_t{puzzle14::kWhiteSquares}));
  bool progress = squares.size() < puzzle14::kWhiteSquares;
  for (int cell = 1; cell <= puzzle14::kWhiteSquares; ++cell) {
    const auto index = static_cast<std::size_t>(cell - 1);
    const char byte = index < squares.size() ? squares[index] : kEmptySquareByte;
    progress = progress || byte != kEmptySquareByte;
    // Puzzle #14's squares take capital letters alone.
    const CellEntry expected = byte >= 'A' && byte <= 'Z' ? CellEntry::of(byte) : CellEntry();
    if (state.cellEntries[cell] != expected) finding("square " + std::to_string(cell) + " loaded wrongly");
  }
  require(run.resumed == progress, "a file with progress was not resumed, or one without was");
  if (progress) require(state.cursorCell == parseSaveFile(bytes).cursorCell, "cursor not restored from the file");
}

void requireParsedInRange(std::string_view bytes) {
  const SaveFileContents contents = parseSaveFile(bytes);
  require(contents.squares.size() <= puzzle14::kWhiteSquares, "more than 125 squares read");
  require(contents.cursorCell >= 1 && contents.cursorCell <= puzzle14::kWhiteSquares, "cursor square out of range");
}

}  // namespace
}  // namespace vanto::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vanto;
  using namespace vanto::fuzz;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  requireParsedInRange(input);

  const std::filesystem::path path = scratchFolder() / std::string(kSaveFileName);
  writeWholeFile(path, input);
  // The game's reading of any bytes; keeping files aside is tested in tests/hosts.
  FileSaveStore store(path.string(), DamagedSaves::leave);

  LoadedRun first(store);
  const GameState& loaded = first.program.state;
  requireLoadedAsFile(input, loaded, first.program.run);
  require(writeSavedGame(first.program), "the game could not be saved in the scratch folder");
  const std::string saved = readWholeFile(path);
  requireSavedFileOf(saved, loaded);
  require(folderEntries(scratchFolder()) == std::vector<std::string>{std::string(kSaveFileName)},
          "the save left another file in its folder");

  LoadedRun second(store);
  const GameState& again = second.program.state;
  require(again.cellEntries == loaded.cellEntries, "letters changed over a save and a load");
  const bool anyLetter =
      saved.substr(0, puzzle14::kWhiteSquares).find_first_not_of(kEmptySquareByte) != std::string::npos;
  require(second.program.run.resumed == anyLetter, "the saved game's progress was not seen again");
  if (anyLetter) require(again.cursorCell == loaded.cursorCell, "cursor changed over a save and a load");
  return 0;
}
