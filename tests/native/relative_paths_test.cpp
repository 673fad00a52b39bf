// Entries named from the playlist's folder: what is written for each kind of path, and that the
// reader resolves it back to the same file.
#include "playlist/relative_paths.h"

#include <gtest/gtest.h>

#include "playlist/ascii.h"
#include "playlist/path_folding.h"
#include "tests/native/utf16_text.h"

namespace orvelle {
namespace {

using test::U16;
using test::Utf8Of;

// As Windows compares names, for the ASCII letters the cases use; Cyrillic as well, to show
// the rule is the comparer's and not the core's.
Utf16Unit Upper(Utf16Unit c) {
  // The small letters U+0430 to U+044F lie 0x20 above their capitals, so U+043C becomes U+041C.
  // Other letters outside ASCII are not matched across case.
  if (c >= 0x0430 && c <= 0x044F) return Utf16Unit(c - 0x20);
  return ToUpperAscii(c);
}
// The sizes are compared first, which keeps b[i] in range in the loop.
bool SameIgnoringCase(Utf16View a, Utf16View b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}
// The strict counterpart, with which folders that differ in case are different folders.
bool SameExactly(Utf16View a, Utf16View b) { return a == b; }

// Two folders deep, so an entry at the root of the drive needs two climbs: C:\a.mp3 is written
// ..\..\a.mp3.
constexpr std::u16string_view kPlaylist = u"C:\\Lists\\Rock\\list.m3u8";
constexpr std::u16string_view kUncPlaylist = u"\\\\server\\share\\Lists\\list.m3u8";

// One entry and what is written for it in a playlist at m3uPath. Where written equals entry, the
// entry is expected to be left as it stands. All fields point at text they do not own.
struct RelativeCase {
  const char* name;
  std::u16string_view m3uPath;
  std::u16string_view entry;
  std::u16string_view written;
};
// Has to stay in the namespace of RelativeCase, where GoogleTest looks it up to print a failing
// case by its name.
void PrintTo(const RelativeCase& c, std::ostream* os) { *os << c.name; }

class WriteRelative : public testing::TestWithParam<RelativeCase> {};

// What is written, and that a relative path read where it was written is the same file.
TEST_P(WriteRelative, NamesTheEntryFromThePlaylistsFolderOrAsItStands) {
  const RelativeCase& c = GetParam();
  const Utf16 entry = U16(c.entry);
  // Both paths are passed as they are, folded or not; some rows hold slashes, runs and dots on
  // either side.
  const Utf16 written = RelativeEntry(entry, U16(c.m3uPath), SameIgnoringCase);
  EXPECT_EQ(written, U16(c.written)) << Utf8Of(written);
  if (written == entry) return;  // read as before
  // The comparison ignores case because the shared folders are spelled as in the playlist's path:
  // c:\LISTS\rock\Live\a.mp3 is written Live\a.mp3 and comes back as C:\Lists\Rock\Live\a.mp3. The
  // entry is folded first, since the resolved path is folded and the entry may not be.
  const Utf16 resolved = ResolvedPath(written, U16(c.m3uPath));
  EXPECT_TRUE(SameIgnoringCase(resolved, FoldPath(entry)))
      << Utf8Of(resolved) << " is not " << Utf8Of(FoldPath(entry));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WriteRelative,
    testing::Values(
        RelativeCase{"Beside", kPlaylist, u"C:\\Lists\\Rock\\a.mp3", u"a.mp3"},
        RelativeCase{"Below", kPlaylist, u"C:\\Lists\\Rock\\Live\\2001\\a b.mp3",
                     u"Live\\2001\\a b.mp3"},
        RelativeCase{"Above", kPlaylist, u"C:\\Lists\\a.mp3", u"..\\a.mp3"},
        RelativeCase{"BesideTheFolder", kPlaylist, u"C:\\Lists\\Pop\\a.mp3", u"..\\Pop\\a.mp3"},
        RelativeCase{"AtTheRoot", kPlaylist, u"C:\\a.mp3", u"..\\..\\a.mp3"},
        RelativeCase{"FoldersInAnotherCase", kPlaylist, u"c:\\LISTS\\rock\\Live\\a.mp3",
                     u"Live\\a.mp3"},
        RelativeCase{"NamesInOtherScripts", u"C:\\\u041C\u0443\u0437\\list.m3u8",
                     u"C:\\\u043C\u0423\u0417\\\U0001F3B5\\a.mp3", u"\U0001F3B5\\a.mp3"},
        RelativeCase{"NotFoldedYet", kPlaylist, u"C:/Lists//Rock/./x/../Live/a.mp3",
                     u"Live\\a.mp3"},
        RelativeCase{"PlaylistNotFoldedYet", u"C:/Lists/./Rock//list.m3u8",
                     u"C:\\Lists\\Rock\\a.mp3", u"a.mp3"},
        RelativeCase{"AnotherDrive", kPlaylist, u"D:\\Lists\\Rock\\a.mp3",
                     u"D:\\Lists\\Rock\\a.mp3"},
        RelativeCase{"SameShare", kUncPlaylist, u"\\\\SERVER\\Share\\Music\\a.mp3",
                     u"..\\Music\\a.mp3"},
        RelativeCase{"AnotherShare", kUncPlaylist, u"\\\\server\\other\\Lists\\a.mp3",
                     u"\\\\server\\other\\Lists\\a.mp3"},
        RelativeCase{"DriveFromAShare", kUncPlaylist, u"C:\\Lists\\a.mp3", u"C:\\Lists\\a.mp3"},
        RelativeCase{"ShareFromADrive", kPlaylist, u"\\\\server\\share\\a.mp3",
                     u"\\\\server\\share\\a.mp3"},
        RelativeCase{"Literal", kPlaylist, u"\\\\?\\C:\\Lists\\Rock\\a.mp3",
                     u"\\\\?\\C:\\Lists\\Rock\\a.mp3"},
        RelativeCase{"FromALiteralPlaylist", u"\\\\?\\C:\\Lists\\list.m3u8",
                     u"C:\\Lists\\a.mp3", u"C:\\Lists\\a.mp3"},
        RelativeCase{"TheFolderItself", kPlaylist, u"C:\\Lists\\Rock", u"C:\\Lists\\Rock"},
        RelativeCase{"FolderAbove", kPlaylist, u"C:\\Lists", u"C:\\Lists"},
        RelativeCase{"HashIsNoDirective", kPlaylist, u"C:\\Lists\\Rock\\#1 Hits\\a.mp3",
                     u".\\#1 Hits\\a.mp3"},
        RelativeCase{"LeadingBlankKept", kPlaylist, u"C:\\Lists\\Rock\\ a.mp3", u".\\ a.mp3"},
        RelativeCase{"PercentIsNoEscape", kPlaylist, u"C:\\Lists\\Rock\\100%41.mp3",
                     u".\\100%41.mp3"},
        RelativeCase{"PercentAbove", kPlaylist, u"C:\\Lists\\100%41.mp3", u"..\\100%41.mp3"},
        RelativeCase{"ColonWouldReadAsADrive", kPlaylist, u"C:\\Lists\\Rock\\a:b.mp3",
                     u"C:\\Lists\\Rock\\a:b.mp3"},
        RelativeCase{"Url", kPlaylist, u"http://radio.example/live", u"http://radio.example/live"},
        RelativeCase{"RelativeEntry", kPlaylist, u"a.mp3", u"a.mp3"}),
    [](const auto& info) { return std::string(info.param.name); });

// Shows that RelativeEntry folds no case by itself. Under SameExactly lists is not Lists, so only
// the drive is shared and the path climbs both folders before it goes down again.
TEST(WriteRelative, ComparesFolderNamesOnlyThroughTheGivenRule) {
  EXPECT_EQ(RelativeEntry(U16(u"C:\\lists\\rock\\a.mp3"), U16(kPlaylist), SameExactly),
            U16(u"..\\..\\lists\\rock\\a.mp3"));
  // Here Lists matches and rock does not, so one climb is enough. With SameIgnoringCase both
  // entries would lie beside the playlist and be written a.mp3.
  EXPECT_EQ(RelativeEntry(U16(u"C:\\Lists\\rock\\a.mp3"), U16(kPlaylist), SameExactly),
            U16(u"..\\rock\\a.mp3"));
}

}  // namespace
}  // namespace orvelle
