// Options are all long and stand alone or take the next argument as their
// value. Options of one host given with another host's are refused rather
// than quietly ignored.
#include "hosts/program/command_line.h"

#include <charconv>

#include "hosts/files/printable_name.h"
#include "hosts/files/save_folder.h"

namespace vanto {

namespace {

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "2x" leaves end short of the text's end and is refused, as are an empty text, a leading space
// and a number too large for int. The scale is written on success alone.
bool parseScale(std::string_view text, int& scale) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > kLargestScale) return false;
  scale = value;
  return true;
}

// A puzzle of the series by its number; false for anything else.
bool parseSeriesNumber(std::string_view text, int& number) {
  // Parsed into a local first, so a refused text leaves the caller's number as it was.
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < kFirstSeriesNumber ||
      value > kLastSeriesNumber)
    return false;
  number = value;
  return true;
}

// Tells a bare puzzle number from a file name: "14" is digits throughout, "14.puz" is not. The
// empty text needs its own test, as find_first_not_of finds nothing wrong in it.
bool allDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

const std::string kSeriesRange =
    "a puzzle number from " + std::to_string(kFirstSeriesNumber) + " to " + std::to_string(kLastSeriesNumber);

// Starts from a new CommandLine, so whatever the options before the mistake had set is dropped.
CommandLine usageError(std::string message) {
  CommandLine line;
  line.action = CommandLine::Action::usageError;
  line.error = std::move(message);
  return line;
}

// Which host the options asked for, and the first option of each given.
struct HostsAskedFor {
  // Filled while the arguments are read and judged once they have all been seen, so --keys may
  // come before the --headless it belongs to. The views point into the arguments, and the first
  // option of a kind is kept to be named in a message.
  bool headless = false;
  bool exportFile = false;
  bool list = false;
  std::string_view windowOption;    // the first option of the window host given
  std::string_view headlessOption;  // the first option of the headless host given
  std::string_view saveDirOption;   // an option of both hosts
  std::string_view printOption;     // the first option of a printed sheet given
};

// Compares the last four characters with ASCII capitals lowered, so "SHEET.PDF" passes whatever
// the locale. The lowering works on a copy, since a view cannot be written through.
bool endsInPdf(std::string_view path) {
  if (path.size() < 4) return false;
  std::string ending(path.substr(path.size() - 4));
  for (char& c : ending) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ending == ".pdf";
}

// Why the options cannot go together, or nothing.
std::string mixedOptions(const HostsAskedFor& asked) {
  // The first rule broken gives the message, so the order of the tests matters: --keys with
  // --export but no --headless is reported as a stray headless option.
  if (!asked.headlessOption.empty() && !asked.headless)
    return std::string(asked.headlessOption) + " is an option of --headless";
  if (asked.headless && asked.exportFile) return "--headless and --export cannot be combined";
  // The save folder is left out of this test on purpose of the message below: --list with
  // --save-dir passes.
  if (asked.list && (asked.headless || asked.exportFile || !asked.windowOption.empty()))
    return "--list stands alone (with --save-dir at most)";
  if (!asked.saveDirOption.empty() && asked.exportFile) return "--save-dir is not an option of --export";
  if (!asked.windowOption.empty() && (asked.headless || asked.exportFile))
    return std::string(asked.windowOption) + " is an option of the window";
  // Asks for --export alone; the path's ending is tested by parseCommandLine after this has
  // passed.
  if (!asked.printOption.empty() && !asked.exportFile)
    return std::string(asked.printOption) + " is an option of --export to a .pdf file";
  return {};
}

}  // namespace

// Reads the arguments once from left to right, returning at the first one it cannot take, then
// checks how the options go together. Reading starts at index 0, so the program's own name must
// not be among the arguments: it would be taken for the crossword file.
CommandLine parseCommandLine(const std::vector<std::string_view>& args) {
  CommandLine line;
  HostsAskedFor asked;

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Fetches the value of an option that takes one; another option in its
    // place is a forgotten value, not a file name.
    auto value = [&](std::string& into) {
      // Taking the value moves i on, so the loop does not read it again as an argument. A single
      // "-" passes, which --keys needs for standard input; on failure neither i nor the target
      // changes.
      if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].starts_with("--")) return false;
      into = std::string(args[++i]);
      return true;
    };
    std::string text;
    // Help and version return at once, before the options are checked against one another; a
    // mistake further left has already been reported by then.
    if (arg == "--help" || arg == "-h") {
      line.action = CommandLine::Action::help;
      return line;
    }
    if (arg == "--version") {
      line.action = CommandLine::Action::version;
      return line;
    }
    if (arg == "--headless") {
      asked.headless = true;
    } else if (arg == "--window") {
      // The first window option is remembered for messages, but the last one decides the mode:
      // --fullscreen --window ends up in a window.
      asked.windowOption = asked.windowOption.empty() ? arg : asked.windowOption;
      line.fullscreen = false;
    } else if (arg == "--fullscreen") {
      asked.windowOption = asked.windowOption.empty() ? arg : asked.windowOption;
      line.fullscreen = true;
    } else if (arg == "--scale") {
      // The tests run in this order because parseScale reads the text that value() has just
      // fetched.
      if (!value(text) || !parseScale(text, line.scale))
        return usageError("--scale needs a whole number from 1 to " + std::to_string(kLargestScale));
      asked.windowOption = asked.windowOption.empty() ? arg : asked.windowOption;
    } else if (arg == "--keys" || arg == "--screenshot" || arg == "--report") {
      // The reference picks the field to fill, so the three options share one check and one
      // message; giving an option twice keeps the later file name.
      std::string& into = arg == "--keys"         ? line.keysPath
                          : arg == "--screenshot" ? line.screenshotPath
                                                  : line.reportPath;
      if (!value(into)) return usageError(std::string(arg) + " needs a file name");
      asked.headlessOption = asked.headlessOption.empty() ? arg : asked.headlessOption;
    } else if (arg == "--num-lock" || arg == "--caps-lock") {
      (arg == "--num-lock" ? line.numLock : line.capsLock) = true;
      asked.headlessOption = asked.headlessOption.empty() ? arg : asked.headlessOption;
    } else if (arg == "--save-dir") {
      if (!value(line.saveDir)) return usageError("--save-dir needs a folder");
      asked.saveDirOption = arg;
    } else if (arg == "--puzzle") {
      if (!value(text) || !parseSeriesNumber(text, line.seriesNumber))
        return usageError("--puzzle needs " + kSeriesRange);
    } else if (arg == "--list") {
      asked.list = true;
    } else if (arg == "--paper") {
      // The match is exact, so "A4" in capitals is refused. The bad value already stored in
      // line.paper does no harm, as usageError returns a new line.
      if (!value(line.paper) || (line.paper != "a4" && line.paper != "letter"))
        return usageError("--paper needs a4 or letter");
      asked.printOption = asked.printOption.empty() ? arg : asked.printOption;
    } else if (arg == "--solution") {
      line.solution = true;
      asked.printOption = asked.printOption.empty() ? arg : asked.printOption;
    } else if (arg == "--export") {
      if (!value(line.exportPath)) return usageError("--export needs a file name");
      asked.exportFile = true;
    } else if (arg.starts_with("-")) {
      // Tested after the known options. A crossword file whose name begins with a dash also lands
      // here, and needs a path in front, as in "./-x.puz".
      return usageError("unknown option '" + printableName(arg, kLongestTokenShown) + "'");
    } else if (allDigits(arg)) {
      // Digits alone are taken as a puzzle number even when out of range, never as a file name; a
      // file named "14" can be given as "./14". This sets the same field as --puzzle, so the later
      // of the two counts.
      if (!parseSeriesNumber(arg, line.seriesNumber))
        return usageError("no puzzle " + printableName(arg, kLongestTokenShown) + " in the series: " + kSeriesRange);
    } else if (line.puzzlePath.empty()) {
      line.puzzlePath = std::string(arg);
    } else {
      return usageError("unexpected argument '" + printableName(arg) + "': one crossword file at a time");
    }
  }

  // Has to come before the tests below: once it passes, a print option is known to have an
  // --export with it, so the path tested for .pdf was really given.
  if (const std::string problem = mixedOptions(asked); !problem.empty()) return usageError(problem);
  // A series number of 0 stands for none given.
  if (line.seriesNumber != 0 && !line.puzzlePath.empty())
    return usageError("a puzzle of the series or a FILE, not both");
  if (asked.list && (line.seriesNumber != 0 || !line.puzzlePath.empty()))
    return usageError("--list stands alone (with --save-dir at most)");
  if (!asked.printOption.empty() && !endsInPdf(line.exportPath))
    return usageError(std::string(asked.printOption) + " is an option of --export to a .pdf file");
  // At most one of the three flags is still set here, as mixedOptions refuses any two together, so
  // the order of these lines does not matter. With none set, the action keeps its default.
  if (asked.list) line.action = CommandLine::Action::list;
  if (asked.headless) line.action = CommandLine::Action::headless;
  if (asked.exportFile) line.action = CommandLine::Action::exportFile;
  return line;
}

// The series range and the largest scale come from the constants the parser checks against, so the
// help follows when they change; the other figures and the option names are plain text to be kept
// in step by hand. The columns are aligned by spaces inside the literals, and a longer inserted
// value shifts the rest of its line.
std::string helpText() {
  const std::string range = std::to_string(kFirstSeriesNumber) + " to " + std::to_string(kLastSeriesNumber);
  return "usage: vanto14 [OPTION]... [N | FILE]\n"
         "Plays Puzzle #14, a 13x13 crossword, Puzzle #N of its series (" +
         range +
         "), or\n"
         "the crossword in FILE (.puz, .ipuz, .jpz or .xd, known by its content), in a\n"
         "window (the default).\n"
         "\n"
         "  --window             play in a window (the default)\n"
         "  --fullscreen         start in fullscreen (Alt+Enter or F11 toggles it)\n"
         "  --scale N            open the window at N times 640x480 (1.." +
         std::to_string(kLargestScale) +
         ")\n"
         "  --headless           run without a window, on a key script, taking no real time\n"
         "  --keys FILE          with --headless: read the key script, whitespace-separated\n"
         "                       key tokens, from FILE (- for standard input)\n"
         "  --screenshot FILE    with --headless: write the final screen as a palette PNG\n"
         "  --report FILE        with --headless: write a JSON report of how the run ended\n"
         "  --num-lock           with --headless: Num Lock is on at the start\n"
         "  --caps-lock          with --headless: Caps Lock is on at the start\n"
         "  --save-dir DIR       keep the saved game (and the window's Ctrl+F5 screenshots)\n"
         "                       in DIR, made if missing; --save-dir " +
         std::string(kDataFolderValue) +
         " keeps them in\n"
         "                       $XDG_DATA_HOME/vanto14 (~/.local/share/vanto14 when unset)\n"
         "  --puzzle N           play Puzzle #N of the series, " +
         range +
         " (N alone does too)\n"
         "  --list               list the series: each puzzle's number, date and progress\n"
         "                       (of the saved games in the current folder or --save-dir)\n"
         "  --export OUT         write the puzzle (Puzzle #14, #N or the one in FILE) as OUT\n"
         "                       (.puz, .ipuz, .jpz or .xd, by its ending) and exit; as a\n"
         "                       .pdf, the puzzle's sheet for printing\n"
         "  --paper a4|letter    with --export to .pdf: the paper (by default the locale's\n"
         "                       LC_PAPER, else A4)\n"
         "  --solution           with --export to .pdf: a page with the filled grid too\n"
         "  --help               show this help and exit\n"
         "  --version            show the version and exit\n"
         "\n"
         "The window starts Num Lock and Caps Lock from the system's lock states;\n"
         "where the system does not report them, both start off.\n"
         "Without --save-dir the game is saved to vanto14.sav in the current folder.\n"
         "A FILE that cannot be played (a grid outside 3x3 to 21x21, no solution,\n"
         "damaged) is refused with the reason, exit status 2.\n";
}

}  // namespace vanto
