// The paper a sheet is printed on: A4 or US Letter, named by --paper or
// found from the locale's paper, as a printing system finds it.
#pragma once

#include <optional>
#include <string_view>

namespace vanto {

enum class Paper { a4, letter };

struct PaperSize {
  double widthPoints = 0;  // 1/72 inch
  double heightPoints = 0;
};

PaperSize paperSize(Paper paper);

// "a4" or "letter" (the values of --paper); none for anything else.
std::optional<Paper> paperNamed(std::string_view name);

// The paper of a locale by its name, language[_TERRITORY][.codeset][@modifier]:
// Letter in the territories whose glibc locales print on it (US, CA, MX, PH
// and most of Central and South America's Spanish ones), A4 elsewhere, and for
// C, POSIX or no name.
Paper paperOfLocaleName(std::string_view name);

// The paper of the locale the environment names for LC_PAPER (LC_ALL, then
// LC_PAPER, then LANG). Where that locale is installed its own paper size
// (nl_langinfo's _NL_PAPER_WIDTH and _NL_PAPER_HEIGHT) decides: 216 x 279 mm
// is Letter, any other A4. Where it is not, its name decides.
Paper defaultPaper();

}  // namespace vanto
