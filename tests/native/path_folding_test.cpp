// Paths folded as Windows folds them and resolved against the playlist, alone and as the
// M3U reader gives them.
#include "playlist/path_folding.h"

#include <gtest/gtest.h>

#include "tests/native/m3u_as_latin1.h"

namespace orvelle {
namespace {

using Entries = std::vector<std::string>;

struct PathCase {
  const char* name;
  const char* m3uPath;
  std::string line;
  std::string entry;
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class ResolveM3uPath : public testing::TestWithParam<PathCase> {};

TEST_P(ResolveM3uPath, GivesTheFullPathFolded) {
  const PathCase& c = GetParam();
  EXPECT_EQ(ResolvedPath(c.line, c.m3uPath), c.entry) << c.line;
  EXPECT_EQ(ParseAsLatin1("#EXTM3U\r\n" + c.line + "\r\n", c.m3uPath), Entries{c.entry}) << c.line;
}

constexpr const char* kUncPlaylist = "\\\\server\\share\\Lists\\list.m3u";

INSTANTIATE_TEST_SUITE_P(
    Paths, ResolveM3uPath,
    testing::Values(
        PathCase{"InTheFolder", kPlaylist, "a.mp3", "C:\\Lists\\Rock\\a.mp3"},
        PathCase{"Dot", kPlaylist, "./a.mp3", "C:\\Lists\\Rock\\a.mp3"},
        PathCase{"DotDot", kPlaylist, "../audio/a.mp3", "C:\\Lists\\audio\\a.mp3"},
        PathCase{"ForwardSlashes", kPlaylist, "Live/2001/a b.mp3",
                 "C:\\Lists\\Rock\\Live\\2001\\a b.mp3"},
        PathCase{"MixedSlashesAndRuns", kPlaylist, "x\\\\y//.\\z/../a.mp3",
                 "C:\\Lists\\Rock\\x\\y\\a.mp3"},
        PathCase{"NeverAboveTheRoot", kPlaylist, "../../../../a.mp3", "C:\\a.mp3"},
        PathCase{"DotsInNamesAreNames", kPlaylist, "...\\.a\\a..mp3",
                 "C:\\Lists\\Rock\\...\\.a\\a..mp3"},
        PathCase{"LeadingBackslashIsOnTheDrive", kPlaylist, "\\Music\\a.mp3", "C:\\Music\\a.mp3"},
        PathCase{"LeadingSlashIsOnTheDrive", kPlaylist, "/Music/../a.mp3", "C:\\a.mp3"},
        PathCase{"AbsoluteKept", kPlaylist, "D:\\Music\\a.mp3", "D:\\Music\\a.mp3"},
        PathCase{"AbsoluteFolded", kPlaylist, "d:/Music/./x/../../a.mp3", "d:\\a.mp3"},
        PathCase{"DriveRelativeOnItsOwnDrive", kPlaylist, "c:a.mp3", "C:\\Lists\\Rock\\a.mp3"},
        PathCase{"DriveRelativeOnAnotherDrive", kPlaylist, "E:x\\a.mp3", "E:\\x\\a.mp3"},
        PathCase{"Unc", kPlaylist, "\\\\nas\\music\\a.mp3", "\\\\nas\\music\\a.mp3"},
        PathCase{"UncWithSlashesNeverAboveTheShare", kPlaylist, "//nas/music/../../a.mp3",
                 "\\\\nas\\music\\a.mp3"},
        PathCase{"UncNamesEndingInColons", kPlaylist, "\\\\nas\\sha:\\x:\\a.mp3",
                 "\\\\nas\\sha:\\x:\\a.mp3"},  // found by fuzzing
        PathCase{"UncShareEndingInBlanksAndDots", kPlaylist, "\\\\nas\\share .\\",
                 "\\\\nas\\share"},
        PathCase{"LiteralLongPathKept", kPlaylist, "\\\\?\\C:\\x\\..\\a.mp3",
                 "\\\\?\\C:\\x\\..\\a.mp3"},
        PathCase{"RelativeToUncPlaylist", kUncPlaylist, "../a.mp3", "\\\\server\\share\\a.mp3"},
        PathCase{"DriveRelativeToUncPlaylist", kUncPlaylist, "/a.mp3", "\\\\server\\share\\a.mp3"},
        PathCase{"UncPlaylistNeverAboveTheShare", kUncPlaylist, "../../../a.mp3",
                 "\\\\server\\share\\a.mp3"},
        PathCase{"OnlyDotsResolveToTheFolder", kPlaylist, "./.", "C:\\Lists\\Rock"},
        PathCase{"TrailingDotsAndBlanksDropped", kPlaylist, "a.mp3. .", "C:\\Lists\\Rock\\a.mp3"},
        PathCase{"TrailingNameOfDotsAndBlanksDropped", kPlaylist, "D:\\x. \\ .\\..\\. .\\",
                 "D:\\x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResolvedPath, OfNothingIsNothing) { EXPECT_EQ(ResolvedPath("", kPlaylist), ""); }

TEST(FoldPath, KeepsTheRootAndFoldsTheRest) {
  const struct {
    std::string path, folded;
  } cases[] = {
      {"C:/a/./b/../c", "C:\\a\\c"},
      {"\\\\server\\share\\..\\x", "\\\\server\\share\\x"},
      {"\\a\\..\\..\\b", "\\b"},
      {"..\\a\\..\\..\\b", "..\\..\\b"},  // a relative path may climb out of where it starts
      {"C:a\\..\\..", "C:"},
      {"a\\\\\\b\\", "a\\b"},
      {"x. . ", "x"},
      {"C:\\", "C:\\"},
      {"\\\\?\\C:\\x\\..", "\\\\?\\C:\\x\\.."},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldPath(c.path), c.folded) << c.path;
}

}  // namespace
}  // namespace orvelle
