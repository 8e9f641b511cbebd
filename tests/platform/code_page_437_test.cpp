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
      {"e\u0301 combined", "\x82 combined"},
      {"o\u0301 and o\u0308\u0301", "\xA2 and \x94"},
      {"z\u030c", "z"},
      {"tab\there\nline", "tab here line"},
      {"\u4e2d", "?"},
      {"stray \xff byte", "stray  byte"},
  };
  for (const Case& c : cases) EXPECT_EQ(toCodePage437(c.utf8), c.shown) << c.utf8;
}

// One stand-in for each character a person sees, however many code points
// make it.
TEST(CodePage437, GivesOneStandInForEachCharacterSeen) {
  struct Case {
    const char* what;
    std::string utf8;
    std::string shown;
  };
  const Case cases[] = {
      {"an accented letter", "\u00e9t\u00e9", "\x82t\x82"},
      {"a letter and a combining accent", "Cafe\u0301", "Caf\x82"},
      {"an accent with nothing before it", "\u0301A", "A"},
      {"an emoji", "I \U0001F600 it", "I ? it"},
      {"an emoji with a skin tone", "\U0001F44D\U0001F3FD ok", "? ok"},
      {"a variation selector", "\u2764\uFE0F love, \u00e9\uFE0E", "? love, \x82"},
      {"a joined family", "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466!", "?!"},
      {"a flag", "\U0001F1EB\U0001F1F7 wine", "FR wine"},
      {"two flags", "\U0001F1E8\U0001F1E6\U0001F1EF\U0001F1F5", "CAJP"},
      {"a subdivision's flag", "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F tea", "? tea"},
      {"a keycap", "1\uFE0F\u20E3 up", "1 up"},
      {"no-width characters", "soft\u00ADhy\u200Bphen\uFEFF", "softhyphen"},
      {"two characters of a script it lacks", "\u4e2d\u6587", "??"},
  };
  for (const Case& c : cases) EXPECT_EQ(toCodePage437(c.utf8), c.shown) << c.what;
}

}  // namespace
}  // namespace vanto
