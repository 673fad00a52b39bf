// The oracle the player's command line is checked against, checked in its turn.
#include "tests/native/command_line_splitter.h"

#include <gtest/gtest.h>

#include "tests/native/utf16_text.h"

namespace orvelle::test {
namespace {

using Arguments = std::vector<Utf16>;

// Lines whose splitting the C runtime's documentation spells out, and a few more edges.
TEST(SplitWindowsCommandLine, SplitsAsTheCRuntimeDoes) {
  const struct {
    Utf16 line;
    Arguments arguments;
  } cases[] = {
      {u"p \"a b c\" d e", {u"p", u"a b c", u"d", u"e"}},
      {u"p \"ab\\\"c\" \"\\\\\" d", {u"p", u"ab\"c", u"\\", u"d"}},
      {u"p a\\\\\\b d\"e f\"g h", {u"p", u"a\\\\\\b", u"de fg", u"h"}},
      {u"p a\\\\\\\"b c d", {u"p", u"a\\\"b", u"c", u"d"}},
      {u"p a\\\\\\\\\"b c\" d e", {u"p", u"a\\\\b c", u"d", u"e"}},
      {u"p a\"b\"\" c d", {u"p", u"ab\" c d"}},
      {u"p \t a\tb  \t", {u"p", u"a", u"b"}},
      {u"p \"\" \"\"", {u"p", u"", u""}},
      {u"p \"open to the end", {u"p", u"open to the end"}},
      {u"\"C:\\Program Files\\p.exe\" x", {u"C:\\Program Files\\p.exe", u"x"}},
      {u"C:\\dir\\p.exe\\ x", {u"C:\\dir\\p.exe\\", u"x"}},  // no escapes in the program
      {u"\"C:\\dir\\\"p.exe x", {u"C:\\dir\\p.exe", u"x"}},
      {u"p \"\U0001F3B5 \u97F3\" \u041C\\\"", {u"p", u"\U0001F3B5 \u97F3", u"\u041C\""}},
      {u"p", {u"p"}},
      {u"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitWindowsCommandLine(c.line), c.arguments) << Utf8Of(c.line);
  }
}

}  // namespace
}  // namespace orvelle::test
