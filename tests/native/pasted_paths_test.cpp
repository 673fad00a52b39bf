// The paths Paste takes from copied text: one a line, however the lines end, with what
// editors and Explorer's "Copy as path" put around them taken away.
#include "playlist/pasted_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/native/utf16_text.h"

namespace orvelle {
namespace {

using test::U16;
using test::Utf8Of;

TEST(PastedPaths, OneALineWithBlanksQuotesAndEmptyLinesTakenAway) {
  const struct {
    const char* name;
    std::u16string text;
    std::vector<std::string> paths;
  } cases[] = {
      {"one path, no line end", u"C:\\Music\\a.mp3", {"C:\\Music\\a.mp3"}},
      {"CR LF, LF and CR line ends", u"C:\\a.mp3\r\nC:\\b.mp3\nC:\\c.mp3\rC:\\d.mp3\r\n",
       {"C:\\a.mp3", "C:\\b.mp3", "C:\\c.mp3", "C:\\d.mp3"}},
      {"empty and blank lines left out", u"\r\n  \r\nC:\\a.mp3\r\n\t\r\n\r\nC:\\b.mp3",
       {"C:\\a.mp3", "C:\\b.mp3"}},
      {"blanks around a path, not inside it", u"  C:\\My Music\\a b.mp3\t ",
       {"C:\\My Music\\a b.mp3"}},
      {"Copy as path's quotes", u"\"C:\\My Music\\a.mp3\"\r\n \"D:\\b.mp3\" ",
       {"C:\\My Music\\a.mp3", "D:\\b.mp3"}},
      {"one quote alone stays", u"\"C:\\a.mp3", {"\"C:\\a.mp3"}},
      {"empty quotes name nothing", u"\"\"\r\n\" \"", {}},
      {"a line with a NUL names no file", std::u16string(u"C:\\a\0.mp3\r\nC:\\b.mp3", 19),
       {"C:\\b.mp3"}},
      {"no text", u"", {}},
      {"names in any script", u"C:\\Musik\\Café\\日本.mp3", {"C:\\Musik\\Café\\日本.mp3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8Of(PathsInText(U16(c.text))), c.paths);
  }
}

}  // namespace
}  // namespace orvelle
