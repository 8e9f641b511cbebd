// The one place where failed screen, keyboard and file operations report their
// error number. Operations never throw: they raise the number here and return,
// having done no more than their rules allow. The game flow installs a handler
// (its error trap) that records the number and lets the run go on.
#pragma once

#include <functional>
#include <string>

namespace vanto {

inline constexpr int kIllegalFunctionCall = 5;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kTypeMismatch = 13;
inline constexpr int kBadFileNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kBadFileName = 64;

// The outcome of a host's file or storage operation: 0 on success, else the
// error number to raise, with a reason a person can read.
struct IoResult {
  int error = 0;
  std::string reason;
  bool ok() const { return error == 0; }
};

class ErrorChannel {
 public:
  using Handler = std::function<void(int number)>;

  // Reports a failed operation. With a handler installed it is called; either
  // way the number is kept as the last one raised.
  void raise(int number) {
    last_ = number;
    ++count_;
    if (handler_) handler_(number);
  }
  void install(Handler handler) { handler_ = std::move(handler); }
  bool trapInstalled() const { return static_cast<bool>(handler_); }

  int lastRaised() const { return last_; }
  int raisedCount() const { return count_; }

 private:
  Handler handler_;
  int last_ = 0;
  int count_ = 0;
};

// Keeps a handler installed for as long as it lives and removes it at the end,
// so that a handler referring to a run's state never outlives the run (a host
// may keep the channel, and raise on it, after the run is gone).
class ScopedErrorTrap {
 public:
  ScopedErrorTrap(ErrorChannel& channel, ErrorChannel::Handler handler) : channel_(channel) {
    channel_.install(std::move(handler));
  }
  ~ScopedErrorTrap() { channel_.install({}); }
  ScopedErrorTrap(const ScopedErrorTrap&) = delete;
  ScopedErrorTrap& operator=(const ScopedErrorTrap&) = delete;

 private:
  ErrorChannel& channel_;
};

}  // namespace vanto
