// A small XML reader for crossword files: elements with their attributes,
// children and text, names without their namespace prefix. Comments,
// processing instructions and the document type are skipped; CDATA is text;
// the predefined and numeric character references are decoded. Nesting and
// size are bounded, so hostile input costs little.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vanto {

// An element, or a run of text among an element's children (no name).
struct XmlElement {
  std::string name;  // without a namespace prefix; empty for text
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<std::unique_ptr<XmlElement>> children;
  std::string text;  // of a run of text

  // All the text inside, children's included, in order.
  std::string textContent() const;

  // An attribute's value, empty when absent.
  std::string_view attribute(std::string_view key) const;
  bool hasAttribute(std::string_view key) const;
  // The first child of that name, or null; the children of that name.
  const XmlElement* child(std::string_view childName) const;
  std::vector<const XmlElement*> childrenNamed(std::string_view childName) const;
  // The first element of that name at any depth below, or null.
  const XmlElement* find(std::string_view descendantName) const;
};

inline constexpr int kDeepestXml = 64;
inline constexpr std::size_t kMostXmlElements = 200000;

// The root element, or none with the reason (a phrase such as "its XML is
// not well-formed").
std::optional<XmlElement> readXml(std::string_view text, std::string& reason);

}  // namespace vanto
