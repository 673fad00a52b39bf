// The M3U writer: the bytes it writes, what it leaves out, that the reader gives the entries
// back, and that the file reads as other programs read theirs.
#include "playlist/m3u_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "playlist/ascii.h"
#include "playlist/m3u.h"
#include "tests/native/fake_code_pages.h"
#include "tests/native/utf16_text.h"

namespace orvelle {
namespace {

using Entries = std::vector<Utf16>;
using test::U16;

struct BytesCase {
  const char* name;
  Entries entries;
  std::string bytes;
};
void PrintTo(const BytesCase& c, std::ostream* os) { *os << c.name; }

class WriteM3u : public testing::TestWithParam<BytesCase> {};

TEST_P(WriteM3u, WritesTheHeaderAndEachEntryOnALineInUtf8) {
  EXPECT_EQ(FormatM3u(GetParam().entries), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, WriteM3u,
    testing::Values(
        BytesCase{"Empty", {}, "#EXTM3U\r\n"},
        BytesCase{"InTheListsOrder",
                  {U16(u"D:\\b.mp3"), U16(u"C:\\a.mp3")},
                  "#EXTM3U\r\nD:\\b.mp3\r\nC:\\a.mp3\r\n"},
        BytesCase{"UrlsAndUncPathsAsTheyStand",
                  {U16(u"http://radio.example/live?x=1&y=2#top"), U16(u"\\\\nas\\music\\a b.mp3")},
                  "#EXTM3U\r\nhttp://radio.example/live?x=1&y=2#top\r\n\\\\nas\\music\\a b.mp3\r\n"},
        BytesCase{"NamesInAnyScriptInUtf8",
                  {U16(u"C:\\\u00C9t\u00E9\\\u65E5\u672C \U0001F3B5.mp3")},
                  "#EXTM3U\r\nC:\\\xC3\x89t\xC3\xA9\\\xE6\x97\xA5\xE6\x9C\xAC "
                  "\xF0\x9F\x8E\xB5.mp3\r\n"},
        BytesCase{"LeavesOutWhatWouldNotReadAsATrack",
                  {U16(u""), U16(u" \t "), U16(u"#EXTINF:1,x"), U16(u"  #x"), U16(u"a\r\nb"),
                   U16(u"a\nb"), U16(u"a\rb"), U16(u"C:\\a.mp3"), U16(std::u16string_view(u"C:\\n\0ul", 7)),
                   Utf16((1 << 20) + 1, 'x')},
                  "#EXTM3U\r\nC:\\a.mp3\r\n"},
        BytesCase{"KeepsAHashInsideAPath",
                  {U16(u"C:\\#1 Hits\\a.mp3")},
                  "#EXTM3U\r\nC:\\#1 Hits\\a.mp3\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the program itself imports: full, folded paths and URLs, in names of any script.
Entries ImportedKinds() {
  return {
      U16(u"C:\\Music\\My Song.mp3"),
      U16(u"C:\\Music\\100% Hits\\%41.mp3"),
      U16(u"C:\\Music\\\"Quoted\" and \u2019curly\u2019.mp3"),
      U16(u"C:\\\u041C\u0443\u0437\u044B\u043A\u0430\\\u03A4\u03C1\u03B1\u03B3\u03BF\u03CD\u03B4"
          u"\u03B9.flac"),
      U16(u"C:\\\u97F3\u697D\\\uB178\uB798 \U0001F3B5.mp3"),
      U16(u"C:\\Cafe\u0301\\a.wav"),
      U16(u"\\\\server\\share\\a.mp3"),
      U16(u"http://radio.example/stream.mp3"),
      U16(u"https://example.org/a%20b.ogg?q=1"),
      U16(u"C:\\#1\\a.mp3"),
      U16(u"C:\\") + Utf16(300, 'x') + U16(u".mp3"),
  };
}

const Utf16 kExported = U16(u"C:\\Lists\\playlist.m3u8");

TEST(M3uRoundTrip, ImportingTheExportedFileGivesBackTheSameEntries) {
  const std::string file = FormatM3u(ImportedKinds());
  // As the program reads an .m3u8 file, and as it reads one whatever its name.
  for (TextDefault whenUnmarked : {TextDefault::kUtf8, TextDefault::kDetect}) {
    EXPECT_EQ(ParseM3u(file, kExported, whenUnmarked, test::Latin1().fromAnsi), ImportedKinds());
  }
}

TEST(M3uRoundTrip, TheFileSaysNothingOfWhereItWasWritten) {
  const std::string file = FormatM3u(ImportedKinds());
  EXPECT_EQ(ParseM3u(file, U16(u"\\\\other\\place\\x.m3u8"), TextDefault::kUtf8,
                     test::Latin1().fromAnsi),
            ImportedKinds());
}

std::string FixtureBytes(const std::string& name) {
  std::ifstream in(std::string(ORVELLE_FIXTURES) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << "missing fixture " << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// How the other programs whose files are in tests/fixtures/m3u read one, the rule they share:
// UTF-8, lines ended by LF with or without CR before it, and a path on every line that is
// neither empty nor begins with '#'.
std::vector<std::string> AsOtherProgramsRead(const std::string& file) {
  std::vector<std::string> paths;
  size_t start = 0;
  while (start < file.size()) {
    size_t end = file.find('\n', start);
    if (end == std::string::npos) end = file.size();
    std::string line = file.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') paths.push_back(line);
    start = end + 1;
  }
  return paths;
}

TEST(M3uForOtherPrograms, ReadsAsTheyReadTheirOwn) {
  std::vector<std::string> expected;
  for (const Utf16& entry : ImportedKinds()) expected.push_back(Utf16ToUtf8(entry));
  const std::string file = FormatM3u(ImportedKinds());
  EXPECT_EQ(AsOtherProgramsRead(file), expected);
  EXPECT_EQ(file.substr(0, 3), "#EX") << "no byte-order mark: it begins with the header";
}

// A tree of music with its playlist in it: entries beside, below and above the playlist's
// folder, on another drive, and a URL; in the list's order.
Entries TreeEntries(const Utf16& root) {
  return {root + U16(u"\\#1 Hits\\d.mp3"), root + U16(u"\\Albums\\\u00C9t\u00E9\\c.mp3"),
          root + U16(u"\\Lists\\a.mp3"), root + U16(u"\\Lists\\Live\\b.mp3"),
          U16(u"D:\\Other\\e.mp3"), U16(u"http://radio.example/live")};
}
const Utf16 kTree = U16(u"C:\\Users\\Me\\Music");
const Utf16 kTreePlaylist = kTree + U16(u"\\Lists\\list.m3u8");

bool SameAsciiIgnoringCase(Utf16View a, Utf16View b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (ToUpperAscii(a[i]) != ToUpperAscii(b[i])) return false;
  return true;
}

TEST(M3uRelative, NamesFromThePlaylistsFolderWhatIsOnItsDrive) {
  const std::string file = FormatRelativeM3u(TreeEntries(kTree), kTreePlaylist, SameAsciiIgnoringCase);
  EXPECT_EQ(AsOtherProgramsRead(file),
            (std::vector<std::string>{"..\\#1 Hits\\d.mp3", "..\\Albums\\\xC3\x89t\xC3\xA9\\c.mp3",
                                      "a.mp3", "Live\\b.mp3", "D:\\Other\\e.mp3",
                                      "http://radio.example/live"}));
  EXPECT_EQ(file.substr(0, 9), "#EXTM3U\r\n") << "no byte-order mark, the header first";
}

TEST(M3uRelative, ImportingGivesBackTheSameEntriesWhereItWasWritten) {
  const std::string file = FormatRelativeM3u(TreeEntries(kTree), kTreePlaylist, SameAsciiIgnoringCase);
  EXPECT_EQ(ParseM3u(file, kTreePlaylist, TextDefault::kUtf8, test::Latin1().fromAnsi),
            TreeEntries(kTree));
}

TEST(M3uRelative, TheTreeCopiedElsewhereImportsWithItsNewPaths) {
  const std::string file = FormatRelativeM3u(TreeEntries(kTree), kTreePlaylist, SameAsciiIgnoringCase);
  const Utf16 copy = U16(u"\\\\car\\usb\\Music");
  EXPECT_EQ(ParseM3u(file, copy + U16(u"\\Lists\\list.m3u8"), TextDefault::kUtf8,
                     test::Latin1().fromAnsi),
            TreeEntries(copy));
}

TEST(M3uRelative, FullPathsAreTheFileOfBefore) {
  EXPECT_EQ(FormatM3u(TreeEntries(kTree)).find(".."), std::string::npos);
  const Entries elsewhere = ParseM3u(FormatM3u(TreeEntries(kTree)), U16(u"E:\\x.m3u8"),
                                     TextDefault::kUtf8, test::Latin1().fromAnsi);
  EXPECT_EQ(elsewhere, TreeEntries(kTree));
}

TEST(M3uForOtherPrograms, IsTheFileBeetsWritesOnWindowsButItsByteOrderMark) {
  // beets' fixture: its mark, "#EXTM3U" and two paths, every line ended by CR LF.
  const std::string beets = FixtureBytes("beets-playlist_windows.m3u8");
  ASSERT_EQ(beets.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(FormatM3u({U16(u"x:\\This\\is\\\u00E5\\path\\to_a_file.mp3"),
                       U16(u"x:\\This\\is\\another\\path\\t\u00F6_a_file.mp3")}),
            beets.substr(3));
}

}  // namespace
}  // namespace orvelle

namespace orvelle {
namespace {

// Each entry's #EXTINF line comes before it when its length or its title is known, in the
// form the players that write one use, and the reader still gives back the entries alone.
TEST(M3uTrackInformation, EachKnownTrackHasItsExtinfLineBeforeIt) {
  const Utf16 full = U16(u"C:\\Music\\full.mp3"), titleOnly = U16(u"C:\\Music\\title.mp3"),
              lengthOnly = U16(u"C:\\Music\\length.mp3"), unknown = U16(u"C:\\Music\\none.mp3"),
              unread = U16(u"C:\\Music\\unread.mp3"), script = U16(u"C:\\Music\\夜.mp3");
  const auto trackOf = [&](const Utf16& entry) -> std::optional<TrackInfo> {
    if (entry == full) return TrackInfo{U16(u"Title"), U16(u"Artist"), U16(u"Album"), 245};
    if (entry == titleOnly) return TrackInfo{U16(u"Only, a title"), {}, {}, kUnknownLength};
    if (entry == lengthOnly) return TrackInfo{{}, U16(u"Artist"), {}, 3};
    if (entry == unknown) return TrackInfo{};
    if (entry == script) return TrackInfo{U16(u"夜明け"), U16(u"Ελένη"), {}, 0};
    return std::nullopt;
  };
  const Entries entries{full, titleOnly, lengthOnly, unknown, unread, script};
  const std::string file = FormatM3u(entries, trackOf);
  EXPECT_EQ(file,
            "#EXTM3U\r\n"
            "#EXTINF:245,Artist - Title\r\nC:\\Music\\full.mp3\r\n"
            "#EXTINF:-1,Only, a title\r\nC:\\Music\\title.mp3\r\n"
            "#EXTINF:3,\r\nC:\\Music\\length.mp3\r\n"
            "C:\\Music\\none.mp3\r\n"
            "C:\\Music\\unread.mp3\r\n"
            "#EXTINF:0,\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7 - \xE5\xA4\x9C\xE6\x98\x8E\xE3\x81\x91\r\n"
            "C:\\Music\\\xE5\xA4\x9C.mp3\r\n");
  EXPECT_EQ(ParseM3u(file, U16(u"C:\\Lists\\x.m3u8"), TextDefault::kUtf8, test::Latin1().fromAnsi),
            entries);
  // Import keeps what the lines say, each for its entry: the title and the length, the
  // artist apart where " - " parts them.
  std::vector<M3uTrack> tracks;
  EXPECT_EQ(ParseM3u(file, U16(u"C:\\Lists\\x.m3u8"), TextDefault::kUtf8, test::Latin1().fromAnsi,
                     tracks),
            entries);
  ASSERT_EQ(tracks.size(), 4u);
  const TrackInfo backAgain[] = {{U16(u"Title"), U16(u"Artist"), {}, 245},
                                 {U16(u"Only, a title"), {}, {}, kUnknownLength},
                                 {{}, {}, {}, 3},
                                 {U16(u"夜明け"), U16(u"Ελένη"), {}, 0}};
  const Utf16 withTracks[] = {full, titleOnly, lengthOnly, script};
  for (size_t i = 0; i < tracks.size(); ++i) {
    EXPECT_EQ(tracks[i].entry, withTracks[i]);
    EXPECT_EQ(tracks[i].track, backAgain[i]) << i;
  }
  // Relative paths have the same lines before them.
  const std::string relative =
      FormatRelativeM3u(entries, U16(u"C:\\Music\\x.m3u8"), SameAsciiIgnoringCase, trackOf);
  EXPECT_NE(relative.find("#EXTINF:245,Artist - Title\r\nfull.mp3\r\n"), std::string::npos)
      << relative;
}

}  // namespace
}  // namespace orvelle

namespace orvelle {
namespace {

TEST(M3uTrackInformation, ExtinfLinesOfOtherPlayersAreReadAsTheyMeanThem) {
  const struct {
    std::u16string line;
    bool isExtinf;
    TrackInfo track;
  } cases[] = {
      {u"#EXTINF:245,Artist - Title", true, {U16(u"Title"), U16(u"Artist"), {}, 245}},
      {u"#extinf:  244.6 ,  A - B - C  ", true, {U16(u"B - C"), U16(u"A"), {}, 245}},
      {u"#EXTINF:-1,Radio", true, {U16(u"Radio"), {}, {}, kUnknownLength}},
      {u"#EXTINF:12 tvg-id=\"x\",Named", true, {U16(u"Named"), {}, {}, 12}},
      {u"#EXTINF:7", true, {{}, {}, {}, 7}},
      {u"#EXTINF:", true, {}},
      {u"#EXTM3U", false, {}},
      {u"#EXTGRP:Rock", false, {}},
  };
  for (const auto& c : cases) {
    const std::optional<TrackInfo> read = ParseExtinf(U16(c.line));
    ASSERT_EQ(read.has_value(), c.isExtinf) << test::Utf8Of(U16(c.line));
    if (read) EXPECT_EQ(*read, c.track) << test::Utf8Of(U16(c.line));
  }
}

}  // namespace
}  // namespace orvelle
