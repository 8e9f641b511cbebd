// The one place where failed screen, keyboard and file operations report their
// error number. Operations never throw: they raise the number here and return,
// having done no more than their rules allow. The game flow installs a handler
// (its error trap) that records the number and lets the run go on.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace vanto {

// Every error number the program raises, with its message.
// clang-format off
inline constexpr int kIllegalFunctionCall = 5;
inline constexpr int kOutOfMemory         = 7;
inline constexpr int kTypeMismatch        = 13;
inline constexpr int kBadFileNumber       = 52;  // bad file name or number
inline constexpr int kFileNotFound        = 53;
inline constexpr int kDiskFull            = 61;
inline constexpr int kBadFileName         = 64;
inline constexpr int kPermissionDenied    = 70;
inline constexpr int kPathAccessError     = 75;  // any other failure of a file operation

struct ErrorText {
  int number;
  std::string_view message;
};
inline constexpr std::array<ErrorText, 9> kErrorTexts = {{
    {kIllegalFunctionCall, "Illegal function call"},
    {kOutOfMemory,         "Out of memory"},
    {kTypeMismatch,        "Type mismatch"},
    {kBadFileNumber,       "Bad file name or number"},
    {kFileNotFound,        "File not found"},
    {kDiskFull,            "Disk full"},
    {kBadFileName,         "Bad file name"},
    {kPermissionDenied,    "Permission denied"},
    {kPathAccessError,     "Path/file access error"},
}};
// clang-format on

// The message of an error number; empty for a number the program never raises.
constexpr std::string_view errorMessage(int number) {
  for (const ErrorText& text : kErrorTexts)
    if (text.number == number) return text.message;
  return {};
}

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
