// The File menu's recent playlists: the most recent first, each file once however its name is
// written, at most eight, and kept as one text that reads back as the same list.
#include "playlist/recent_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/native/utf16_text.h"

namespace orvelle {
namespace {

using test::U16;
using test::Utf8Of;

// Names compared as Windows compares them, for these ASCII names: without case.
bool SameIgnoringCase(Utf16View a, Utf16View b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](Utf16Unit x, Utf16Unit y) {
           const auto lower = [](Utf16Unit c) { return c >= 'A' && c <= 'Z' ? Utf16Unit(c + 32) : c; };
           return lower(x) == lower(y);
         });
}

std::vector<Utf16> Paths(std::initializer_list<const char16_t*> paths) {
  std::vector<Utf16> list;
  for (const char16_t* path : paths) list.push_back(U16(path));
  return list;
}

TEST(RecentFiles, TheLatestComesFirstOnceAndTheOldestGoBeyondEight) {
  const struct {
    const char* name;
    std::vector<Utf16> before;
    std::u16string used;
    std::vector<std::string> after;
  } cases[] = {
      {"the first", {}, u"C:\\a.txt", {"C:\\a.txt"}},
      {"a new one first", Paths({u"C:\\a.txt", u"C:\\b.m3u"}), u"C:\\c.m3u8",
       {"C:\\c.m3u8", "C:\\a.txt", "C:\\b.m3u"}},
      {"one used again moves up, as it is written now", Paths({u"C:\\a.txt", u"C:\\b.m3u", u"C:\\c.txt"}),
       u"c:\\B.M3U", {"c:\\B.M3U", "C:\\a.txt", "C:\\c.txt"}},
      {"the ninth pushes out the oldest",
       Paths({u"C:\\8", u"C:\\7", u"C:\\6", u"C:\\5", u"C:\\4", u"C:\\3", u"C:\\2", u"C:\\1"}), u"C:\\9",
       {"C:\\9", "C:\\8", "C:\\7", "C:\\6", "C:\\5", "C:\\4", "C:\\3", "C:\\2"}},
      {"one of eight used again pushes out none",
       Paths({u"C:\\8", u"C:\\7", u"C:\\6", u"C:\\5", u"C:\\4", u"C:\\3", u"C:\\2", u"C:\\1"}), u"C:\\1",
       {"C:\\1", "C:\\8", "C:\\7", "C:\\6", "C:\\5", "C:\\4", "C:\\3", "C:\\2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8Of(WithRecentFile(c.before, U16(c.used), SameIgnoringCase)), c.after);
  }
}

TEST(RecentFiles, KeptAsOneTextThatReadsBackAsTheSameList) {
  const std::vector<Utf16> recent = Paths({u"C:\\Music\\mp3.txt", u"D:\\Café\\日本.m3u8", u"\\\\server\\share\\a.m3u"});
  EXPECT_EQ(Utf8Of(RecentFilesOf(RecentFilesText(recent))), Utf8Of(recent));
  EXPECT_TRUE(RecentFilesOf(RecentFilesText({})).empty());
  // Read back from a text another hand changed: empty lines and any beyond eight left out.
  EXPECT_EQ(Utf8Of(RecentFilesOf(U16(u"\r\nC:\\a.txt\r\n\r\nC:\\b.txt\nC:\\3\nC:\\4\nC:\\5\nC:\\6\nC:\\7\nC:\\8\nC:\\9\n"))),
            (std::vector<std::string>{"C:\\a.txt", "C:\\b.txt", "C:\\3", "C:\\4", "C:\\5", "C:\\6",
                                      "C:\\7", "C:\\8"}));
}

}  // namespace
}  // namespace orvelle
