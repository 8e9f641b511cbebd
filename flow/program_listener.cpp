// The news a run tells its listener, worked out from the play state alone.
#include "flow/program_listener.h"

#include "flow/screen_description.h"
#include "flow/tool_notices.h"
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
  const bool solved = gridSolved(program.puzzle, program.state);
  std::string words = listener->wantsWords() ? describeScreen(program) : std::string();
  // The title follows the puzzle and the grid's state alone, so it is made
  // only for news.
  const std::optional<ProgramNews>& told = listener->told();
  std::string playTime = clockTime(program.tools.playTenths);
  if (told && told->solved == solved && told->showing == program.showing && told->words == words &&
      told->playTime == playTime)
    return;
  listener->tell({playTitle(program.puzzle, solved), solved, program.showing, std::move(words), std::move(playTime)});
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
