// The queue of pending keys and the program's ways of reading it. Keys come
// from the host through press(); when the program finds the queue empty it
// asks the connected source for more, so a host needs no thread of its own.
#include "platform/keyboard.h"

namespace vanto {

void Keyboard::press(const KeyPress& press) {
  const KeyCode code = translateKey(press, flags_);
  if (code.empty() || queue_.size() >= kQueueCapacity) return;  // a full queue loses the press
  queue_.push_back(code);
}

void Keyboard::pressPointer(PointerPress where) {
  if (queue_.size() >= kQueueCapacity) return;
  queue_.push_back(kPointerKey);
  pointers_.push_back(where);
}

KeyCode Keyboard::take() {
  const KeyCode code = queue_.front();
  queue_.pop_front();
  if (code == kPointerKey) {
    lastPointer_ = pointers_.front();
    pointers_.pop_front();
  }
  return code;
}

KeyCode Keyboard::pollKey() {
  if (queue_.empty() && source_) source_->deliverPending(*this);
  if (queue_.empty()) return {};
  return take();
}

KeyCode Keyboard::waitAnyKey() {
  // With no source connected nothing can ever arrive, so waiting would hang.
  while (queue_.empty()) {
    if (!source_) return {};
    source_->deliverAtLeastOne(*this);
  }
  return take();
}

KeyCode Keyboard::waitKey() {
  for (;;) {
    const KeyCode code = waitAnyKey();
    if (!code.isScanCode()) return code;  // a character, or no key with no source
  }
}

}  // namespace vanto
