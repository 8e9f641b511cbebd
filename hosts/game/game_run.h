// One run of the game, wired the same way by every host: a console, the
// program over it playing the chosen puzzle, and the store of its saved
// game, then the host's key source, timer and listener connected. A host
// makes the run, builds its own parts over the run's console, connects them
// and calls run().
#pragma once

#include <memory>

#include "flow/program.h"
#include "flow/program_listener.h"
#include "hosts/game/played_puzzle.h"
#include "platform/console.h"

namespace vanto {

class GameRun {
 public:
  // played outlives the run; saves: none keeps no saved game.
  GameRun(const PlayedPuzzle& played, std::unique_ptr<SaveStore> saves);

  // The host's parts. listener: told the title, "solved" and the screen in
  // words as they change (none: nobody is).
  void connect(KeySource& keys, PauseTimer& timer, ProgramListener* listener = nullptr);

  Console& console() { return *console_; }
  Program& program() { return *program_; }
  // Runs the program to its end and returns its exit code (runProgram).
  int run() { return runProgram(*program_); }

 private:
  std::unique_ptr<SaveStore> saves_;
  std::unique_ptr<Console> console_;  // on the heap: its frame is too big for the page's stack
  std::unique_ptr<Program> program_;
};

}  // namespace vanto
