/*
 * Settles which of two papers a sheet is printed on and its size in points. The choice comes from
 * an option's name or from the environment, where the measures of an installed locale are asked
 * for first and the territory in its name is the fallback.
 */
#include "hosts/print/pdf/paper.h"

#include <langinfo.h>
#include <locale.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace vanto {

namespace {

// The territories of glibc's locales whose LC_PAPER is Letter.
constexpr std::array<std::string_view, 14> kLetterTerritories = {
    "US", "CA", "MX", "PH", "PR", "BO", "CL", "CO", "CR", "GT", "NI", "PA", "SV", "VE",
};

constexpr int kLetterWidthMm = 216;
constexpr int kLetterHeightMm = 279;

// The locale setlocale(LC_PAPER, "") would take: the first of these set.
std::string localeNameOfEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable set to the empty string counts as unset, so the next one is tried.
    if (value && *value) return value;
  }
  return {};
}

int paperMillimetres(nl_item item, locale_t locale) {
  // glibc answers these two items with the number itself in the pointer.
  return static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(item, locale)));
}

}  // namespace

PaperSize paperSize(Paper paper) {
  // A4 is 210 x 297 mm, so its width is 210 / 25.4 * 72 = 595.2756.
  return paper == Paper::letter ? PaperSize{612.0, 792.0} : PaperSize{595.2756, 841.8898};
}

std::optional<Paper> paperNamed(std::string_view name) {
  if (name == "a4") return Paper::a4;
  if (name == "letter") return Paper::letter;
  return std::nullopt;
}

Paper paperOfLocaleName(std::string_view name) {
  const std::size_t underscore = name.find('_');
  if (underscore == std::string_view::npos) return Paper::a4;
  std::string_view territory = name.substr(underscore + 1);
  // For "en_US.UTF-8" the rest after the underscore is "US.UTF-8", cut here to "US"; with neither
  // mark the whole rest stays.
  territory = territory.substr(0, territory.find_first_of(".@"));
  for (std::string_view letter : kLetterTerritories)
    if (territory == letter) return Paper::letter;
  return Paper::a4;
}

Paper defaultPaper() {
  const std::string name = localeNameOfEnvironment();
  if (name.empty()) return Paper::a4;
  // newlocale gives null for a locale that is not installed. The program's own locale stays as it
  // was.
  if (const locale_t locale = newlocale(LC_PAPER_MASK, name.c_str(), static_cast<locale_t>(nullptr))) {
    const int width = paperMillimetres(_NL_PAPER_WIDTH, locale);
    const int height = paperMillimetres(_NL_PAPER_HEIGHT, locale);
    freelocale(locale);
    return width == kLetterWidthMm && height == kLetterHeightMm ? Paper::letter : Paper::a4;
  }
  return paperOfLocaleName(name);
}

}  // namespace vanto
