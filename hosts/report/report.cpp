/*
 * Turns the result of a finished run into indented JSON text and hands that text to the safe file
 * writer.
 */
#include "hosts/report/report.h"

#include <nlohmann/json.hpp>

#include "hosts/files/file_writer.h"

namespace vanto {

std::string reportJson(const RunReport& report) {
  // The ordered type keeps the keys in the order written here, where plain json would sort them by
  // name. 125 tenths of play come out as 12.5.
  const nlohmann::ordered_json json = {
      {"ended", report.ended == RunEnd::programEnd ? "program-end" : "keys-used-up"},
      {"exit_code", report.exitCode},
      {"keyboard_flags", report.keyboardFlags},
      {"display_mode", report.displayMode == DisplayMode::graphics ? "graphics" : "text"},
      {"text_cursor", {report.cursorRow, report.cursorColumn}},
      {"solved", report.solved},
      {"seconds", static_cast<double>(report.playTenths) / 10.0},
      {"revealed", report.revealed},
  };
  return json.dump(2) + "\n";
}

IoResult writeReport(const RunReport& report, const std::string& path) {
  return writeFileSafely(path, reportJson(report));
}

}  // namespace vanto
