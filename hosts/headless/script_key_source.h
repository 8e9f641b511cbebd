// Feeds a key script to the keyboard one token at a time, only when the
// program asks for a key and none is pending, so a long script never overflows
// the queue. When the program asks again after the last token, the run stops.
#pragma once

#include <cstddef>
#include <vector>

#include "hosts/headless/key_script.h"
#include "platform/keyboard.h"

namespace vanto {

class ScriptKeySource : public KeySource {
 public:
  explicit ScriptKeySource(std::vector<ScriptKey> keys) : keys_(std::move(keys)) {}

  // A poll: hands over the next token's press; an idle token hands over none.
  void deliverPending(Keyboard& keyboard) override;
  // A wait: passes over idle tokens and hands over the next press.
  void deliverAtLeastOne(Keyboard& keyboard) override;

  std::size_t used() const { return next_; }

 private:
  const ScriptKey& take();  // throws RunStopped when the script is used up

  std::vector<ScriptKey> keys_;
  std::size_t next_ = 0;
};

}  // namespace vanto
