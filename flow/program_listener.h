// What a run tells its host as it changes, so that no host has to ask: the
// title a window shows (the puzzle's name, and "solved" once it is), whether
// every square holds its solution, and the screen in words. The program tells
// its listener each time it turns to the host for keys, which is when a host
// shows the screen, and at the closing notice; only news that differs from
// what the listener was told last reaches it.
#pragma once

#include <optional>
#include <string>

#include "flow/program.h"

namespace vanto {

struct ProgramNews {
  std::string title;  // playTitle: the puzzle's name, "solved" added once it is
  bool solved = false;
  Showing showing = Showing::title;
  std::string words;     // describeScreen; empty for a listener that wants no words
  std::string playTime;  // the timer as "12:34", for a window's title and under the page's canvas
  friend bool operator==(const ProgramNews&, const ProgramNews&) = default;
};

class ProgramListener {
 public:
  // wantsWords: the screen in words is worked out for this listener.
  explicit ProgramListener(bool wantsWords) : wantsWords_(wantsWords) {}
  virtual ~ProgramListener() = default;

  bool wantsWords() const { return wantsWords_; }
  // What was told last; none before the first news.
  const std::optional<ProgramNews>& told() const { return told_; }
  // Hands the news on when it differs from what was told last.
  void tell(const ProgramNews& news);

 protected:
  // before: what was told last; none the first time.
  virtual void changed(const ProgramNews& news, const std::optional<ProgramNews>& before) = 0;

 private:
  bool wantsWords_;
  std::optional<ProgramNews> told_;
};

// Tells the program's listener, if it has one, how the run stands now.
void tellListener(const Program& program);

// For the length of a run: the program's listener is told before each time
// the program asks the host's key source for keys.
class ListenedKeys final : public KeySource {
 public:
  explicit ListenedKeys(Program& program);
  ~ListenedKeys() override;
  ListenedKeys(const ListenedKeys&) = delete;
  ListenedKeys& operator=(const ListenedKeys&) = delete;

  void deliverPending(Keyboard& keyboard) override;
  void deliverAtLeastOne(Keyboard& keyboard) override;

 private:
  Program& program_;
  KeySource* host_;
};

}  // namespace vanto
