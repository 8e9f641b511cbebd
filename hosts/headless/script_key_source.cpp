#include "hosts/headless/script_key_source.h"

#include "platform/console.h"

namespace vanto {

const ScriptKey& ScriptKeySource::take() {
  if (next_ >= keys_.size()) throw RunStopped{};
  return keys_[next_++];
}

void ScriptKeySource::deliverPending(Keyboard& keyboard) {
  const ScriptKey& key = take();
  if (!key.idle) keyboard.press(key.press);
}

void ScriptKeySource::deliverAtLeastOne(Keyboard& keyboard) {
  for (;;) {
    const ScriptKey& key = take();
    if (key.idle) continue;
    keyboard.press(key.press);
    return;
  }
}

}  // namespace vanto
