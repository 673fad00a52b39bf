// Paths folded as Windows folds them and resolved against the playlist, alone and as the
// M3U reader gives them.
#include "playlist/path_folding.h"

#include <gtest/gtest.h>

#include "tests/native/m3u_as_latin1.h"
#include "tests/native/utf16_text.h"

namespace orvelle {
namespace {

using Entries = std::vector<Utf16>;
using test::kPlaylist;
using test::Utf8Of;

// One line of a playlist that lies at m3uPath, and the full path expected of it. m3uPath is a view
// and owns nothing, so it must point at text that outlives the case, as a string literal does;
// line and entry own theirs.
struct PathCase {
  const char* name;
  std::u16string_view m3uPath;
  Utf16 line;
  Utf16 entry;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PathCase; without it a failing case would be shown as raw bytes or not by its name.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class ResolveM3uPath : public testing::TestWithParam<PathCase> {};

TEST_P(ResolveM3uPath, GivesTheFullPathFolded) {
  const PathCase& c = GetParam();
  EXPECT_EQ(ResolvedPath(c.line, c.m3uPath), c.entry) << Utf8Of(c.line);
  // The same line goes through the whole reader and must give exactly one entry, equal to the one
  // resolved directly. A row's line therefore has to be one that the reader takes as a path, not
  // an empty line or a comment.
  EXPECT_EQ(test::ParseLineAsLatin1(c.line, c.m3uPath), Entries{c.entry}) << Utf8Of(c.line);
}

// The root here is the share itself, so climbing stops at \\server\share: from the folder Lists,
// ../../../a.mp3 uses one step to leave Lists and the other two do nothing.
constexpr std::u16string_view kUncPlaylist = u"\\\\server\\share\\Lists\\list.m3u";
constexpr std::u16string_view kScriptsPlaylist = u"C:\\\u041C\u0443\u0437\\\U0001F3B5\\list.m3u";

INSTANTIATE_TEST_SUITE_P(
    Paths, ResolveM3uPath,
    testing::Values(
        PathCase{"InTheFolder", kPlaylist, u"a.mp3", u"C:\\Lists\\Rock\\a.mp3"},
        PathCase{"Dot", kPlaylist, u"./a.mp3", u"C:\\Lists\\Rock\\a.mp3"},
        PathCase{"DotDot", kPlaylist, u"../audio/a.mp3", u"C:\\Lists\\audio\\a.mp3"},
        PathCase{"ForwardSlashes", kPlaylist, u"Live/2001/a b.mp3",
                 u"C:\\Lists\\Rock\\Live\\2001\\a b.mp3"},
        PathCase{"MixedSlashesAndRuns", kPlaylist, u"x\\\\y//.\\z/../a.mp3",
                 u"C:\\Lists\\Rock\\x\\y\\a.mp3"},
        PathCase{"NeverAboveTheRoot", kPlaylist, u"../../../../a.mp3", u"C:\\a.mp3"},
        PathCase{"DotsInNamesAreNames", kPlaylist, u"...\\.a\\a..mp3",
                 u"C:\\Lists\\Rock\\...\\.a\\a..mp3"},
        PathCase{"LeadingBackslashIsOnTheDrive", kPlaylist, u"\\Music\\a.mp3", u"C:\\Music\\a.mp3"},
        PathCase{"LeadingSlashIsOnTheDrive", kPlaylist, u"/Music/../a.mp3", u"C:\\a.mp3"},
        PathCase{"AbsoluteKept", kPlaylist, u"D:\\Music\\a.mp3", u"D:\\Music\\a.mp3"},
        PathCase{"AbsoluteFolded", kPlaylist, u"d:/Music/./x/../../a.mp3", u"d:\\a.mp3"},
        PathCase{"DriveRelativeOnItsOwnDrive", kPlaylist, u"c:a.mp3", u"C:\\Lists\\Rock\\a.mp3"},
        PathCase{"DriveRelativeOnAnotherDrive", kPlaylist, u"E:x\\a.mp3", u"E:\\x\\a.mp3"},
        PathCase{"Unc", kPlaylist, u"\\\\nas\\music\\a.mp3", u"\\\\nas\\music\\a.mp3"},
        PathCase{"UncWithSlashesNeverAboveTheShare", kPlaylist, u"//nas/music/../../a.mp3",
                 u"\\\\nas\\music\\a.mp3"},
        PathCase{"UncNamesEndingInColons", kPlaylist, u"\\\\nas\\sha:\\x:\\a.mp3",
                 u"\\\\nas\\sha:\\x:\\a.mp3"},  // found by fuzzing
        PathCase{"UncShareEndingInBlanksAndDots", kPlaylist, u"\\\\nas\\share .\\",
                 u"\\\\nas\\share"},
        PathCase{"LiteralLongPathKept", kPlaylist, u"\\\\?\\C:\\x\\..\\a.mp3",
                 u"\\\\?\\C:\\x\\..\\a.mp3"},
        PathCase{"RelativeToUncPlaylist", kUncPlaylist, u"../a.mp3", u"\\\\server\\share\\a.mp3"},
        PathCase{"DriveRelativeToUncPlaylist", kUncPlaylist, u"/a.mp3",
                 u"\\\\server\\share\\a.mp3"},
        PathCase{"UncPlaylistNeverAboveTheShare", kUncPlaylist, u"../../../a.mp3",
                 u"\\\\server\\share\\a.mp3"},
        PathCase{"OnlyDotsResolveToTheFolder", kPlaylist, u"./.", u"C:\\Lists\\Rock"},
        PathCase{"TrailingDotsAndBlanksDropped", kPlaylist, u"a.mp3. .", u"C:\\Lists\\Rock\\a.mp3"},
        PathCase{"TrailingNameOfDotsAndBlanksDropped", kPlaylist, u"D:\\x. \\ .\\..\\. .\\",
                 u"D:\\x"},
        // Names beyond the basic plane are two units each, neither of them a separator or a dot.
        PathCase{"NamesBeyondTheBasicPlane", kPlaylist, u"\U0001F3B5/../\U0001F3B5 x/./a.mp3. ",
                 u"C:\\Lists\\Rock\\\U0001F3B5 x\\a.mp3"},
        PathCase{"NameBeyondTheBasicPlaneLast", kPlaylist, u"D:/\U0001F3B5\U0001F3B6. /",
                 u"D:\\\U0001F3B5\U0001F3B6"},
        PathCase{"PlaylistInFoldersOfOtherScripts", kScriptsPlaylist, u"../\u97F3/a.mp3",
                 u"C:\\\u041C\u0443\u0437\\\u97F3\\a.mp3"},
        PathCase{"DriveRelativeToPlaylistInFoldersOfOtherScripts", kScriptsPlaylist,
                 u"c:e\u0301.mp3", u"C:\\\u041C\u0443\u0437\\\U0001F3B5\\e\u0301.mp3"}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty line gives an empty path and not the playlist's folder, unlike a line of dots such as
// ./. which does give the folder.
TEST(ResolvedPath, OfNothingIsNothing) { EXPECT_EQ(ResolvedPath(u"", kPlaylist), u""); }

TEST(FoldPath, KeepsTheRootAndFoldsTheRest) {
  const struct {
    Utf16 path, folded;
  } cases[] = {
      {u"C:/a/./b/../c", u"C:\\a\\c"},
      {u"\\\\server\\share\\..\\x", u"\\\\server\\share\\x"},
      {u"\\a\\..\\..\\b", u"\\b"},
      {u"..\\a\\..\\..\\b", u"..\\..\\b"},  // a relative path may climb out of where it starts
      {u"C:a\\..\\..", u"C:"},
      {u"a\\\\\\b\\", u"a\\b"},
      {u"x. . ", u"x"},
      {u"C:\\", u"C:\\"},
      {u"\U0001F3B5\\.\\\u00E9\\..\\\uB178. ", u"\U0001F3B5\\\uB178"},
      {u"\\\\?\\C:\\x\\..", u"\\\\?\\C:\\x\\.."},
      {u"", u""},
  };
  // The unfolded path is printed with a failure, since the rows have no names to tell them apart.
  for (const auto& c : cases) EXPECT_EQ(FoldPath(c.path), c.folded) << Utf8Of(c.path);
}

}  // namespace
}  // namespace orvelle
