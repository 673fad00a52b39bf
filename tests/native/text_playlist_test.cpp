/*
 * Checks playlists of one entry a line in both directions: bytes through ParseTextPlaylist to
 * entries, and entries through FormatTextPlaylist or a TextPlaylistWriter to bytes. Reading stops
 * at the first empty line, so writing ends with one and leaves out empty entries. Tables of cases
 * drive most of this, each case naming the fake code page that converts ANSI text, so the results
 * do not hang on the machine's own. A writer takes its entries first and then Finish, which gives
 * the file and leaves the writer empty. SplitLines and MayBeEntry, for line ends and the limits of
 * an entry, are checked alone at the end.
 */
#include "playlist/text_playlist.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "playlist/lines.h"
#include "tests/native/fake_code_pages.h"
#include "tests/native/utf16_bytes.h"

namespace orvelle {
namespace {

using Entries = std::vector<Utf16>;
using test::DoubleByte;
using test::DoubleByteCharacter;
using test::FakeCodePage;
using test::Latin1;
using test::Utf16FileBytes;
using namespace std::string_literals;

// As long as an entry may be.
const std::string kLongestBytes = "C:\\" + std::string((1u << 20) - 7, 'x') + ".mp3";
// 3 + (1,048,576 - 7) + 4 characters make exactly 1,048,576. The text is ASCII, so bytes and units
// count the same. kLongestBytes must stay defined above, as constants of one file are built in
// order.
const Utf16 kLongestEntry = AsciiToUtf16(kLongestBytes);

// Characters in the double-byte code page whose second byte is a backslash's.
const Utf16 kTrailBackslashes{DoubleByteCharacter(0x95, 0x5C), DoubleByteCharacter(0x83, 0x5C)};

// The tests follow codePage when they run, so the fake it points to must outlive the tables. A
// case that leaves it out gets Latin-1.
struct ReadCase {
  const char* name;
  std::string bytes;
  Entries entries;
  const FakeCodePage* codePage = &Latin1();
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadTextPlaylist : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadTextPlaylist, GivesTheEntriesUpToTheFirstEmptyLine) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(ParseTextPlaylist(c.bytes, c.codePage->fromAnsi), c.entries);
}

// CR LF must count as one line end, or each such file would seem to have an empty line after its
// first entry. In a\rb\r\rc\r the second of the two CRs ends an empty line, so c is not read. A
// line left out for a NUL or its length is not an empty line: reading goes on to the next, as with
// b after the line that is one x too long.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadTextPlaylist,
    testing::Values(
        ReadCase{"AsWritten", "C:\\Music\\a.mp3\r\nC:\\Music\\b.mp3\r\n\r\n",
                 {u"C:\\Music\\a.mp3", u"C:\\Music\\b.mp3"}},
        ReadCase{"EmptyPlaylist", "\r\n", {}},
        ReadCase{"EmptyFile", "", {}},
        ReadCase{"FirstLineEmpty", "\r\nC:\\a.mp3\r\n", {}},
        ReadCase{"StopsAtFirstEmptyLine", "a\r\nb\r\n\r\nc\r\n\r\n", {u"a", u"b"}},
        ReadCase{"WithoutFinalEmptyLine", "a\r\nb\r\n", {u"a", u"b"}},
        ReadCase{"LastLineWithoutNewline", "a\r\nb", {u"a", u"b"}},
        ReadCase{"BareLineFeeds", "a\nb\n\nc\n", {u"a", u"b"}},
        ReadCase{"BareCarriageReturns", "a\rb\r\rc\r", {u"a", u"b"}},
        ReadCase{"FileOrderKept", "c\r\nB\r\na\r\n", {u"c", u"B", u"a"}},
        ReadCase{"LineWithNulLeftOut", "a\r\nb\0c\r\nd\r\n"s, {u"a", u"d"}},
        ReadCase{"BlanksKept", " a b \r\n", {u" a b "}},
        ReadCase{"LongestLineKept", kLongestBytes + "\r\nb\r\n", {kLongestEntry, u"b"}},
        ReadCase{"OverLongLineLeftOut", kLongestBytes + "x\r\nb\r\n", {u"b"}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Encodings, ReadTextPlaylist,
    testing::Values(
        ReadCase{"PureAsciiAsItStands", "C:\\a.mp3\r\n\r\n", {u"C:\\a.mp3"}},
        ReadCase{"AnsiAccentsThroughTheCodePage",
                 "C:\\Musik\\\xC9t\xE9.mp3\r\nC:\\na\xEFve.mp3\r\n\r\n",
                 {u"C:\\Musik\\\u00C9t\u00E9.mp3", u"C:\\na\u00EFve.mp3"}},
        ReadCase{"InvalidUtf8AnywhereMakesTheWholeFileAnsi",
                 "C:\\caf\xC3\xA9.mp3\r\nC:\\\xE9.mp3\r\n\r\n",
                 {u"C:\\caf\u00C3\u00A9.mp3", u"C:\\\u00E9.mp3"}},
        ReadCase{"Utf8Mark",
                 "\xEF\xBB\xBF"
                 "C:\\\xD0\x9C\xD1\x83\xD0\xB7\\a.mp3\r\n\r\n",
                 {u"C:\\\u041C\u0443\u0437\\a.mp3"}},
        ReadCase{"Utf8MarkWithInvalidBytes", "\xEF\xBB\xBF\xE9.mp3\r\n", {u"\uFFFD.mp3"}},
        ReadCase{"Utf8MarkAlone", "\xEF\xBB\xBF", {}},
        ReadCase{"UnmarkedValidUtf8WithAHighByte",
                 "C:\\\xE9\x9F\xB3\xE6\xA5\xBD\\\xF0\x9F\x8E\xB5.mp3\r\nC:\\a.mp3\r\n\r\n",
                 {u"C:\\\u97F3\u697D\\\U0001F3B5.mp3", u"C:\\a.mp3"}},
        ReadCase{"Utf16LittleEndianWithMark",
                 Utf16FileBytes(u"C:\\\uB178\uB798.mp3\r\nC:\\e\u0301.mp3\r\n\r\nx\r\n", false),
                 {u"C:\\\uB178\uB798.mp3", u"C:\\e\u0301.mp3"}},
        ReadCase{"Utf16BigEndianWithMark",
                 Utf16FileBytes(u"C:\\\U0001F3B5.mp3\nC:\\\u03A4.mp3\n", true),
                 {u"C:\\\U0001F3B5.mp3", u"C:\\\u03A4.mp3"}},
        ReadCase{"Utf16LoneSurrogateReplaced",
                 Utf16FileBytes(u"C:\\\xD800.mp3\r\n\r\n", false),
                 {u"C:\\\uFFFD.mp3"}},
        ReadCase{"Utf16NulLeavesTheLineOut",
                 Utf16FileBytes(u"a\0b\r\nc\r\n"s, true),
                 {u"c"}},
        ReadCase{"DoubleByteTrailBackslashIsPartOfItsCharacter",
                 "C:\\\x95\x5C\\\x83\x5C.mp3\r\n\r\n",
                 {u"C:\\" + Utf16(1, kTrailBackslashes[0]) + u"\\" + kTrailBackslashes[1] +
                  u".mp3"},
                 &DoubleByte()}),
    [](const auto& info) { return std::string(info.param.name); });

// The text is decoded many lines at a time: a file of many pieces reads as line by line,
// whatever line end stands where one piece meets the next, a line too long to decode among
// them included, up to the empty line far into the file.
TEST(ReadTextPlaylist, ReadsAFileOfManyPiecesAsLineByLine) {
  const char* const lineEnds[] = {"\r\n", "\n", "\r"};
  for (const char* lineEnd : lineEnds) {
    std::string bytes;
    Entries expected;
    for (int i = 0; bytes.size() < (1u << 19); ++i) {
      // Lengths that change from line to line put every byte of a line end on a piece's edge.
      const std::string entry = "C:\\M\\" + std::string(size_t(20 + i % 97), char('a' + i % 26)) +
                                "\xE9" + std::to_string(i) + ".mp3";
      bytes += entry + lineEnd;
      // \xE9 before a digit is no UTF-8, so the whole file is ANSI, and decoding each entry alone
      // gives what the reader must find.
      expected.push_back(Latin1().fromAnsi(entry));
      // Three times the longest entry, so it is left out and expected gets nothing for it. It also
      // takes bytes past the loop's bound of 524,288, which makes entry 3000 the last.
      if (i == 3000) bytes += "C:\\" + std::string(3 * (1u << 20), 'x') + lineEnd;
    }
    // The added line end follows the one that closed the last line and so makes the empty line;
    // after.mp3 behind it must not be read.
    const Entries after = ParseTextPlaylist(bytes + lineEnd + "C:\\after.mp3" + lineEnd,
                                            Latin1().fromAnsi);
    // Printed as numbers, since line ends would not show: 1310 for CR LF. For the ends of one
    // character, index 1 is the literal's closing NUL and prints 0.
    EXPECT_EQ(after, expected) << "line end " << int(lineEnd[0]) << int(lineEnd[1]);
  }
}

TEST(ReadTextPlaylist, ReadsLongLinesWhole) {
  const std::string longEntry = "C:\\" + std::string(1000, 'x') + ".mp3";
  EXPECT_EQ(ParseTextPlaylist(longEntry + "\r\nb\r\n\r\n", Latin1().fromAnsi),
            (Entries{AsciiToUtf16(longEntry), u"b"}));
}

struct WriteCase {
  const char* name;
  Entries entries;
  std::string bytes;
  Entries readBack;  // the entries of that file
  const FakeCodePage* codePage = &Latin1();
};
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class WriteTextPlaylist : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteTextPlaylist, WritesEachEntryThatReadsBackThenAnEmptyLine) {
  const WriteCase& c = GetParam();
  EXPECT_EQ(FormatTextPlaylist(c.entries, c.codePage->toAnsi), c.bytes);
  // Parses the expected bytes, not the ones just written, so a fault in the writer does not show
  // up as one in the reader.
  EXPECT_EQ(ParseTextPlaylist(c.bytes, c.codePage->fromAnsi), c.readBack);
}

// Runs the same cases as the test above, so entries that are empty, too long or hold a NUL must be
// left out on this path too.
TEST_P(WriteTextPlaylist, WritesTheSameWhenEachEntryIsWrittenInPlace) {
  const WriteCase& c = GetParam();
  TextPlaylistWriter writer;
  for (const Utf16& entry : c.entries) {
    // More room than the entry needs, as a control that adds a NUL wants.
    writer.AddInPlace(entry.size() + 3, [&entry](Utf16Unit* at) {
      std::copy(entry.begin(), entry.end(), at);
      std::fill_n(at + entry.size(), 3, '?');
      return entry.size();
    });
  }
  EXPECT_EQ(writer.Finish(c.codePage->toAnsi), c.bytes);
}

// What is left out here could not be read back: an empty entry would look like the end of the list
// and hide those after it, and the reader drops lines with a NUL or one unit too many. A list
// without entries is still a file of one empty line.
INSTANTIATE_TEST_SUITE_P(
    Lists, WriteTextPlaylist,
    testing::Values(
        WriteCase{"TwoEntries",
                  {u"C:\\Music\\a.mp3", u"C:\\Music\\b.mp3"},
                  "C:\\Music\\a.mp3\r\nC:\\Music\\b.mp3\r\n\r\n",
                  {u"C:\\Music\\a.mp3", u"C:\\Music\\b.mp3"}},
        WriteCase{"NoEntries", {}, "\r\n", {}},
        WriteCase{"EmptyEntriesLeftOut", {u"", u"a", u""}, "a\r\n\r\n", {u"a"}},
        WriteCase{"EntryWithNulLeftOut", {u"b\0c"s, u"d"}, "d\r\n\r\n", {u"d"}},
        WriteCase{"LongestEntryKept",
                  {kLongestEntry},
                  kLongestBytes + "\r\n\r\n",
                  {kLongestEntry}},
        WriteCase{"OverLongEntryLeftOut", {kLongestEntry + u"x", u"e"}, "e\r\n\r\n", {u"e"}},
        WriteCase{"BlanksKept", {u" a b "}, " a b \r\n\r\n", {u" a b "}}),
    [](const auto& info) { return std::string(info.param.name); });

// ANSI exactly when the code page holds every character and the bytes read back as ANSI;
// otherwise the whole file in UTF-8, after its mark.
INSTANTIATE_TEST_SUITE_P(
    Encodings, WriteTextPlaylist,
    testing::Values(
        WriteCase{"AllAsciiAsTheProgramAlwaysWroteIt",
                  {u"C:\\My Music\\~$!#%&'()+,;=@[]^_`{}.mp3", u"\\\\nas\\a\x7F.mp3"},
                  "C:\\My Music\\~$!#%&'()+,;=@[]^_`{}.mp3\r\n\\\\nas\\a\x7F.mp3\r\n\r\n",
                  {u"C:\\My Music\\~$!#%&'()+,;=@[]^_`{}.mp3", u"\\\\nas\\a\x7F.mp3"}},
        WriteCase{"AccentTheCodePageHoldsIsAnsi",
                  {u"C:\\Musik\\\u00C9t\u00E9.mp3", u"C:\\a.mp3"},
                  "C:\\Musik\\\xC9t\xE9.mp3\r\nC:\\a.mp3\r\n\r\n",
                  {u"C:\\Musik\\\u00C9t\u00E9.mp3", u"C:\\a.mp3"}},
        WriteCase{"CyrillicMakesTheWholeFileUtf8",
                  {u"C:\\caf\u00E9.mp3", u"C:\\\u041C\u0443\u0437.mp3"},
                  "\xEF\xBB\xBF"
                  "C:\\caf\xC3\xA9.mp3\r\nC:\\\xD0\x9C\xD1\x83\xD0\xB7.mp3\r\n\r\n",
                  {u"C:\\caf\u00E9.mp3", u"C:\\\u041C\u0443\u0437.mp3"}},
        WriteCase{"CjkIsUtf8",
                  {u"C:\\\u97F3\u697D.mp3"},
                  "\xEF\xBB\xBF"
                  "C:\\\xE9\x9F\xB3\xE6\xA5\xBD.mp3\r\n\r\n",
                  {u"C:\\\u97F3\u697D.mp3"}},
        WriteCase{"EmojiIsUtf8",
                  {u"C:\\\U0001F3B5.mp3"},
                  "\xEF\xBB\xBF"
                  "C:\\\xF0\x9F\x8E\xB5.mp3\r\n\r\n",
                  {u"C:\\\U0001F3B5.mp3"}},
        WriteCase{"CombiningAccentTheCodePageLacksIsUtf8",
                  {u"C:\\e\u0301.mp3"},
                  "\xEF\xBB\xBF"
                  "C:\\e\xCC\x81.mp3\r\n\r\n",
                  {u"C:\\e\u0301.mp3"}},
        WriteCase{"AnsiThatWouldReadAsUtf8IsUtf8",
                  {u"C:\\\u00C3\u00A9.mp3"},
                  "\xEF\xBB\xBF"
                  "C:\\\xC3\x83\xC2\xA9.mp3\r\n\r\n",
                  {u"C:\\\u00C3\u00A9.mp3"}},
        WriteCase{"AnsiThatWouldBeginWithAMarkIsUtf8",
                  {u"\u00FF\u00FE.mp3"},
                  "\xEF\xBB\xBF\xC3\xBF\xC3\xBE.mp3\r\n\r\n",
                  {u"\u00FF\u00FE.mp3"}},
        WriteCase{"LoneSurrogateReadsBackReplaced",
                  {u"C:\\\xD800.mp3"},
                  "\xEF\xBB\xBF"
                  "C:\\\xEF\xBF\xBD.mp3\r\n\r\n",
                  {u"C:\\\uFFFD.mp3"}},
        WriteCase{"DoubleByteCharactersAreAnsi",
                  {u"C:\\" + kTrailBackslashes + u"\\a.mp3"},
                  "C:\\\x95\x5C\x83\x5C\\a.mp3\r\n\r\n",
                  {u"C:\\" + kTrailBackslashes + u"\\a.mp3"},
                  &DoubleByte()},
        WriteCase{"AccentTheDoubleByteCodePageLacksIsUtf8",
                  {u"C:\\" + kTrailBackslashes + u"\u0100.mp3"},
                  "\xEF\xBB\xBF"
                  "C:\\\xE6\x89\x9C\xE5\x81\x9C\xC4\x80.mp3\r\n\r\n",
                  {u"C:\\" + kTrailBackslashes + u"\u0100.mp3"},
                  &DoubleByte()}),
    [](const auto& info) { return std::string(info.param.name); });

// A returned count above the room is cut down to it: 10 becomes 2 here, so nothing past the two
// units given is read. The callback itself must still write within its room.
TEST(WriteTextPlaylist, TakesNoMoreOfAnEntryWrittenInPlaceThanItsRoom) {
  TextPlaylistWriter writer;
  writer.AddInPlace(2, [](Utf16Unit* at) {
    at[0] = 'a';
    at[1] = 'b';
    return size_t(10);
  });
  EXPECT_EQ(writer.Finish(Latin1().toAnsi), "ab\r\n\r\n");
}

// Neither the entries nor the choice of UTF-8 may carry over: the Cyrillic letter forces the mark
// on the first file, while b alone goes out without one.
TEST(WriteTextPlaylist, StartsAnewAfterEachFile) {
  TextPlaylistWriter writer;
  writer.Add(u"\u041C");
  EXPECT_EQ(writer.Finish(Latin1().toAnsi), "\xEF\xBB\xBF\xD0\x9C\r\n\r\n");
  writer.Add(u"b");
  EXPECT_EQ(writer.Finish(Latin1().toAnsi), "b\r\n\r\n");
}

// SizeOf takes the number of entries, then their characters in total. Three entries of 1 + 2 + 4 =
// 7 characters give 7 + 3 * 2 for their line ends + 2 for the empty line = 15 bytes; no entries
// give 2. This fits ASCII, where a character is one byte.
TEST(WriteTextPlaylist, KnowsTheLengthOfAFile) {
  EXPECT_EQ(TextPlaylistWriter::SizeOf(0, 0), FormatTextPlaylist({}, Latin1().toAnsi).size());
  EXPECT_EQ(TextPlaylistWriter::SizeOf(3, 7),
            FormatTextPlaylist({u"a", u"bb", u"cccc"}, Latin1().toAnsi).size());
}

TEST(WriteTextPlaylist, RoundTripsAnyNonEmptyEntriesInEitherCodePage) {
  const Entries lists[] = {
      {u"C:\\" + Utf16(1000, 'y') + u".mp3", u" lead", u"trail ", u"\u00E9t\u00E9.mp3", u"a",
       u"a"},
      {u"C:\\\U0001F3B5.mp3", u"C:\\Cafe\u0301\\a.mp3"},
      {u"C:\\\u041C\u0443\u0437\u044B\u043A\u0430\\\u03A4\u03C1\u03B1\u03B3\u03BF\u03CD\u03B4"
       u"\u03B9.mp3",
       u"C:\\\u017B\u00F3\u0142\u0107.mp3", u"C:\\\u97F3\u697D\\\uB178\uB798.mp3"},
      {u"C:\\" + kTrailBackslashes + u"\\" + kTrailBackslashes + u".mp3"},
      {u"\u00C3\u00A9", u"\u00EF\u00BB\u00BF"},
  };
  // The encoding of one list may differ by code page: kTrailBackslashes is ANSI in the double-byte
  // one and needs UTF-8 under Latin-1. The entries must come back the same either way.
  for (const FakeCodePage* codePage : {&Latin1(), &DoubleByte()}) {
    for (const Entries& entries : lists) {
      EXPECT_EQ(ParseTextPlaylist(FormatTextPlaylist(entries, codePage->toAnsi),
                                  codePage->fromAnsi),
                entries)
          << codePage->name;
    }
  }
}

TEST(SplitLines, EveryLineEndEndsOneLine) {
  using Lines = std::vector<Utf16View>;
  // Text after the last line end is a line as well, but only if there is some: d counts here,
  // while a\r\n gives one line and not two.
  EXPECT_EQ(SplitLines(u"a\r\nb\nc\rd"), (Lines{u"a", u"b", u"c", u"d"}));
  EXPECT_EQ(SplitLines(u"a\r\n"), Lines{u"a"});
  EXPECT_EQ(SplitLines(u"\r\n\n\r"), (Lines{u"", u"", u""}));
  EXPECT_EQ(SplitLines(u"\n\r"), (Lines{u"", u""}));  // LF then CR: two line ends, not one
  EXPECT_EQ(SplitLines(u"\u2028\u0085"), Lines{u"\u2028\u0085"});  // only CR and LF end lines
  EXPECT_EQ(SplitLines(u""), Lines{});
}

TEST(MayBeEntry, TakesAMebibyteOfUnitsWithoutNul) {
  EXPECT_TRUE(MayBeEntry(kLongestEntry));
  EXPECT_FALSE(MayBeEntry(kLongestEntry + u"x"));
  EXPECT_FALSE(MayBeEntry(u"a\0b"s));
  EXPECT_TRUE(MayBeEntry(u"\U0001F3B5"));
}

}  // namespace
}  // namespace orvelle
