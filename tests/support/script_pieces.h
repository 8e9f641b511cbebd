// A key script's text as a stream hands it over: in pieces of a given size,
// read once, perhaps ending in a failed read.
#pragma once

#include <string>
#include <string_view>

#include "hosts/headless/key_script.h"

namespace vanto::testing {

class ScriptPieces : public ScriptText {
 public:
  ScriptPieces(std::string text, std::size_t size, IoResult end = {})
      : text_(std::move(text)), size_(size), end_(std::move(end)) {}
  IoResult read(std::string_view& piece) override {
    piece = std::string_view(text_).substr(std::min(at_, text_.size()), size_);
    at_ += piece.size();
    return piece.empty() ? end_ : IoResult{};
  }
  bool restart() override { return false; }
  std::size_t handedOver() const { return at_; }

 private:
  std::string text_;
  std::size_t size_;
  IoResult end_;
  std::size_t at_ = 0;
};

}  // namespace vanto::testing
