// vanto14-sketch [SCRIPT] -o OUT.png
//
// Runs a script of screen operations (standard input when no SCRIPT is given)
// and writes the screen as a palette PNG: the bench for designing drawing
// strings and for trying the primitives end to end. A failing operation
// reports "error N at line L" and the script goes on, as the game's error
// trap does.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/screenshots/screenshot.h"
#include "tools/sketch/sketch_script.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kFileError = 1;

int usage() {
  std::cerr << "usage: vanto14-sketch [SCRIPT] -o OUT.png\n";
  return kUsageError;
}

struct NumberedStep {
  int line;
  vanto::sketch::Step step;
};

}  // namespace

int main(int argc, char** argv) {
  std::string scriptPath;
  std::string outputPath;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "-o" && i + 1 < argc && outputPath.empty()) {
      outputPath = argv[++i];
    } else if ((argument == "-" || argument.empty() || argument[0] != '-') && scriptPath.empty()) {
      scriptPath = argument;
    } else {
      return usage();
    }
  }
  if (outputPath.empty()) return usage();

  std::ifstream file;
  if (!scriptPath.empty() && scriptPath != "-") {
    file.open(scriptPath, std::ios::binary);
    if (!file) {
      std::cerr << "vanto14-sketch: cannot read " << scriptPath << "\n";
      return kFileError;
    }
  }
  std::istream& script = file.is_open() ? static_cast<std::istream&>(file) : std::cin;

  // The whole script is read first: a line that is no operation stops it
  // before anything runs.
  std::vector<NumberedStep> steps;
  std::string text;
  for (int number = 1; std::getline(script, text); ++number) {
    vanto::sketch::ParsedLine parsed = vanto::sketch::parseLine(text);
    if (parsed.blank) continue;
    if (!parsed.step) {
      std::cerr << "vanto14-sketch: line " << number << " is not an operation: " << parsed.problem << "\n";
      return kUsageError;
    }
    steps.push_back({number, std::move(parsed.step)});
  }

  vanto::ErrorChannel errors;
  vanto::Screen screen(errors);
  screen.setDisplayMode(vanto::DisplayMode::graphics);
  int currentLine = 0;
  errors.install([&currentLine](int number) { std::cout << "error " << number << " at line " << currentLine << "\n"; });
  for (const NumberedStep& s : steps) {
    currentLine = s.line;
    s.step(screen);
  }

  // In the text mode the foreground that printing uses is the text layer's.
  const vanto::Surface& surface = screen.surface;
  const int foreground =
      surface.displayMode() == vanto::DisplayMode::graphics ? surface.foregroundColour() : screen.text.textForeground();
  std::cout << "last_point " << surface.lastPoint().x << " " << surface.lastPoint().y << " draw_colour "
            << surface.drawColour() << " foreground " << foreground << "\n";
  if (const vanto::IoResult written = vanto::writeScreenshotPng(screen, outputPath); !written.ok()) {
    std::cerr << "vanto14-sketch: cannot write " << outputPath << ": " << written.reason << "\n";
    return kFileError;
  }
  return 0;
}
