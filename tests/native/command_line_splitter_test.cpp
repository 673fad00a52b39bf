// The oracle the player's command line is checked against, checked in its turn.
#include "tests/native/command_line_splitter.h"

#include <gtest/gtest.h>

namespace orvelle::test {
namespace {

using Arguments = std::vector<std::string>;

// Lines whose splitting the C runtime's documentation spells out, and a few more edges.
TEST(SplitWindowsCommandLine, SplitsAsTheCRuntimeDoes) {
  const struct {
    std::string line;
    Arguments arguments;
  } cases[] = {
      {"p \"a b c\" d e", {"p", "a b c", "d", "e"}},
      {"p \"ab\\\"c\" \"\\\\\" d", {"p", "ab\"c", "\\", "d"}},
      {"p a\\\\\\b d\"e f\"g h", {"p", "a\\\\\\b", "de fg", "h"}},
      {"p a\\\\\\\"b c d", {"p", "a\\\"b", "c", "d"}},
      {"p a\\\\\\\\\"b c\" d e", {"p", "a\\\\b c", "d", "e"}},
      {"p a\"b\"\" c d", {"p", "ab\" c d"}},
      {"p \t a\tb  \t", {"p", "a", "b"}},
      {"p \"\" \"\"", {"p", "", ""}},
      {"p \"open to the end", {"p", "open to the end"}},
      {"\"C:\\Program Files\\p.exe\" x", {"C:\\Program Files\\p.exe", "x"}},
      {"C:\\dir\\p.exe\\ x", {"C:\\dir\\p.exe\\", "x"}},  // no escapes in the program
      {"\"C:\\dir\\\"p.exe x", {"C:\\dir\\p.exe", "x"}},
      {"p", {"p"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitWindowsCommandLine(c.line), c.arguments) << c.line;
}

}  // namespace
}  // namespace orvelle::test
