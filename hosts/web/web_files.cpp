// The page's file readers, a module of their own (vanto14-files.js and .wasm)
// that the page fetches the first time it must read a crossword file, so that
// a visit that only plays never downloads them. It turns a file into the
// puzzle record the program plays from (puzzle/puzzle_record.h), refusing
// it as the desktop refuses it. The page's side is web/vanto14-puzzles.js.
#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

#include "formats/puzzle_file.h"
#include "hosts/files/printable_name.h"
#include "hosts/web/page_name.h"
#include "puzzle/puzzle_record.h"

namespace {
std::string answer;  // what the last call gave, kept until the next
}  // namespace

extern "C" {

// The file's puzzle as a record, or the one line that says why it cannot be
// played ("vanto14: cannot open NAME: REASON"); a record begins with its
// first line (kPuzzleRecordMagic), a refusal never does. The answer's size
// is vantoAnswerSize().
EMSCRIPTEN_KEEPALIVE const char* vantoFileRecord(const char* name, int nameSize, const char* bytes, int size) {
  const std::string shown = vanto::plainName({name, static_cast<std::size_t>(nameSize)});
  const vanto::OpenedPuzzle opened = vanto::openPuzzleToPlay({bytes, static_cast<std::size_t>(size)});
  answer = opened.puzzle ? vanto::puzzleRecord(*opened.puzzle) : vanto::openRefusal(shown, opened.reason);
  return answer.data();
}

EMSCRIPTEN_KEEPALIVE int vantoAnswerSize() { return static_cast<int>(answer.size()); }

}  // extern "C"
