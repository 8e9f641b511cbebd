/*
 * Builds the console before the program that refers to it, then lends the console and program bare
 * pointers to the store and the host's parts, which must stay alive while the program runs.
 */
#include "hosts/game/game_run.h"

namespace vanto {

GameRun::GameRun(const PlayedPuzzle& played, std::unique_ptr<SaveStore> saves)
    : saves_(std::move(saves)),
      console_(std::make_unique<Console>()),
      program_(std::make_unique<Program>(*console_, played.puzzle(), played.look())) {
  console_->saves = saves_.get();
}

void GameRun::connect(KeySource& keys, PauseTimer& timer, ProgramListener* listener) {
  console_->keyboard.connect(&keys);
  console_->timer = &timer;
  program_->listener = listener;
}

}  // namespace vanto
