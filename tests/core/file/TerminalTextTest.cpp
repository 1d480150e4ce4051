/*
 * Checks how text is prepared for printing on a terminal. Control characters, including a C1
 * control encoded in UTF-8, become visible escapes, while printable text, non-ASCII letters and
 * backslashes pass unchanged.
 */
#include "file/TerminalText.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(TerminalText, ControlCharactersBecomeVisibleEscapes) {
  struct Case {
    const char* text;
    const char* shown;
  } const cases[] = {
      {"\x1b[2J\x1b]0;owned\x07", "\\x1b[2J\\x1b]0;owned\\x07"},
      {"a\tb\rc\nd", "a\\tb\\x0dc\\x0ad"},
      {"del\x7f", "del\\x7f"},
      {"csi \xC2\x9B"
       "31m",
       "csi \\u009b31m"},                                            // the C1 control CSI in UTF-8
      {"R\xC3\xA9seau \xEF\xBD\xB1", "R\xC3\xA9seau \xEF\xBD\xB1"},  // letters and katakana stay
      {"C:\\radio\\a.480", "C:\\radio\\a.480"},
  };
  for (const Case& c : cases) EXPECT_EQ(TerminalText(c.text), c.shown) << c.text;
  // The explicit length keeps the NUL byte inside the string, where it becomes a \x00 escape.
  EXPECT_EQ(TerminalText(std::string("a\0b", 3)), "a\\x00b");
}

TEST(TerminalText, LinesKeepTheirLineFeeds) {
  // TerminalLines escapes the same characters but leaves each line feed as a real line break.
  EXPECT_EQ(TerminalLines("Row 2: \"\x1b[2J\"\nRow 3: x\n"), "Row 2: \"\\x1b[2J\"\nRow 3: x\n");
  EXPECT_EQ(TerminalLines("no end\x07"), "no end\\x07");
}

}  // namespace
}  // namespace orb
