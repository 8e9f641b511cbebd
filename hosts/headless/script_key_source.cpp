/*
 * Turns script tokens into keyboard presses through take(), which counts them and throws
 * RunStopped once the script gives no more, even in the middle of a wait.
 */
#include "hosts/headless/script_key_source.h"

#include "platform/console.h"

namespace vanto {

ScriptKey ScriptKeySource::take() {
  const std::optional<ScriptKey> key = keys_.next();
  if (!key) throw RunStopped{};
  ++used_;
  if (key->idle) ++idles_;
  return *key;
}

void ScriptKeySource::deliverPending(Keyboard& keyboard) {
  const ScriptKey key = take();
  if (!key.idle) keyboard.press(key.press);
}

void ScriptKeySource::deliverAtLeastOne(Keyboard& keyboard) {
  for (;;) {
    const ScriptKey key = take();
    if (key.idle) continue;
    keyboard.press(key.press);
    return;
  }
}

}  // namespace vanto
