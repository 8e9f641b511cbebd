// Text handed to the page and the print module as JSON strings: escaped where
// JSON asks, UTF-8 kept, and bytes that are no UTF-8 replaced rather than
// passed on to break the reader.
#include <gtest/gtest.h>

#include <string>

#include "platform/json_text.h"

namespace vanto {
namespace {

TEST(JsonText, EscapesWhatJsonAsksAndReplacesWhatIsNoUtf8) {
  struct Case {
    std::string text;
    std::string json;
  };
  const std::string fffd = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"", "\"\""},
      {"Papa's partner", "\"Papa's partner\""},
      {"\"quoted\" \\ back", "\"\\\"quoted\\\" \\\\ back\""},
      {"one\ntwo\tthree\r", "\"one\\ntwo\\tthree\\r\""},
      {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\\u007f\""},
      {std::string("nul\0here", 8), "\"nul\\u0000here\""},
      {"Caf\u00e9 \u0141\u00f3d\u017a \u2014 \U0001F600", "\"Caf\u00e9 \u0141\u00f3d\u017a \u2014 \U0001F600\""},
      {"Caf\xE9", "\"Caf" + fffd + "\""},                             // Latin-1
      {"cut \xC3", "\"cut " + fffd + "\""},                           // a sequence cut short
      {"\xC0\xAF", "\"" + fffd + fffd + "\""},                        // overlong
      {"\xED\xA0\x80", "\"" + fffd + fffd + fffd + "\""},             // a surrogate
      {"\xF4\x90\x80\x80", "\"" + fffd + fffd + fffd + fffd + "\""},  // past U+10FFFF
      {std::string("\x80") + "a", "\"" + fffd + "a\""},               // a stray continuation
  };
  for (const Case& c : cases) EXPECT_EQ(jsonString(c.text), c.json) << c.text;
}

}  // namespace
}  // namespace vanto
