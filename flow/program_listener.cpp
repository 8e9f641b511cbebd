// The news a run tells its listener, worked out from the play state alone.
#include "flow/program_listener.h"

#include "flow/screen_description.h"
#include "puzzle/completion.h"

namespace vanto {

void ProgramListener::tell(const ProgramNews& news) {
  if (told_ == news) return;
  changed(news, told_);
  told_ = news;
}

void tellListener(const Program& program) {
  ProgramListener* listener = program.listener;
  if (!listener) return;
  ProgramNews news;
  news.solved = gridSolved(program.puzzle, program.state);
  news.title = playTitle(program.puzzle, news.solved);
  news.showing = program.showing;
  if (listener->wantsWords()) news.words = describeScreen(program);
  listener->tell(news);
}

ListenedKeys::ListenedKeys(Program& program) : program_(program), host_(program.console.keyboard.source()) {
  if (program_.listener && host_) program_.console.keyboard.connect(this);
}

ListenedKeys::~ListenedKeys() {
  if (program_.console.keyboard.source() == this) program_.console.keyboard.connect(host_);
}

void ListenedKeys::deliverPending(Keyboard& keyboard) {
  tellListener(program_);
  host_->deliverPending(keyboard);
}

void ListenedKeys::deliverAtLeastOne(Keyboard& keyboard) {
  tellListener(program_);
  host_->deliverAtLeastOne(keyboard);
}

}  // namespace vanto
