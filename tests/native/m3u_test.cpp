// The M3U reader: which lines are paths, and the paths of real files other programs wrote.
#include "playlist/m3u.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>

#include "tests/native/fake_code_pages.h"
#include "tests/native/m3u_as_latin1.h"
#include "tests/native/utf16_text.h"

namespace orvelle {
namespace {

using Entries = std::vector<Utf16>;
using namespace std::string_literals;
using test::DoubleByteCharacter;
using test::kPlaylist;
using test::ParseAsLatin1;

std::string FixtureBytes(const std::string& name) {
  // Binary mode keeps the line ends as they are in the file; text mode on Windows would turn CR LF
  // into LF before the reader saw it.
  std::ifstream in(std::string(ORVELLE_FIXTURES) + "/" + name, std::ios::binary);
  // EXPECT and not ASSERT, which can only be used in a function that returns void. A missing file
  // is reported here and then read as no bytes.
  EXPECT_TRUE(in) << "missing fixture " << name;
  // Stream buffer iterators take each byte as it is, where formatted reading would skip blanks and
  // line ends.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct FileCase {
  const char* name;
  // A std::string, so that a case may hold a NUL. LineWithNulLeftOut needs the s suffix for that,
  // as a plain literal would be cut off at its NUL.
  std::string bytes;
  Entries entries;
};
// Shows the case's name in a failure in place of the struct's raw bytes.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class ReadM3u : public testing::TestWithParam<FileCase> {};

TEST_P(ReadM3u, TakesEveryLineThatIsNeitherEmptyNorADirective) {
  // Uses the default playlist path and TextDefault::kDetect. The paths in these cases all start
  // with a drive, so the playlist's folder plays no part in what is expected.
  EXPECT_EQ(ParseAsLatin1(GetParam().bytes), GetParam().entries);
}

// A line of blanks alone counts as empty, while the blank inside "a b.mp3" stays. The names become
// test names, so they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ReadM3u,
    testing::Values(
        FileCase{"ExtendedWithThreeTracks",
                 "#EXTM3U\r\n#EXTINF:1,A\r\nC:\\a.mp3\r\n#EXTINF:2,B\r\nC:\\b.mp3\r\n"
                 "#EXTINF:3,C\r\nC:\\c.mp3\r\n",
                 {u"C:\\a.mp3", u"C:\\b.mp3", u"C:\\c.mp3"}},
        FileCase{"HeaderOnly", "#EXTM3U\r\n", {}}, FileCase{"Empty", "", {}},
        FileCase{"PlainFivePaths",
                 "C:\\1.mp3\r\nC:\\2.mp3\r\nC:\\3.mp3\r\nC:\\4.mp3\r\nC:\\5.mp3\r\n",
                 {u"C:\\1.mp3", u"C:\\2.mp3", u"C:\\3.mp3", u"C:\\4.mp3", u"C:\\5.mp3"}},
        FileCase{"BlankLinesAndOtherDirectives",
                 "#EXTM3U\n\n#PLAYLIST:Mix\n#EXTINF:1,A\n#EXTVLCOPT:x=1\nC:\\a.mp3\n\n\n"
                 "#EXTGRP:g\n#EXTINF:2,B\nC:\\b.mp3\n",
                 {u"C:\\a.mp3", u"C:\\b.mp3"}},
        FileCase{"InformationLinesWithoutHeader",
                 "#EXTINF:1,A\nC:\\a.mp3\n#EXTINF:2,B\nC:\\b.mp3",
                 {u"C:\\a.mp3", u"C:\\b.mp3"}},
        FileCase{"EndsAfterAnInformationLine",
                 "#EXTM3U\n#EXTINF:1,A\nC:\\a.mp3\n#EXTINF:2,B\n",
                 {u"C:\\a.mp3"}},
        FileCase{"LineFeeds", "C:\\a.mp3\nC:\\b.mp3\n", {u"C:\\a.mp3", u"C:\\b.mp3"}},
        FileCase{
            "CarriageReturnsOnly", "#EXTM3U\rC:\\a.mp3\rC:\\b.mp3\r", {u"C:\\a.mp3", u"C:\\b.mp3"}},
        FileCase{"MixedLineEndsAndNoFinalNewline",
                 "C:\\a.mp3\r\nC:\\b.mp3\rC:\\c.mp3\nC:\\d.mp3",
                 {u"C:\\a.mp3", u"C:\\b.mp3", u"C:\\c.mp3", u"C:\\d.mp3"}},
        FileCase{
            "BlanksAroundPathsAreNotPartOfThem", " \tC:\\a b.mp3 \t\r\n \t \r\n", {u"C:\\a b.mp3"}},
        FileCase{
            "IndentedDirectiveIsADirective", "\t\t#EXTINF:-1,A\r\nC:\\a.mp3\r\n", {u"C:\\a.mp3"}},
        FileCase{"LineWithNulLeftOut",
                 "C:\\a.mp3\nC:\\b\0.mp3\nC:\\c.mp3\n"s,
                 {u"C:\\a.mp3", u"C:\\c.mp3"}},
        FileCase{"FileOrderAndDuplicatesKept",
                 "C:\\b.mp3\nC:\\a.mp3\nC:\\b.mp3\n",
                 {u"C:\\b.mp3", u"C:\\a.mp3", u"C:\\b.mp3"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameterized tests run as Layouts/ReadM3u, so this plain TEST is a suite apart and does not
// use the fixture class.
TEST(ReadM3u, ReadsLongLinesWhole) {
  // The second length is more than 16 bits can count.
  for (size_t length : {1000u, 70000u}) {
    // The 7 is the three characters of the drive and root plus the four of ".mp3": a length of
    // 1000 takes 993 times 'x'.
    const std::string path = "C:\\" + std::string(length - 7, 'x') + ".mp3";
    ASSERT_EQ(path.size(), length);
    // The information line is long as well, so no part of it may spill over as a path. The short
    // path at the end shows that reading goes on at the right line after the long one.
    EXPECT_EQ(ParseAsLatin1("#EXTM3U\n#EXTINF:1," + std::string(length, 'i') + "\n" + path +
                            "\nC:\\b.mp3"),
              (Entries{AsciiToUtf16(path), u"C:\\b.mp3"}));
  }
}

// A double-byte code page's second byte may be the ASCII code of '\\', '/', '.' or ' ', but the
// file is text before any of them is looked for: it is part of its character.
TEST(ReadM3u, DoubleByteCharactersAreNeverTakenApart) {
  // The made-up page gives U+625C and U+505C for these bytes. The expected text therefore tells
  // which decoding took place: the escapes %95%5C must give U+625C through the code page, and the
  // UTF-8 escapes %E8%A1%A8 must give U+8868.
  const Utf16 hyou(1, DoubleByteCharacter(0x95, 0x5C)), so(1, DoubleByteCharacter(0x83, 0x5C));
  const struct {
    std::string line;
    Utf16 entry;
  } cases[] = {
      {"\x95\x5C\\a.mp3", u"C:\\Lists\\Rock\\" + hyou + u"\\a.mp3"},
      {"x\x83\x5C", u"C:\\Lists\\Rock\\x" + so},
      {"\x83\x5C\\..\\b.mp3", u"C:\\Lists\\Rock\\b.mp3"},
      {"\x95\x5C..\\a.mp3", u"C:\\Lists\\Rock\\" + hyou + u"..\\a.mp3"},
      {"D:\\\x95\x5C\\\x83\x5C\\a.mp3", u"D:\\" + hyou + u"\\" + so + u"\\a.mp3"},
      // No second byte is below 0x40: a lead byte before one is '?', and the byte is itself.
      {"a.mp3\x95 ", u"C:\\Lists\\Rock\\a.mp3?"},
      {"a\x95.", u"C:\\Lists\\Rock\\a?"},
      {"x\x81/a.mp3", u"C:\\Lists\\Rock\\x?\\a.mp3"},
      {"file:///C:/\x95\x5C/a.mp3", u"C:\\" + hyou + u"\\a.mp3"},
      {"file:///C:/%95%5C/a.mp3", u"C:\\" + hyou + u"\\a.mp3"},  // escapes of no UTF-8
      {"file:///C:/%E8%A1%A8/a.mp3", u"C:\\\u8868\\a.mp3"},    // escapes of UTF-8
  };
  // In the third case the first two bytes are one folder name, which ".." removes again, leaving
  // C:\Lists\Rock\b.mp3. In the fourth the dots come straight after a character and not after a
  // separator, so they belong to the folder's name and nothing is removed.
  for (const auto& c : cases) {
    // Calls ParseM3u itself, as ParseAsLatin1 is bound to the other code page. The bytes 0x81,
    // 0x83 and 0x95 cannot start a UTF-8 character, so the lines that hold them raw have to be
    // read with the code page.
    EXPECT_EQ(ParseM3u("#EXTM3U\r\n" + c.line + "\r\n", kPlaylist, TextDefault::kDetect,
                       test::DoubleByte().fromAnsi),
              Entries{c.entry})
        << c.line;
  }
}

struct FixtureCase {
  // The name within the fixture folder, from which the test's name is made too.
  const char* file;
  Entries entries;
};
void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.file; }

class ReadRealM3uFile : public testing::TestWithParam<FixtureCase> {};

// Read as the program reads it: an .m3u8 file is UTF-8 unless its mark says otherwise.
std::vector<Utf16> ParseFixture(const std::string& file) {
  // The size is checked first: for a shorter name the subtraction would wrap around and compare
  // would throw.
  const bool m3u8 = file.size() >= 5 && file.compare(file.size() - 5, 5, ".m3u8") == 0;
  // The playlist is taken to lie at kPlaylist and not in the fixture folder, so a relative line
  // such as song1.mp3 is expected as C:\Lists\Rock\song1.mp3 wherever the tests run.
  return ParseAsLatin1(FixtureBytes(file), kPlaylist,
                       m3u8 ? TextDefault::kUtf8 : TextDefault::kDetect);
}

TEST_P(ReadRealM3uFile, GivesItsTrackPaths) {
  EXPECT_EQ(ParseFixture(GetParam().file), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ReadRealM3uFile,
    testing::Values(
        // A byte-order mark, other directives between the tracks, no final newline.
        FixtureCase{"playlistsnet-PlaylistExt.m3u",
                    {u"D:\\Muzyka\\Andrea Bocelli\\04 Chiara.mp3",
                     u"D:\\Muzyka\\Andrea Bocelli\\01 Con Te Partiro.mp3",
                     u"D:\\Muzyka\\Andrea Bocelli\\04 E Chiove.mp3"}},
        FixtureCase{"playlistsnet-PlaylistNotExt.m3u",
                    {u"D:\\Muzyka\\Andrea Bocelli\\04 Chiara.mp3",
                     u"D:\\Muzyka\\Andrea Bocelli\\01 Con Te Partiro.mp3",
                     u"D:\\Muzyka\\Andrea Bocelli\\04 E Chiove.mp3"}},
        FixtureCase{"playlistsnet-LatinEncoding.m3u",
                    {u"M:\\R\xF6yksopp feat. Susanne Sundf\xF8r - Running To The Sea.mp3"}},
        FixtureCase{"playlistsnet-PlaylistVLC.m3u",
                    {u"C:\\Lists\\Rock\\Aimer\\\u6625\u306F\u3086\u304F - marie\\"
                     u"01 - \u6625\u306F\u3086\u304F.flac"}},
        FixtureCase{"beets-playlist_windows.m3u8",
                    {u"x:\\This\\is\\\xE5\\path\\to_a_file.mp3",
                     u"x:\\This\\is\\another\\path\\t\xF6_a_file.mp3"}},
        FixtureCase{
            "beets-playlist_non_ext.m3u",
            {u"C:\\This\\is\\a\\path\\to_a_file.mp3",
             u"C:\\This\\is\\another\\path\\to_a_file.mp3"}},
        FixtureCase{"mopidy-comment-ext.m3u", {u"C:\\Lists\\Rock\\song1.mp3"}},
        FixtureCase{"navidrome-bom-test.m3u", {u"C:\\Lists\\Rock\\test.mp3"}},
        FixtureCase{"navidrome-bom-test-utf16.m3u", {u"C:\\Lists\\Rock\\test.mp3"}},
        FixtureCase{"navidrome-cr-ended.m3u",
                    {u"C:\\Lists\\Rock\\abc.mp3", u"C:\\Lists\\Rock\\def.mp3"}},
        FixtureCase{"navidrome-pls-with-name.m3u",
                    {u"C:\\Lists\\Rock\\tests\\fixtures\\test.mp3",
                     u"C:\\Lists\\Rock\\tests\\fixtures\\test.ogg",
                     u"C:\\tests\\fixtures\\01 Invisible (RED) Edit Version.mp3"}},
        FixtureCase{"totem-O_G_Money_Snoop_Dogg.m3u",
                    {u"http://media.ArtistServer.com/tracks/23985/21898/1/1/5e302b19727b666f5825/0/"
                     u"O_G_Money_-_Girl_Gotta_girlfriend_Feat_O_G_Money,_Snoop_Dogg.mp3"}},
        FixtureCase{"totem-radios-freebox.m3u",
                    {u"rtsp://mafreebox.freebox.fr/fbxtv_pub/stream?namespace=1&service=100004"}},
        FixtureCase{"amarok-test.m3u",
                    {u"C:\\Lists\\audio\\Platz 01.mp3", u"C:\\Lists\\audio\\Platz 02.mp3",
                     u"C:\\Lists\\audio\\Platz 03.mp3", u"C:\\Lists\\audio\\Platz 04.mp3",
                     u"C:\\Lists\\audio\\Platz 05.mp3", u"C:\\Lists\\audio\\Platz 06.mp3",
                     u"C:\\Lists\\audio\\Platz 07.mp3", u"C:\\Lists\\audio\\Platz 08.mp3",
                     u"C:\\Lists\\audio\\Platz 09.mp3", u"C:\\Lists\\audio\\Platz 10.mp3"}}),
    [](const auto& info) {
      // GoogleTest takes only letters, digits and underscores in a test name, so amarok-test.m3u
      // becomes amarok_test_m3u. Two files whose names differ only in punctuation would get the
      // same name, which it refuses.
      std::string name;
      for (char c : std::string(info.param.file))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(ReadRealM3uFile, LargeUtf8FileWithEmptyLinesAtItsEnd) {
  // The name ends in .m3u, so ParseFixture passes kDetect. The Japanese text expected in the
  // second entry shows that the bytes were read as UTF-8, since Latin-1 gives nothing above
  // U+00FF.
  const Entries entries = ParseFixture("clementine-test.m3u");
  // ASSERT, because the checks below take the first and second entries, which a shorter list would
  // not have.
  ASSERT_EQ(entries.size(), 239u);  // its lines that are neither empty nor directives
  EXPECT_EQ(entries.front(),
            u"C:\\home\\kadai\\Music\\COLLECTION\\2003\\Various Artists\\Wolf's Rain O.S.T\\20 - "
            u"gravity.mp3");
  EXPECT_EQ(entries[1],
            u"C:\\home\\kadai\\Music\\COLLECTION\\2004\\Various Artists\\\u584A\u9B42 "
            u"\u30B5\u30A6\u30F3\u30C9\u30C8\u30E9\u30C3\u30AF "
            u"\u584A\u30D5\u30A9\u30EB\u30C6\u30C3\u30B7\u30E2\u9B42\\06.mp3");
  // The list is too long to spell out, so the other entries are only checked for what they have in
  // common.
  for (const Utf16& entry : entries) {
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // the prefix.
    EXPECT_EQ(entry.rfind(u"C:\\home\\kadai\\Music\\COLLECTION\\", 0), 0u) << test::Utf8Of(entry);
    // No forward slash may be left in a path.
    EXPECT_EQ(entry.find(u'/'), Utf16::npos) << test::Utf8Of(entry);
  }
}

}  // namespace
}  // namespace orvelle
