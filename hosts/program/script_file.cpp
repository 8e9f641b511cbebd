/*
 * Hands a key script to the run in pieces of up to 65536 bytes, each checked before it is given
 * out. The constructor cannot return a result, so it keeps a failure in opened_, which read() then
 * returns on every call. read() advances offset_, which serves both the length cap and the
 * positions in messages. restart() seeks back to start_ and sets offset_ to 0 again.
 */
#include "hosts/program/script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vanto {

namespace {

constexpr std::size_t kPieceSize = 65536;

IoResult systemFailure(int number) { return {kBadFileNumber, std::strerror(number)}; }

const char* kindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a file";
}

// Text is printable characters and white space; UTF-8 passes, since its bytes
// are all 0x80 or above.
bool isTextByte(unsigned char byte) {
  if (byte >= 0x20) return byte != 0x7f;
  return byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
}

IoResult tooLong() { return {kBadFileNumber, "longer than " + std::to_string(kLongestScript >> 20) + " MiB"}; }

}  // namespace

FileScriptText::FileScriptText(const std::string& path) {
  if (path == kStandardInputName) {
    fd_ = STDIN_FILENO;
  } else {
    // Without blocking: a FIFO with no writer would hold the open for good.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
      opened_ = systemFailure(errno);
      return;
    }
    ownFd_ = true;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    opened_ = systemFailure(errno);
  } else if (S_ISDIR(info.st_mode)) {
    // Opening a folder read-only succeeds, so the refusal has to come from here, with the system's
    // own wording for EISDIR.
    opened_ = systemFailure(EISDIR);
  } else if (ownFd_ && !S_ISREG(info.st_mode)) {
    opened_ = {kBadFileNumber, std::string("it is ") + kindOf(info.st_mode) + ", not a regular file" +
                                   (S_ISFIFO(info.st_mode) ? " (a stream goes to standard input: --keys -)" : "")};
  } else if (S_ISREG(info.st_mode) && info.st_size > static_cast<off_t>(kLongestScript)) {
    opened_ = tooLong();
  } else {
    // Standard input redirected from a file may already stand past its beginning, so restart()
    // returns to this position and not to 0. Anything but a regular file gets -1 and cannot be
    // restarted.
    start_ = S_ISREG(info.st_mode) ? ::lseek(fd_, 0, SEEK_CUR) : -1;
    seekable_ = start_ >= 0;
    // Reads block from here on: standard input is a stream the run waits for.
    if (ownFd_) ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  }
}

FileScriptText::~FileScriptText() {
  if (ownFd_) ::close(fd_);
}

IoResult FileScriptText::read(std::string_view& piece) {
  piece = {};
  if (!opened_.ok()) return opened_;
  buffer_.resize(kPieceSize);
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return systemFailure(errno);
    const auto length = static_cast<std::size_t>(got);
    for (std::size_t i = 0; i < length; ++i) {
      const auto byte = static_cast<unsigned char>(buffer_[i]);
      if (!isTextByte(byte)) {
        return {kTypeMismatch,
                "not a text file (byte " + std::to_string(byte) + " at offset " + std::to_string(offset_ + i) + ")"};
      }
    }
    // offset_ still excludes this piece: a script of exactly 16 MiB passes, one byte more fails.
    // This also catches a file that grew after the constructor measured it.
    if (offset_ + length > kLongestScript) return tooLong();
    offset_ += length;
    // The view points into buffer_, so the next read() overwrites it. At the end of the input
    // length is 0, and the caller gets success with an empty piece.
    piece = std::string_view(buffer_.data(), length);
    return {};
  }
}

bool FileScriptText::restart() {
  if (!opened_.ok()) return true;  // its failure is told as a file's would be
  if (!seekable_ || ::lseek(fd_, start_, SEEK_SET) != start_) return false;
  offset_ = 0;
  return true;
}

}  // namespace vanto
