#include "hosts/program/script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vanto {

namespace {

IoResult systemFailure(int number) { return {kBadFileNumber, std::strerror(number)}; }

// Text is printable characters and white space; UTF-8 passes, since its bytes
// are all 0x80 or above.
bool isTextByte(unsigned char byte) {
  if (byte >= 0x20) return byte != 0x7f;
  return byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
}

IoResult readAll(int fd, std::string& text) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return systemFailure(errno);
  if (S_ISDIR(info.st_mode)) return systemFailure(EISDIR);
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return systemFailure(errno);
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!isTextByte(byte)) {
      return {kTypeMismatch, "not a text file (byte " + std::to_string(byte) + " at offset " + std::to_string(i) + ")"};
    }
  }
  return {};
}

}  // namespace

IoResult readScriptText(const std::string& path, std::string& text) {
  text.clear();
  if (path == kStandardInputName) return readAll(STDIN_FILENO, text);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return systemFailure(errno);
  IoResult result = readAll(fd, text);
  ::close(fd);
  return result;
}

}  // namespace vanto
