// The reader keeps the open elements on a stack of its own (no recursion), so
// the nesting limit, not the machine's stack, bounds the work.
#include "formats/private/xml_reader.h"

#include "formats/private/markup_text.h"

namespace vanto {

namespace {

bool isNameCharacter(char c) {
  return c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '/' && c != '>' && c != '=' && c != '<' && c != '"' &&
         c != '\'';
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string withoutPrefix(std::string_view name) {
  const std::size_t colon = name.find(':');
  return std::string(colon == std::string_view::npos ? name : name.substr(colon + 1));
}

// Text with its references decoded; false for a '&' that starts none.
bool decodeText(std::string_view raw, std::string& out) {
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '&') {
      out += raw[i];
      continue;
    }
    const std::size_t used = decodeReference(raw.substr(i + 1), out);
    if (used == 0) return false;
    i += used;
  }
  return true;
}

}  // namespace

std::string XmlElement::textContent() const {
  std::string out;
  std::vector<const XmlElement*> pending{this};
  while (!pending.empty()) {
    const XmlElement* element = pending.back();
    pending.pop_back();
    out += element->text;
    for (std::size_t i = element->children.size(); i-- > 0;) pending.push_back(element->children[i].get());
  }
  return out;
}

std::string_view XmlElement::attribute(std::string_view key) const {
  for (const auto& [attributeName, value] : attributes) {
    if (attributeName == key) return value;
  }
  return {};
}

bool XmlElement::hasAttribute(std::string_view key) const {
  for (const auto& entry : attributes) {
    if (entry.first == key) return true;
  }
  return false;
}

const XmlElement* XmlElement::child(std::string_view childName) const {
  for (const auto& element : children) {
    if (element->name == childName) return element.get();
  }
  return nullptr;
}

std::vector<const XmlElement*> XmlElement::childrenNamed(std::string_view childName) const {
  std::vector<const XmlElement*> found;
  for (const auto& element : children) {
    if (element->name == childName) found.push_back(element.get());
  }
  return found;
}

const XmlElement* XmlElement::find(std::string_view descendantName) const {
  std::vector<const XmlElement*> pending{this};  // depth first, in document order
  while (!pending.empty()) {
    const XmlElement* element = pending.back();
    pending.pop_back();
    if (element != this && element->name == descendantName) return element;
    for (std::size_t i = element->children.size(); i-- > 0;) pending.push_back(element->children[i].get());
  }
  return nullptr;
}

std::optional<XmlElement> readXml(std::string_view text, std::string& reason) {
  reason = "its XML is not well-formed";
  std::vector<std::unique_ptr<XmlElement>> open;
  std::unique_ptr<XmlElement> root;
  std::size_t elements = 0;
  std::size_t i = 0;
  const auto skipPast = [&](std::string_view marker) {
    const std::size_t end = text.find(marker, i);
    if (end == std::string_view::npos) return false;
    i = end + marker.size();
    return true;
  };

  while (i < text.size()) {
    if (text[i] != '<') {
      const std::size_t next = std::min(text.find('<', i), text.size());
      const std::string_view raw = text.substr(i, next - i);
      if (open.empty()) {
        for (const char c : raw) {
          if (!isSpace(c)) return std::nullopt;  // text outside the root
        }
      } else {
        if (++elements > kMostXmlElements) return std::nullopt;
        auto run = std::make_unique<XmlElement>();
        if (!decodeText(raw, run->text)) return std::nullopt;
        open.back()->children.push_back(std::move(run));
      }
      i = next;
      continue;
    }
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("<!--")) {
      if (!skipPast("-->")) return std::nullopt;
    } else if (rest.starts_with("<![CDATA[")) {
      if (open.empty() || ++elements > kMostXmlElements) return std::nullopt;
      const std::size_t end = text.find("]]>", i + 9);
      if (end == std::string_view::npos) return std::nullopt;
      auto run = std::make_unique<XmlElement>();
      run->text = text.substr(i + 9, end - i - 9);
      open.back()->children.push_back(std::move(run));
      i = end + 3;
    } else if (rest.starts_with("<?")) {
      if (!skipPast("?>")) return std::nullopt;
    } else if (rest.starts_with("<!")) {
      // The document type, with an internal subset in brackets or not.
      const std::size_t bracket = text.find('[', i);
      const std::size_t close = text.find('>', i);
      if (close == std::string_view::npos) return std::nullopt;
      if (bracket != std::string_view::npos && bracket < close) {
        i = bracket;
        if (!skipPast("]") || !skipPast(">")) return std::nullopt;
      } else {
        i = close + 1;
      }
    } else if (rest.starts_with("</")) {
      std::size_t end = i + 2;
      while (end < text.size() && isNameCharacter(text[end])) ++end;
      const std::string name = withoutPrefix(text.substr(i + 2, end - i - 2));
      while (end < text.size() && isSpace(text[end])) ++end;
      if (end >= text.size() || text[end] != '>' || open.empty() || open.back()->name != name) return std::nullopt;
      i = end + 1;
      std::unique_ptr<XmlElement> done = std::move(open.back());
      open.pop_back();
      if (open.empty()) {
        if (root) return std::nullopt;
        root = std::move(done);
      } else {
        open.back()->children.push_back(std::move(done));
      }
    } else {
      if (root || ++elements > kMostXmlElements) return std::nullopt;  // a second root, or too many
      if (open.size() >= static_cast<std::size_t>(kDeepestXml)) {
        reason = "its XML is nested too deeply";
        return std::nullopt;
      }
      auto element = std::make_unique<XmlElement>();
      std::size_t at = i + 1;
      while (at < text.size() && isNameCharacter(text[at])) ++at;
      if (at == i + 1) return std::nullopt;
      element->name = withoutPrefix(text.substr(i + 1, at - i - 1));
      bool closed = false;
      for (;;) {
        while (at < text.size() && isSpace(text[at])) ++at;
        if (at >= text.size()) return std::nullopt;
        if (text[at] == '>') {
          ++at;
          break;
        }
        if (text.compare(at, 2, "/>") == 0) {
          at += 2;
          closed = true;
          break;
        }
        const std::size_t nameStart = at;
        while (at < text.size() && isNameCharacter(text[at])) ++at;
        const std::string key = withoutPrefix(text.substr(nameStart, at - nameStart));
        while (at < text.size() && isSpace(text[at])) ++at;
        if (key.empty() || at >= text.size() || text[at] != '=') return std::nullopt;
        ++at;
        while (at < text.size() && isSpace(text[at])) ++at;
        if (at >= text.size() || (text[at] != '"' && text[at] != '\'')) return std::nullopt;
        const char quote = text[at];
        const std::size_t valueEnd = text.find(quote, at + 1);
        if (valueEnd == std::string_view::npos) return std::nullopt;
        std::string value;
        if (!decodeText(text.substr(at + 1, valueEnd - at - 1), value)) return std::nullopt;
        element->attributes.emplace_back(key, std::move(value));
        at = valueEnd + 1;
      }
      i = at;
      if (!closed) {
        open.push_back(std::move(element));
      } else if (open.empty()) {
        root = std::move(element);
      } else {
        open.back()->children.push_back(std::move(element));
      }
    }
  }
  if (!root || !open.empty()) return std::nullopt;
  reason.clear();
  XmlElement document = std::move(*root);
  return document;
}

}  // namespace vanto
