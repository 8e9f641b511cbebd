#include "hosts/web/web_tools.h"

#include <set>

#include "flow/tool_keys.h"

namespace vanto {
namespace {

// The table's words hold no quotes or backslashes; escaped all the same.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::string toolButtonsJson() {
  std::string json = "[";
  std::set<Tool> shown;
  const auto rows = toolKeys();
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const ToolKey& row = rows[k];
    if (!shown.insert(row.tool).second) continue;
    if (json.size() > 1) json += ",";
    json += "{\"row\":" + std::to_string(k) + ",\"key\":" + quoted(row.key) + ",\"tool\":" + quoted(row.name) +
            ",\"help\":" + quoted(row.help) +
            ",\"solverKeys\":" + (row.when == ToolWhen::solverKeysOn ? "true" : "false") + "}";
  }
  return json + "]";
}

}  // namespace vanto
