// Reading a key script: a regular file or standard input, piece by piece, or
// why it cannot be had. Nothing here may block: a FIFO with no writer and an
// endless device are refused at once.
#include "hosts/program/script_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/scratch_folder.h"

namespace vanto {
namespace {

// The whole text, piece by piece; the number of pieces in pieces.
IoResult readAll(ScriptText& text, std::string& all, int& pieces) {
  // Both results start afresh, so the same variables can serve a second pass after restart().
  all.clear();
  pieces = 0;
  for (;;) {
    std::string_view piece;
    IoResult read = text.read(piece);
    // An empty piece with a good result means the end of the text. On a failure the pieces read
    // before it stay in all.
    if (!read.ok() || piece.empty()) return read;
    all += piece;
    ++pieces;
  }
}

TEST(ScriptFile, AFileIsReadInPiecesAndCanBeReadAgain) {
  testing::ScratchFolder scratch("vanto14-script-file");
  // The tab, carriage return and line feed count as text and must come back unchanged. The whole
  // is 15 + 200000 = 200015 bytes.
  const std::string text = "Space c\tRight\r\n" + std::string(200000, 'x');  // beyond one piece
  std::ofstream("script.txt") << text;
  FileScriptText file("script.txt");
  std::string all;
  int pieces = 0;
  ASSERT_TRUE(readAll(file, all, pieces).ok());
  EXPECT_EQ(all, text);
  EXPECT_GT(pieces, 1);
  // A regular file can go back to its start; the second pass must give the whole text again, not
  // just what was left.
  ASSERT_TRUE(file.restart());
  ASSERT_TRUE(readAll(file, all, pieces).ok());
  EXPECT_EQ(all, text);
}

TEST(ScriptFile, AnythingButATextFileIsRefusedWithTheReason) {
  testing::ScratchFolder scratch("vanto14-script-file");
  std::filesystem::create_directory("folder");
  // The length 7 is given because the string holds a zero byte; without it the text would end
  // after "Space". That byte sits at offset 5, as the expected reason says.
  std::ofstream("binary", std::ios::binary) << std::string("Space\0c", 7);
  // The space after 1b ends the hex escape. Six characters come before the byte, hence offset 6,
  // and 1b is 27.
  std::ofstream("escape", std::ios::binary) << "Space \x1b c";
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  std::ofstream("long").close();
  // One byte over the limit, made by stretching an empty file. The stretch reads as zero bytes, so
  // the expected reason also shows that the length is checked before the content.
  std::filesystem::resize_file("long", kLongestScript + 1);

  struct Case {
    const char* path;
    const char* reason;
  };
  const Case cases[] = {
      {"folder", "Is a directory"},
      {"missing", "No such file or directory"},
      {"binary", "not a text file (byte 0 at offset 5)"},
      {"escape", "not a text file (byte 27 at offset 6)"},
      {"fifo", "it is a FIFO, not a regular file (a stream goes to standard input: --keys -)"},
      {"/dev/zero", "it is a device, not a regular file"},
      {"/dev/urandom", "it is a device, not a regular file"},
      {"long", "longer than 16 MiB"},
  };
  for (const Case& c : cases) {
    FileScriptText file(c.path);
    std::string all;
    int pieces = 0;
    const IoResult result = readAll(file, all, pieces);
    EXPECT_FALSE(result.ok()) << c.path;
    EXPECT_EQ(result.reason, c.reason);
  }
}

// Standard input stands for the test's own for a while.
class StandardInput {
 public:
  // Takes over fd: it is copied onto standard input and then closed. The previous standard input
  // is kept as a duplicate for the destructor.
  explicit StandardInput(int fd) : saved_(::dup(STDIN_FILENO)) {
    ::dup2(fd, STDIN_FILENO);
    ::close(fd);
  }
  ~StandardInput() {
    ::dup2(saved_, STDIN_FILENO);
    ::close(saved_);
  }
  // A copy would hold the same saved_, and the second destructor would restore from a descriptor
  // already closed.
  StandardInput(const StandardInput&) = delete;
  StandardInput& operator=(const StandardInput&) = delete;

 private:
  int saved_;
};

TEST(ScriptFile, StandardInputIsAStreamReadOnceAndTextOnly) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  // Three bytes fit in the pipe's buffer, so the write finishes before anyone reads. Closing this
  // end afterwards lets the reader meet the end of the stream.
  ASSERT_EQ(::write(ends[1], "a b", 3), 3);
  ::close(ends[1]);
  {
    const StandardInput input(ends[0]);
    FileScriptText stream(kStandardInputName);
    // A refused restart must consume nothing: the whole text is still read below.
    EXPECT_FALSE(stream.restart());
    std::string all;
    int pieces = 0;
    ASSERT_TRUE(readAll(stream, all, pieces).ok());
    EXPECT_EQ(all, "a b");
  }
  {
    // Named as a path this device is refused for its kind, but as standard input it is judged by
    // its bytes. The first zero byte ends the reading of an otherwise endless stream.
    const StandardInput input(::open("/dev/zero", O_RDONLY));
    FileScriptText zeros(kStandardInputName);
    std::string all;
    int pieces = 0;
    EXPECT_EQ(readAll(zeros, all, pieces).reason, "not a text file (byte 0 at offset 0)");
  }
}

}  // namespace
}  // namespace vanto
