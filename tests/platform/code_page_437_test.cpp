// Words from files reach the screen as code page 437: what it has is shown as
// such, what it lacks is spelt with what it has, nothing shows as garbage.
#include <gtest/gtest.h>

#include <string>

#include "platform/code_page_437.h"

namespace vanto {
namespace {

TEST(CodePage437, ShowsWhatItHasAndSpellsTheRest) {
  struct Case {
    std::string utf8;
    std::string shown;
  };
  const Case cases[] = {
      {"Plain ASCII (A+B) = \"C\"", "Plain ASCII (A+B) = \"C\""},
      {"Caf\u00e9 \u00e0 la cr\u00e8me", "Caf\x82 \x85 la cr\x8Ame"},
      {"Ni\u00f1o, \u00fcber, \u00c5ngstr\u00f6m",
       "Ni\xA4o, \x81"
       "ber, \x8Fngstr\x94m"},
      {"\u201cQuoted\u201d and \u2018single\u2019", "\"Quoted\" and 'single'"},
      {"en\u2013dash, em\u2014dash, wait\u2026", "en-dash, em--dash, wait..."},
      {"\u00a9 2024 Jo\u00ae", "(C) 2024 Jo(R)"},
      {"S\u00e3o Paulo, \u0141\u00f3d\u017a",
       "Sao Paulo, L\xA2"
       "dz"},
      {"e\u0301 combined", "e combined"},
      {"tab\there\nline", "tab here line"},
      {"\u4e2d", "?"},
      {"stray \xff byte", "stray  byte"},
  };
  for (const Case& c : cases) EXPECT_EQ(toCodePage437(c.utf8), c.shown) << c.utf8;
}

}  // namespace
}  // namespace vanto
