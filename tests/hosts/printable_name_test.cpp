// Names in error lines: one line whatever the name holds, and not too long.
#include "hosts/files/printable_name.h"

#include <gtest/gtest.h>

namespace vanto {
namespace {

TEST(PrintableName, ControlCharactersAreEscapedAndTextIsKept) {
  struct Case {
    std::string_view name, shown;
  };
  // clang-format off
  const Case cases[] = {
      {"saves/vanto14.sav",      "saves/vanto14.sav"},
      {"two\nlines",             "two\\nlines"},
      {"tab\there\rback",        "tab\\there\\rback"},
      {"\x1b[31mred",            "\\x1b[31mred"},
      {std::string_view("nul\0x", 5), "nul\\x00x"},
      {"del\x7f",                "del\\x7f"},
      {"caf\xc3\xa9",            "caf\xc3\xa9"},       // UTF-8 stays
      {"\xe2\x9c\x93 done",      "\xe2\x9c\x93 done"},
      {"c1 \xc2\x9b" "31m",      "c1 \\u009b31m"},     // a C1 control, in UTF-8
      {"latin1 \xe9t\xe9",       "latin1 \\xe9t\\xe9"}, // not UTF-8
      {"cut \xe2\x9c",           "cut \\xe2\\x9c"},     // a sequence cut short
      {"overlong \xc0\xaf",      "overlong \\xc0\\xaf"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(printableName(c.name), c.shown) << c.shown;
}

TEST(PrintableName, LongNamesAreCutAndMarked) {
  EXPECT_EQ(printableName("abcdef", 6), "abcdef");
  EXPECT_EQ(printableName("abcdefg", 6), "abcdef...");
  EXPECT_EQ(printableName("\n\n\n\n", 2), "\\n\\n...");
  EXPECT_EQ(printableName("\xc3\xa9\xc3\xa9\xc3\xa9", 2), "\xc3\xa9\xc3\xa9...");  // whole characters
  const std::string shown = printableName(std::string(100000, 'x'));
  EXPECT_EQ(shown, std::string(kLongestNameShown, 'x') + "...");
}

}  // namespace
}  // namespace vanto
