#include "playlist/m3u.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace orvelle {
namespace {

using Entries = std::vector<std::string>;
using namespace std::string_literals;

// Stands in for the ANSI code page natively: Latin-1, and '?' for every other character and,
// as Windows converts, for every byte that begins no valid sequence.
std::string Utf8ToLatin1(std::string_view utf8) {
  std::string latin1;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      const unsigned char next = i + k < utf8.size() ? static_cast<unsigned char>(utf8[i + k]) : 0;
      if ((next & 0xC0) != 0x80) length = 0;
      code = (code << 6) | (next & 0x3F);
    }
    latin1 += length != 0 && code <= 0xFF ? char(code) : '?';
    i += std::max<size_t>(length, 1);
  }
  return latin1;
}

constexpr const char* kPlaylist = "C:\\Lists\\Rock\\list.m3u";

Entries Parse(std::string_view bytes, std::string_view m3uPath = kPlaylist) {
  return ParseM3u(bytes, m3uPath, Utf8ToLatin1);
}

std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t unit : text) {
    const char high = char(unit >> 8), low = char(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

std::string FixtureBytes(const std::string& name) {
  std::ifstream in(std::string(ORVELLE_FIXTURES) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << "missing fixture " << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct FileCase {
  const char* name;
  std::string bytes;
  Entries entries;
};
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class ReadM3u : public testing::TestWithParam<FileCase> {};

TEST_P(ReadM3u, TakesEveryLineThatIsNeitherEmptyNorADirective) {
  EXPECT_EQ(Parse(GetParam().bytes), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ReadM3u,
    testing::Values(
        FileCase{"ExtendedWithThreeTracks",
                 "#EXTM3U\r\n#EXTINF:1,A\r\nC:\\a.mp3\r\n#EXTINF:2,B\r\nC:\\b.mp3\r\n"
                 "#EXTINF:3,C\r\nC:\\c.mp3\r\n",
                 {"C:\\a.mp3", "C:\\b.mp3", "C:\\c.mp3"}},
        FileCase{"HeaderOnly", "#EXTM3U\r\n", {}}, FileCase{"Empty", "", {}},
        FileCase{"PlainFivePaths",
                 "C:\\1.mp3\r\nC:\\2.mp3\r\nC:\\3.mp3\r\nC:\\4.mp3\r\nC:\\5.mp3\r\n",
                 {"C:\\1.mp3", "C:\\2.mp3", "C:\\3.mp3", "C:\\4.mp3", "C:\\5.mp3"}},
        FileCase{"BlankLinesAndOtherDirectives",
                 "#EXTM3U\n\n#PLAYLIST:Mix\n#EXTINF:1,A\n#EXTVLCOPT:x=1\nC:\\a.mp3\n\n\n"
                 "#EXTGRP:g\n#EXTINF:2,B\nC:\\b.mp3\n",
                 {"C:\\a.mp3", "C:\\b.mp3"}},
        FileCase{"InformationLinesWithoutHeader",
                 "#EXTINF:1,A\nC:\\a.mp3\n#EXTINF:2,B\nC:\\b.mp3",
                 {"C:\\a.mp3", "C:\\b.mp3"}},
        FileCase{"EndsAfterAnInformationLine",
                 "#EXTM3U\n#EXTINF:1,A\nC:\\a.mp3\n#EXTINF:2,B\n",
                 {"C:\\a.mp3"}},
        FileCase{"LineFeeds", "C:\\a.mp3\nC:\\b.mp3\n", {"C:\\a.mp3", "C:\\b.mp3"}},
        FileCase{
            "CarriageReturnsOnly", "#EXTM3U\rC:\\a.mp3\rC:\\b.mp3\r", {"C:\\a.mp3", "C:\\b.mp3"}},
        FileCase{"MixedLineEndsAndNoFinalNewline",
                 "C:\\a.mp3\r\nC:\\b.mp3\rC:\\c.mp3\nC:\\d.mp3",
                 {"C:\\a.mp3", "C:\\b.mp3", "C:\\c.mp3", "C:\\d.mp3"}},
        FileCase{
            "BlanksAroundPathsAreNotPartOfThem", " \tC:\\a b.mp3 \t\r\n \t \r\n", {"C:\\a b.mp3"}},
        FileCase{
            "IndentedDirectiveIsADirective", "\t\t#EXTINF:-1,A\r\nC:\\a.mp3\r\n", {"C:\\a.mp3"}},
        FileCase{"LineWithNulLeftOut",
                 "C:\\a.mp3\nC:\\b\0.mp3\nC:\\c.mp3\n"s,
                 {"C:\\a.mp3", "C:\\c.mp3"}},
        FileCase{"FileOrderAndDuplicatesKept",
                 "C:\\b.mp3\nC:\\a.mp3\nC:\\b.mp3\n",
                 {"C:\\b.mp3", "C:\\a.mp3", "C:\\b.mp3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadM3u, ReadsLongLinesWhole) {
  for (size_t length : {1000u, 70000u}) {
    const std::string path = "C:\\" + std::string(length - 7, 'x') + ".mp3";
    ASSERT_EQ(path.size(), length);
    EXPECT_EQ(Parse("#EXTM3U\n#EXTINF:1," + std::string(length, 'i') + "\n" + path + "\nC:\\b.mp3"),
              (Entries{path, "C:\\b.mp3"}));
  }
}

struct PathCase {
  const char* name;
  const char* m3uPath;
  std::string line;
  std::string entry;  // empty: the line adds nothing
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class ResolveM3uPath : public testing::TestWithParam<PathCase> {};

TEST_P(ResolveM3uPath, GivesTheFullPathOrKeepsTheUrl) {
  const PathCase& c = GetParam();
  const Entries expected = c.entry.empty() ? Entries{} : Entries{c.entry};
  EXPECT_EQ(Parse("#EXTM3U\r\n" + c.line + "\r\n", c.m3uPath), expected) << c.line;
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
        PathCase{"FileUrlServerEndingInAnEscapedBlank", kPlaylist, "file://nas%20",
                 "\\\\nas"},  // found by fuzzing
        PathCase{"LiteralLongPathKept", kPlaylist, "\\\\?\\C:\\x\\..\\a.mp3",
                 "\\\\?\\C:\\x\\..\\a.mp3"},
        PathCase{"RelativeToUncPlaylist", kUncPlaylist, "../a.mp3", "\\\\server\\share\\a.mp3"},
        PathCase{"DriveRelativeToUncPlaylist", kUncPlaylist, "/a.mp3", "\\\\server\\share\\a.mp3"},
        PathCase{"UncPlaylistNeverAboveTheShare", kUncPlaylist, "../../../a.mp3",
                 "\\\\server\\share\\a.mp3"},

        PathCase{"HttpKept", kPlaylist, "http://host/a/../b c.mp3?x=1&y=%20",
                 "http://host/a/../b c.mp3?x=1&y=%20"},
        PathCase{"OtherSchemesKept", kPlaylist, "RTSP://host/stream", "RTSP://host/stream"},
        PathCase{"SchemeWithPlus", kPlaylist, "svn+ssh://host/a.mp3", "svn+ssh://host/a.mp3"},
        PathCase{"FileUrl", kPlaylist, "file:///C:/Music/My%20Song%21.mp3",
                 "C:\\Music\\My Song!.mp3"},
        PathCase{"FileUrlOldDriveForm", kPlaylist, "FILE:///d|/a.mp3", "d:\\a.mp3"},
        PathCase{"FileUrlLocalhost", kPlaylist, "file://localhost/C:/x/../a.mp3", "C:\\a.mp3"},
        PathCase{"FileUrlDriveAsHost", kPlaylist, "file://C:/a.mp3", "C:\\a.mp3"},
        PathCase{"FileUrlDriveOnly", kPlaylist, "file:///C:", "C:\\"},
        PathCase{"FileUrlServer", kPlaylist, "file://nas/music/a%20b.mp3",
                 "\\\\nas\\music\\a b.mp3"},
        PathCase{"FileUrlWithoutDrive", kPlaylist, "file:///Music/a.mp3", "C:\\Music\\a.mp3"},
        PathCase{"FileUrlUtf8Escapes", kPlaylist, "file:///C:/caf%C3%A9.mp3", "C:\\caf\xE9.mp3"},
        PathCase{"FileUrlAnsiEscapeKeptAsByte", kPlaylist, "file:///C:/caf%E9.mp3",
                 "C:\\caf\xE9.mp3"},
        PathCase{"FileUrlBarePercentKept", kPlaylist, "file:///C:/100%.mp3", "C:\\100%.mp3"},
        PathCase{"FileUrlEscapedNulNamesNoFile", kPlaylist, "file:///C:/a%00b.mp3", ""},
        PathCase{"FileUrlEscapedLineEndNamesNoFile", kPlaylist, "file:///C:/a%0D%0Ab.mp3", ""},
        PathCase{"FileUrlEmpty", kPlaylist, "file://", ""},

        PathCase{"EncodedReferenceDecoded", kPlaylist, "Live%20Set/My%20Song.mp3",
                 "C:\\Lists\\Rock\\Live Set\\My Song.mp3"},
        PathCase{"EncodedReferenceUtf8", kPlaylist, "caf%C3%A9.mp3",
                 "C:\\Lists\\Rock\\caf\xE9.mp3"},
        PathCase{"PercentWithBlankIsAName", kPlaylist, "100% Hits.mp3",
                 "C:\\Lists\\Rock\\100% Hits.mp3"},
        PathCase{"PercentWithoutEscapeIsAName", kPlaylist, "50%OFF%20.mp3",
                 "C:\\Lists\\Rock\\50%OFF%20.mp3"},
        PathCase{"PercentMakingNoUtf8IsAName", kPlaylist, "caf%E9.mp3",
                 "C:\\Lists\\Rock\\caf%E9.mp3"},
        PathCase{"PercentMakingAControlIsAName", kPlaylist, "a%0Ab.mp3",
                 "C:\\Lists\\Rock\\a%0Ab.mp3"},
        PathCase{"PercentInAbsolutePathIsAName", kPlaylist, "C:\\Music\\My%20Song.mp3",
                 "C:\\Music\\My%20Song.mp3"},
        PathCase{"PercentOnTheDriveIsAName", kPlaylist, "/Music/My%20Song.mp3",
                 "C:\\Music\\My%20Song.mp3"},
        PathCase{"PercentWithBackslashIsAName", kPlaylist, "Live\\My%20Song.mp3",
                 "C:\\Lists\\Rock\\Live\\My%20Song.mp3"},
        PathCase{"OnlyDotsResolveToTheFolder", kPlaylist, "./.", "C:\\Lists\\Rock"},
        PathCase{"TrailingDotsAndBlanksDropped", kPlaylist, "a.mp3. .", "C:\\Lists\\Rock\\a.mp3"},
        PathCase{"TrailingNameOfDotsAndBlanksDropped", kPlaylist, "D:\\x. \\ .\\..\\. .\\",
                 "D:\\x"}),
    [](const auto& info) { return std::string(info.param.name); });

struct EncodingCase {
  const char* name;
  std::string bytes;
  Entries entries;
};
void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

class ReadM3uEncoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(ReadM3uEncoding, GivesAnsiEntries) {
  EXPECT_EQ(Parse(GetParam().bytes), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, ReadM3uEncoding,
    testing::Values(
        EncodingCase{"Utf8MarkNotPartOfTheFirstLine",
                     "\xEF\xBB\xBF"
                     "C:\\a.mp3\r\n",
                     {"C:\\a.mp3"}},
        EncodingCase{"Utf8MarkBeforeHeader",
                     "\xEF\xBB\xBF#EXTM3U\nC:\\caf\xC3\xA9.mp3\n",
                     {"C:\\caf\xE9.mp3"}},
        EncodingCase{"Utf8MarkWithInvalidBytesStillUtf8",
                     "\xEF\xBB\xBF"
                     "C:\\\xE9\xC3\xA9.mp3",
                     {"C:\\?\xE9.mp3"}},
        EncodingCase{"ValidUtf8WithoutMark",
                     "C:\\caf\xC3\xA9.mp3\nC:\\\xE2\x82\xAC.mp3\n",
                     {"C:\\caf\xE9.mp3", "C:\\?.mp3"}},
        EncodingCase{"AnsiTakenAsItStands", "C:\\caf\xE9.mp3\n", {"C:\\caf\xE9.mp3"}},
        EncodingCase{"OneInvalidSequenceMakesTheWholeFileAnsi",
                     "C:\\\xC3\xA9.mp3\nC:\\\xE9.mp3\n",
                     {"C:\\\xC3\xA9.mp3", "C:\\\xE9.mp3"}},
        EncodingCase{"OverlongFormIsNotUtf8", "C:\\\xC0\xAF.mp3\n", {"C:\\\xC0\xAF.mp3"}},
        EncodingCase{
            "BeyondUnicodeIsNotUtf8", "C:\\\xF4\x90\x80\x80.mp3\n", {"C:\\\xF4\x90\x80\x80.mp3"}},
        EncodingCase{
            "EncodedSurrogateIsNotUtf8", "C:\\\xED\xA0\x80.mp3\n", {"C:\\\xED\xA0\x80.mp3"}},
        EncodingCase{"TruncatedSequenceIsNotUtf8", "C:\\a.mp3\xC3", {"C:\\a.mp3\xC3"}},
        EncodingCase{"Utf16LittleEndian",
                     Utf16(u"#EXTM3U\r\nC:\\caf\u00e9.mp3\r\nb.mp3", false),
                     {"C:\\caf\xE9.mp3", "C:\\Lists\\Rock\\b.mp3"}},
        EncodingCase{
            "Utf16BigEndian", Utf16(u"#EXTM3U\nC:\\caf\u00e9.mp3\n", true), {"C:\\caf\xE9.mp3"}},
        EncodingCase{
            "Utf16SurrogatePairIsOneCharacter", Utf16(u"C:\\\U0001F3B5.mp3", false), {"C:\\?.mp3"}},
        EncodingCase{"Utf16LoneSurrogate",
                     Utf16(u"C:\\\xD800.mp3\nC:\\\xDC00", true),
                     {"C:\\?.mp3", "C:\\?"}},
        EncodingCase{"Utf16OddLastByteDropped", Utf16(u"C:\\a.mp3", false) + "x", {"C:\\a.mp3"}},
        EncodingCase{
            "Utf16NulLeavesTheLineOut", Utf16(u"C:\\a\0.mp3\nC:\\b.mp3"s, false), {"C:\\b.mp3"}},
        EncodingCase{"Utf16WithoutMarkGivesNoGarbage",
                     Utf16(u"C:\\a.mp3\r\nC:\\b.mp3\r\n", false).substr(2),
                     {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FixtureCase {
  const char* file;
  Entries entries;
};
void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.file; }

class ReadRealM3uFile : public testing::TestWithParam<FixtureCase> {};

TEST_P(ReadRealM3uFile, GivesItsTrackPaths) {
  EXPECT_EQ(Parse(FixtureBytes(GetParam().file)), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ReadRealM3uFile,
    testing::Values(
        // A byte-order mark, other directives between the tracks, no final newline.
        FixtureCase{"playlistsnet-PlaylistExt.m3u",
                    {"D:\\Muzyka\\Andrea Bocelli\\04 Chiara.mp3",
                     "D:\\Muzyka\\Andrea Bocelli\\01 Con Te Partiro.mp3",
                     "D:\\Muzyka\\Andrea Bocelli\\04 E Chiove.mp3"}},
        FixtureCase{"playlistsnet-PlaylistNotExt.m3u",
                    {"D:\\Muzyka\\Andrea Bocelli\\04 Chiara.mp3",
                     "D:\\Muzyka\\Andrea Bocelli\\01 Con Te Partiro.mp3",
                     "D:\\Muzyka\\Andrea Bocelli\\04 E Chiove.mp3"}},
        FixtureCase{"playlistsnet-LatinEncoding.m3u",
                    {"M:\\R\xF6yksopp feat. Susanne Sundf\xF8r - Running To The Sea.mp3"}},
        FixtureCase{"playlistsnet-PlaylistVLC.m3u",
                    {"C:\\Lists\\Rock\\Aimer\\???? - marie\\01 - ????.flac"}},
        FixtureCase{"beets-playlist_windows.m3u8",
                    {"x:\\This\\is\\\xE5\\path\\to_a_file.mp3",
                     "x:\\This\\is\\another\\path\\t\xF6_a_file.mp3"}},
        FixtureCase{
            "beets-playlist_non_ext.m3u",
            {"C:\\This\\is\\a\\path\\to_a_file.mp3", "C:\\This\\is\\another\\path\\to_a_file.mp3"}},
        FixtureCase{"mopidy-comment-ext.m3u", {"C:\\Lists\\Rock\\song1.mp3"}},
        FixtureCase{"navidrome-bom-test.m3u", {"C:\\Lists\\Rock\\test.mp3"}},
        FixtureCase{"navidrome-bom-test-utf16.m3u", {"C:\\Lists\\Rock\\test.mp3"}},
        FixtureCase{"navidrome-cr-ended.m3u",
                    {"C:\\Lists\\Rock\\abc.mp3", "C:\\Lists\\Rock\\def.mp3"}},
        FixtureCase{"navidrome-pls-with-name.m3u",
                    {"C:\\Lists\\Rock\\tests\\fixtures\\test.mp3",
                     "C:\\Lists\\Rock\\tests\\fixtures\\test.ogg",
                     "C:\\tests\\fixtures\\01 Invisible (RED) Edit Version.mp3"}},
        FixtureCase{"totem-O_G_Money_Snoop_Dogg.m3u",
                    {"http://media.ArtistServer.com/tracks/23985/21898/1/1/5e302b19727b666f5825/0/"
                     "O_G_Money_-_Girl_Gotta_girlfriend_Feat_O_G_Money,_Snoop_Dogg.mp3"}},
        FixtureCase{"totem-radios-freebox.m3u",
                    {"rtsp://mafreebox.freebox.fr/fbxtv_pub/stream?namespace=1&service=100004"}},
        FixtureCase{"amarok-test.m3u",
                    {"C:\\Lists\\audio\\Platz 01.mp3", "C:\\Lists\\audio\\Platz 02.mp3",
                     "C:\\Lists\\audio\\Platz 03.mp3", "C:\\Lists\\audio\\Platz 04.mp3",
                     "C:\\Lists\\audio\\Platz 05.mp3", "C:\\Lists\\audio\\Platz 06.mp3",
                     "C:\\Lists\\audio\\Platz 07.mp3", "C:\\Lists\\audio\\Platz 08.mp3",
                     "C:\\Lists\\audio\\Platz 09.mp3", "C:\\Lists\\audio\\Platz 10.mp3"}}),
    [](const auto& info) {
      std::string name;
      for (char c : std::string(info.param.file))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(ReadRealM3uFile, LargeUtf8FileWithEmptyLinesAtItsEnd) {
  const Entries entries = Parse(FixtureBytes("clementine-test.m3u"));
  ASSERT_EQ(entries.size(), 239u);  // its lines that are neither empty nor directives
  EXPECT_EQ(entries.front(),
            "C:\\home\\kadai\\Music\\COLLECTION\\2003\\Various Artists\\Wolf's Rain O.S.T\\20 - "
            "gravity.mp3");
  EXPECT_EQ(
      entries[1],
      "C:\\home\\kadai\\Music\\COLLECTION\\2004\\Various Artists\\?? ???????? ?????????\\06.mp3");
  for (const std::string& entry : entries) {
    EXPECT_EQ(entry.rfind("C:\\home\\kadai\\Music\\COLLECTION\\", 0), 0u) << entry;
    EXPECT_EQ(entry.find('/'), std::string::npos) << entry;
  }
}

}  // namespace
}  // namespace orvelle
