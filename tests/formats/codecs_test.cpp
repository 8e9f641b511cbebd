// The pieces under the readers: Windows-1252 and UTF-8, HTML markup as text,
// the XML reader, inflate and zip, and the locked-solution scrambling.
#include <gtest/gtest.h>

#include "formats/private/inflate.h"
#include "formats/private/markup_text.h"
#include "formats/private/puz_scramble.h"
#include "formats/private/text_encoding.h"
#include "formats/private/xml_reader.h"

namespace vanto {
namespace {

TEST(TextEncoding, Windows1252BothWays) {
  struct Case {
    std::string_view bytes;
    std::string_view utf8;
  };
  // Literals are split after some escapes because a hex escape takes in each hex digit that
  // follows: written whole, "\x96b" would be one escape, not a dash and a "b".
  constexpr Case kCases[] = {
      {"Caf\xE9", "Caf\u00e9"},
      {"\x93quoted\x94", "\u201cquoted\u201d"},
      {"it\x92s", "it\u2019s"},
      {"a\x96"
       "b\x97"
       "c",
       "a\u2013b\u2014c"},
      {"\x85\x80\x99", "\u2026\u20ac\u2122"},
      {"\xA9 \xFF", "\u00a9 \u00ff"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(utf8FromWindows1252(c.bytes), c.utf8) << c.bytes;
    EXPECT_EQ(windows1252FromUtf8(c.utf8), std::string(c.bytes)) << c.utf8;
  }
  // The two directions fail differently: decoding puts U+FFFD in place of the byte, while encoding
  // gives no result at all.
  EXPECT_EQ(utf8FromWindows1252("\x81"), "\uFFFD");  // a byte the code page leaves out
  EXPECT_FALSE(windows1252FromUtf8("\u0141"));       // Ł has no byte there
  EXPECT_FALSE(windows1252FromUtf8("\xC3"));         // not UTF-8 at all
}

TEST(TextEncoding, TellsWellFormedUtf8) {
  EXPECT_TRUE(isUtf8("plain \u00e9 \u2014 \U0001F600"));
  // In order: a lead byte without its continuation, an overlong "/", the surrogate U+D800,
  // U+110000 just past the last code point, and a continuation byte on its own.
  for (const std::string_view bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"})
    EXPECT_FALSE(isUtf8(bad)) << bad;
  // Bytes that are well-formed UTF-8 stay as they are. A lone E9 is not, so it is read as
  // Windows-1252; both spellings end as the same text.
  EXPECT_EQ(utf8FromUnknown("caf\xC3\xA9"), "caf\u00e9");
  EXPECT_EQ(utf8FromUnknown("caf\xE9"), "caf\u00e9");
}

TEST(MarkupText, ReducesCluesToText) {
  struct Case {
    std::string_view markup;
    std::string_view text;
  };
  // Inline tags vanish without a gap, while line breaks and paragraph ends leave one space; runs
  // of white space shrink to one and the ends are trimmed. A "<" or "&" that starts no tag or
  // known entity stays as typed.
  constexpr Case kCases[] = {
      {"<i>Moby-Dick</i> captain", "Moby-Dick captain"},
      {"Salt &amp; pepper", "Salt & pepper"},
      {"Line<br/>break", "Line break"},
      {"  spaced \n out  ", "spaced out"},
      {"caf&#233; &#x2014; &eacute;", "caf\u00e9 \u2014 \u00e9"},
      {"a < b and c > d", "a < b and c > d"},
      {"AT&T, &bogus; and &", "AT&T, &bogus; and &"},
      {"no&nbsp;break", "no break"},
      {"<p>One</p><p>Two</p>", "One Two"},
  };
  for (const Case& c : kCases) EXPECT_EQ(textOfMarkup(c.markup), c.text) << c.markup;
}

TEST(XmlReader, ReadsElementsAttributesAndText) {
  std::string reason;
  const std::optional<XmlElement> root = readXml(
      "<?xml version=\"1.0\"?>\n<!DOCTYPE x [<!ENTITY y \"z\">]>\n<!-- a comment -->\n"
      "<p:root xmlns:p=\"urn:x\" a='1' b=\"&lt;two&gt;\"><child>Text <i>in</i> it</child>"
      "<child/><data><![CDATA[<raw> & ]]></data></p:root>",
      reason);
  ASSERT_TRUE(root) << reason;
  // The namespace prefix is dropped, so callers look up bare names.
  EXPECT_EQ(root->name, "root");
  EXPECT_EQ(root->attribute("a"), "1");
  EXPECT_EQ(root->attribute("b"), "<two>");
  EXPECT_FALSE(root->hasAttribute("c"));
  ASSERT_EQ(root->childrenNamed("child").size(), 2u);
  EXPECT_EQ(root->child("child")->textContent(), "Text in it");
  // The "i" lies inside the first "child", so find has to search below the root's own children.
  EXPECT_EQ(root->find("i")->textContent(), "in");
  EXPECT_EQ(root->child("data")->textContent(), "<raw> & ");
}

TEST(XmlReader, RefusesWhatIsNotWellFormed) {
  for (const std::string_view bad :
       {"", "<a>", "<a></b>", "<a><b></a></b>", "<a x=1/>", "<a x=\"1/>", "<a>&unknown;</a>", "text<a/>", "<a/><b/>",
        "<a><!-- open</a>", "<a><![CDATA[open</a>", "< a/>"}) {
    std::string reason;
    EXPECT_FALSE(readXml(bad, reason)) << bad;
    EXPECT_FALSE(reason.empty());
  }
  // The tags are never closed, so this input would be refused at any depth; only the exact reason
  // shows that the depth limit stopped it.
  std::string deep;
  for (int i = 0; i < kDeepestXml + 1; ++i) deep += "<a>";
  std::string reason;
  EXPECT_FALSE(readXml(deep, reason));
  EXPECT_EQ(reason, "its XML is nested too deeply");
}

TEST(Inflate, DecodesEveryBlockKindAndRefusesDamage) {
  EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
  // A stored block; one with the fixed codes ("a" then a copy of it, four
  // times); the end of data in the middle of a block.
  EXPECT_EQ(inflate(std::string_view("\x01\x03\x00\xFC\xFF"
                                     "abc",
                                     8),
                    100),
            "abc");
  // The copy has length 3 and distance 1, so it reads bytes it has just written: 1 + 3 = 4
  // letters.
  EXPECT_EQ(inflate(std::string_view("\x4B\x04\x02\x00", 4), 100), "aaaa");
  EXPECT_FALSE(inflate(std::string_view("\x4B\x04", 2), 100));
  // A stored block gives its length, 03 00, and then the complement, FC FF; here the last byte is
  // FE.
  EXPECT_FALSE(inflate(std::string_view("\x01\x03\x00\xFC\xFE"
                                        "abc",
                                        8),
                       100));                                         // a wrong length check
  // Four bytes against a limit of 3 give no result, not a shortened one.
  EXPECT_FALSE(inflate(std::string_view("\x4B\x04\x02\x00", 4), 3));  // beyond the limit
  EXPECT_FALSE(inflate(std::string_view("\x07", 1), 100));            // block type 3
}

TEST(Scramble, UnscramblingUndoesScramblingForEveryKey) {
  const std::string letters = "HEARTEMBERABUSERESINTREND";
  for (const int key : {1111, 2741, 9999, 5318}) {
    const std::string scrambled = scrambledLetters(letters, key);
    // Without this check, two functions that changed nothing would pass the round trip.
    EXPECT_NE(scrambled, letters) << key;
    EXPECT_EQ(unscrambledLetters(scrambled, key), letters) << key;
  }
}

}  // namespace
}  // namespace vanto
