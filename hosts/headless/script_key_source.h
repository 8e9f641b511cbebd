// Feeds a key script to the keyboard one token at a time, only when the
// program asks for a key and none is pending, so a long script never overflows
// the queue. When the program asks again after the last token, the run stops.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "hosts/headless/key_script.h"
#include "platform/keyboard.h"

namespace vanto {

class ScriptKeySource : public KeySource {
 public:
  explicit ScriptKeySource(ScriptKeys& keys) : keys_(keys) {}
  // Keys parsed before the run.
  explicit ScriptKeySource(std::vector<ScriptKey> keys)
      : list_(std::make_unique<KeyList>(std::move(keys))), keys_(*list_) {}

  // A poll: hands over the next token's press; an idle token hands over none.
  void deliverPending(Keyboard& keyboard) override;
  // A wait: passes over idle tokens and hands over the next press.
  void deliverAtLeastOne(Keyboard& keyboard) override;

  std::size_t used() const { return used_; }
  // The idle tokens taken so far: a headless run's clock, a tenth of a
  // second each.
  std::int64_t idles() const { return idles_; }

 private:
  ScriptKey take();  // throws RunStopped when the script is used up

  std::unique_ptr<KeyList> list_;
  ScriptKeys& keys_;
  std::size_t used_ = 0;
  std::int64_t idles_ = 0;
};

}  // namespace vanto
