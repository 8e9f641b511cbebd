// The paper of a sheet: named by --paper, or the locale's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "hosts/print/pdf/paper.h"

namespace vanto {
namespace {

// Checks how a paper is chosen from a locale name, from a paper's own name and from the
// environment, and how large each is. A locale counts by its territory, with encoding and modifier
// left aside; a name without a known letter territory gives A4.
TEST(Paper, OfALocaleByItsName) {
  const struct {
    const char* name;
    Paper paper;
  } cases[] = {
      {"en_US.UTF-8", Paper::letter},
      {"en_US", Paper::letter},
      {"fr_CA.UTF-8@euro", Paper::letter},
      {"es_MX", Paper::letter},
      {"tl_PH.UTF-8", Paper::letter},
      {"en_GB.UTF-8", Paper::a4},
      {"de_DE.UTF-8", Paper::a4},
      {"C", Paper::a4},
      {"POSIX", Paper::a4},
      {"C.UTF-8", Paper::a4},
      {"", Paper::a4},
      {"en", Paper::a4},
      {"en_USA", Paper::a4},
      {"nl_NL@euro", Paper::a4},
  };
  // The territory must match whole: en_US is letter, but en_USA is A4.
  for (const auto& [name, paper] : cases) EXPECT_EQ(paperOfLocaleName(name), paper) << name;
}

// Names match exactly, case included, and an unknown one gives no value rather than a default.
TEST(Paper, NamedAndMeasured) {
  EXPECT_EQ(paperNamed("a4"), Paper::a4);
  EXPECT_EQ(paperNamed("letter"), Paper::letter);
  EXPECT_EQ(paperNamed("A4"), std::nullopt);
  EXPECT_EQ(paperNamed("legal"), std::nullopt);
  EXPECT_DOUBLE_EQ(paperSize(Paper::letter).widthPoints, 612);
  EXPECT_DOUBLE_EQ(paperSize(Paper::letter).heightPoints, 792);
  // Millimetres become points at 72 to the inch: 210 / 25.4 * 72 is about 595.28, not a whole
  // number, hence the tolerance.
  EXPECT_NEAR(paperSize(Paper::a4).widthPoints, 210 / 25.4 * 72, 0.01);
  EXPECT_NEAR(paperSize(Paper::a4).heightPoints, 297 / 25.4 * 72, 0.01);
}

// LC_ALL before LC_PAPER before LANG; nothing set is A4.
TEST(Paper, ByDefaultTheEnvironmentsLocale) {
  const struct {
    const char* lcAll;
    const char* lcPaper;
    const char* lang;
    Paper paper;
  } cases[] = {
      {nullptr, nullptr, nullptr, Paper::a4},
      {nullptr, nullptr, "en_US.UTF-8", Paper::letter},
      {nullptr, "en_US.UTF-8", "en_GB.UTF-8", Paper::letter},
      {nullptr, "en_GB.UTF-8", "en_US.UTF-8", Paper::a4},
      {"en_CA.UTF-8", "en_GB.UTF-8", nullptr, Paper::letter},
      {"", "en_US.UTF-8", nullptr, Paper::letter},  // an empty variable counts as unset
      {nullptr, nullptr, "C.UTF-8", Paper::a4},
  };
  for (const auto& [lcAll, lcPaper, lang, paper] : cases) {
    for (const auto& [variable, value] : {std::pair{"LC_ALL", lcAll}, {"LC_PAPER", lcPaper}, {"LANG", lang}}) {
      // Null stands for an unset variable. It is removed outright, or the previous case's value
      // would still count.
      if (value) {
        setenv(variable, value, 1);
      } else {
        unsetenv(variable);
      }
    }
    EXPECT_EQ(defaultPaper(), paper) << (lcAll ? lcAll : "-") << " " << (lcPaper ? lcPaper : "-") << " "
                                     << (lang ? lang : "-");
  }
  // The environment belongs to the whole process, so the last case's LANG would otherwise reach
  // later tests.
  for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) unsetenv(variable);
}

}  // namespace
}  // namespace vanto
