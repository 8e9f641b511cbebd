/*
 * Turns the rows of toolKeys() into a JSON array by plain string building, one object for each
 * distinct tool.
 */
#include "hosts/web/web_tools.h"

#include <set>

#include "flow/tool_keys.h"
#include "platform/json_text.h"

namespace vanto {

std::string toolButtonsJson() {
  std::string json = "[";
  std::set<Tool> shown;
  const auto rows = toolKeys();
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const ToolKey& row = rows[k];
    // A later row of a shown tool is skipped, yet k still counts it, so "row" stays the index in
    // toolKeys().
    if (!shown.insert(row.tool).second) continue;
    if (json.size() > 1) json += ",";
    json += "{\"row\":" + std::to_string(k) + ",\"key\":" + jsonString(row.key) + ",\"tool\":" + jsonString(row.name) +
            ",\"help\":" + jsonString(row.help) +
            ",\"solverKeys\":" + (row.when == ToolWhen::solverKeysOn ? "true" : "false") + "}";
  }
  return json + "]";
}

}  // namespace vanto
