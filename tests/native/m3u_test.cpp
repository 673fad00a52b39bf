// The M3U reader: which lines are paths, and the paths of real files other programs wrote.
#include "playlist/m3u.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>

#include "tests/native/m3u_as_latin1.h"

namespace orvelle {
namespace {

using Entries = std::vector<std::string>;
using namespace std::string_literals;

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
  EXPECT_EQ(ParseAsLatin1(GetParam().bytes), GetParam().entries);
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
    EXPECT_EQ(ParseAsLatin1("#EXTM3U\n#EXTINF:1," + std::string(length, 'i') + "\n" + path +
                            "\nC:\\b.mp3"),
              (Entries{path, "C:\\b.mp3"}));
  }
}

struct FixtureCase {
  const char* file;
  Entries entries;
};
void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.file; }

class ReadRealM3uFile : public testing::TestWithParam<FixtureCase> {};

TEST_P(ReadRealM3uFile, GivesItsTrackPaths) {
  EXPECT_EQ(ParseAsLatin1(FixtureBytes(GetParam().file)), GetParam().entries);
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
  const Entries entries = ParseAsLatin1(FixtureBytes("clementine-test.m3u"));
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
