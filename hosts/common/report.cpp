/*
 * Turns a finished run's report into JSON text and writes it to a file, replacing what was there;
 * the keys keep the order written here, so equal reports give equal text.
 */
#include "hosts/common/report.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

namespace vanto {

std::string reportJson(const RunReport& report) {
  const nlohmann::ordered_json json = {
      {"ended", report.ended == RunEnd::programEnd ? "program-end" : "keys-used-up"},
      {"exit_code", report.exitCode},
      {"keyboard_flags", report.keyboardFlags},
      {"display_mode", report.displayMode == DisplayMode::graphics ? "graphics" : "text"},
      {"text_cursor", {report.cursorRow, report.cursorColumn}},
  };
  return json.dump(2) + "\n";
}

bool writeReport(const RunReport& report, const std::string& path, std::string* error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << reportJson(report);
  // Closing flushes the last buffered bytes, so a full disk shows in the test below.
  if (out) out.close();
  if (!out) {
    if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace vanto
