// How the bytes of a file are read as text, alone and as the M3U reader gives its entries;
// UTF-8 to and from UTF-16.
#include "playlist/text_encoding.h"

#include <gtest/gtest.h>

#include "tests/native/fake_code_pages.h"
#include "tests/native/m3u_as_latin1.h"
#include "tests/native/utf16_bytes.h"

namespace orvelle {
namespace {

using Entries = std::vector<Utf16>;
using namespace std::string_literals;
using test::ParseAsLatin1;
using test::Utf16FileBytes;

// One file as raw bytes, and the entries the reader must give for it; an empty list means that no
// line survives. A std::string carries its own length, so the NUL bytes of UTF-16 files do not cut
// it short.
struct EncodingCase {
  const char* name;
  std::string bytes;
  Entries entries;
  // Counts where the file has no byte order mark: M3u8MarkedUtf16IsUtf16 passes kUtf8 and is still
  // read as UTF-16. Cases that leave it out get kDetect, under which the bytes themselves settle
  // the encoding.
  TextDefault whenUnmarked = TextDefault::kDetect;
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of EncodingCase.
// Without it a failure would dump the object's raw bytes.
void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

class ReadM3uEncoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(ReadM3uEncoding, GivesTheEntriesAsTheFileWroteThem) {
  const EncodingCase& c = GetParam();
  // The playlist path gives relative lines their folder: b.mp3 in Utf16LittleEndian must come back
  // as C:\Lists\Rock\b.mp3.
  EXPECT_EQ(ParseAsLatin1(c.bytes, test::kPlaylist, c.whenUnmarked), c.entries);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, ReadM3uEncoding,
    testing::Values(
        EncodingCase{"Utf8MarkNotPartOfTheFirstLine",
                     "\xEF\xBB\xBF"
                     "C:\\a.mp3\r\n",
                     {u"C:\\a.mp3"}},
        EncodingCase{"Utf8MarkBeforeHeader",
                     "\xEF\xBB\xBF#EXTM3U\nC:\\caf\xC3\xA9.mp3\n",
                     {u"C:\\caf\u00E9.mp3"}},
        EncodingCase{"Utf8MarkWithInvalidBytesStillUtf8",
                     "\xEF\xBB\xBF"
                     "C:\\\xE9\xC3\xA9.mp3",
                     {u"C:\\\uFFFD\u00E9.mp3"}},
        EncodingCase{"ValidUtf8WithoutMark",
                     "C:\\caf\xC3\xA9.mp3\nC:\\\xE2\x82\xAC.mp3\n",
                     {u"C:\\caf\u00E9.mp3", u"C:\\\u20AC.mp3"}},
        EncodingCase{"AnsiThroughTheCodePage", "C:\\caf\xE9.mp3\n", {u"C:\\caf\u00E9.mp3"}},
        EncodingCase{"OneInvalidSequenceMakesTheWholeFileAnsi",
                     "C:\\\xC3\xA9.mp3\nC:\\\xE9.mp3\n",
                     {u"C:\\\u00C3\u00A9.mp3", u"C:\\\u00E9.mp3"}},
        EncodingCase{"OverlongFormIsNotUtf8", "C:\\\xC0\xAF.mp3\n", {u"C:\\\u00C0\u00AF.mp3"}},
        EncodingCase{"BeyondUnicodeIsNotUtf8",
                     "C:\\\xF4\x90\x80\x80.mp3\n",
                     {u"C:\\\u00F4\u0090\u0080\u0080.mp3"}},
        EncodingCase{"EncodedSurrogateIsNotUtf8",
                     "C:\\\xED\xA0\x80.mp3\n",
                     {u"C:\\\u00ED\u00A0\u0080.mp3"}},
        EncodingCase{"TruncatedSequenceIsNotUtf8", "C:\\a.mp3\xC3", {u"C:\\a.mp3\u00C3"}},
        EncodingCase{"M3u8WithoutMarkIsUtf8EvenWhenInvalid",
                     "C:\\caf\xC3\xA9\xE9.mp3\n",
                     {u"C:\\caf\u00E9\uFFFD.mp3"},
                     TextDefault::kUtf8},
        EncodingCase{"M3u8OfPureAscii", "C:\\a.mp3\n", {u"C:\\a.mp3"}, TextDefault::kUtf8},
        EncodingCase{"M3u8MarkedUtf16IsUtf16",
                     Utf16FileBytes(u"C:\\\u041C.mp3\n", false),
                     {u"C:\\\u041C.mp3"},
                     TextDefault::kUtf8},
        EncodingCase{"Utf16LittleEndian",
                     Utf16FileBytes(u"#EXTM3U\r\nC:\\caf\u00e9.mp3\r\nb.mp3", false),
                     {u"C:\\caf\u00E9.mp3", u"C:\\Lists\\Rock\\b.mp3"}},
        EncodingCase{"Utf16BigEndian",
                     Utf16FileBytes(u"#EXTM3U\nC:\\caf\u00e9.mp3\n", true),
                     {u"C:\\caf\u00E9.mp3"}},
        EncodingCase{"Utf16SurrogatePairIsOneCharacter",
                     Utf16FileBytes(u"C:\\\U0001F3B5.mp3", false),
                     {u"C:\\\U0001F3B5.mp3"}},
        EncodingCase{"Utf16LoneSurrogate",
                     Utf16FileBytes(u"C:\\\xD800.mp3\nC:\\\xDC00", true),
                     {u"C:\\\uFFFD.mp3", u"C:\\\uFFFD"}},
        EncodingCase{"Utf16OddLastByteDropped",
                     Utf16FileBytes(u"C:\\a.mp3", false) + "x",
                     {u"C:\\a.mp3"}},
        EncodingCase{"Utf16NulLeavesTheLineOut",
                     Utf16FileBytes(u"C:\\a\0.mp3\nC:\\b.mp3"s, false),
                     {u"C:\\b.mp3"}},
        EncodingCase{"Utf16WithoutMarkGivesNoGarbage",
                     Utf16FileBytes(u"C:\\a.mp3\r\nC:\\b.mp3\r\n", false).substr(2),
                     {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A mark outranks whenUnmarked. \xEF\xBB is not a full UTF-8 mark, and as a sequence it is cut
// short, so it goes to the code page as two characters. Pure ASCII and an empty file count as
// kAnsi under kDetect, though they are valid UTF-8 too.
TEST(DecodeFileText, ReadsTheByteOrderMarkAndOtherwiseTakesUtf8WhenItIsValid) {
  const struct {
    // Rows with NUL bytes need the s suffix: without it \xFE\xFF\0x would end after the mark.
    std::string bytes;
    TextDefault whenUnmarked;
    FileEncoding encoding;
    Utf16 text;
  } cases[] = {
      {"\xEF\xBB\xBFxy", TextDefault::kDetect, FileEncoding::kUtf8WithMark, u"xy"},
      {"\xEF\xBB\xBF\xFF", TextDefault::kDetect, FileEncoding::kUtf8WithMark, u"\uFFFD"},
      {"\xFF\xFEx\0"s, TextDefault::kDetect, FileEncoding::kUtf16LittleEndian, u"x"},
      {"\xFE\xFF\0x"s, TextDefault::kDetect, FileEncoding::kUtf16BigEndian, u"x"},
      {"\xFE\xFF\0x"s, TextDefault::kUtf8, FileEncoding::kUtf16BigEndian, u"x"},
      {"caf\xC3\xA9", TextDefault::kDetect, FileEncoding::kUtf8, u"caf\u00E9"},
      {"caf\xE9", TextDefault::kDetect, FileEncoding::kAnsi, u"caf\u00E9"},
      {"caf\xE9", TextDefault::kUtf8, FileEncoding::kUtf8, u"caf\uFFFD"},
      {"\xEF\xBB", TextDefault::kDetect, FileEncoding::kAnsi, u"\u00EF\u00BB"},
      {"plain", TextDefault::kDetect, FileEncoding::kAnsi, u"plain"},  // ANSI is ASCII's own
      {"a\0b"s, TextDefault::kDetect, FileEncoding::kAnsi, u"a\0b"s},
      {"", TextDefault::kDetect, FileEncoding::kAnsi, u""},
      {"", TextDefault::kUtf8, FileEncoding::kUtf8, u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodingOf(c.bytes, c.whenUnmarked), c.encoding) << c.bytes;
    EXPECT_EQ(DecodeFileText(c.bytes, c.whenUnmarked, test::Latin1().fromAnsi), c.text)
        << c.bytes;
  }
}

TEST(DecodeFileText, TakesAnsiThroughTheDecoderWithEveryByte) {
  // Seven bytes make five units: 95 5C, a real backslash, 83 5C, a NUL and x. 95 cannot start a
  // UTF-8 sequence, so kDetect falls to ANSI. Were 5C taken for a backslash before decoding, both
  // pairs would break.
  const std::string bytes = "\x95\x5C\\\x83\x5C\0x"s;
  EXPECT_EQ(DecodeFileText(bytes, TextDefault::kDetect, test::DoubleByte().fromAnsi),
            (Utf16{test::DoubleByteCharacter(0x95, 0x5C), u'\\',
                   test::DoubleByteCharacter(0x83, 0x5C), u'\0', u'x'}));
}

// Several refused rows sit just past a limit: \xC0\xAF and \xE0\x80\xAF both spell 2F, which one
// byte already holds; \xED\xA0\x80 spells U+D800; \xF4\x90\x80\x80 would be 110000, one past the
// last code point.
TEST(IsValidUtf8, TakesOnlyWellFormedSequences) {
  const struct {
    std::string text;
    bool valid;
  } cases[] = {
      {"", true},
      {"abc", true},
      {"caf\xC3\xA9", true},
      {"\xE2\x82\xAC", true},
      {"\xF0\x9F\x8E\xB5", true},
      {"\xF4\x8F\xBF\xBF", true},       // U+10FFFF
      {"\xE9", false},
      {"\x80", false},
      {"a\xC3", false},                 // cut short
      {"\xC0\xAF", false},              // overlong
      {"\xE0\x80\xAF", false},          // overlong
      {"\xED\xA0\x80", false},          // a surrogate
      {"\xF4\x90\x80\x80", false},      // beyond U+10FFFF
      {"\xF8\x88\x80\x80\x80", false},  // no such lead byte
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
}

TEST(Utf8ToUtf16, DecodesEachPieceOfAnInvalidSequenceAsOneReplacement) {
  const struct {
    std::string utf8;
    Utf16 text;
  } cases[] = {
      {"caf\xC3\xA9", u"caf\u00E9"},
      {"\xD0\x9C\xCE\xA4\xC5\xBB", u"\u041C\u03A4\u017B"},  // Cyrillic, Greek, Polish
      {"\xE9\x9F\xB3\xEB\x85\xB8", u"\u97F3\uB178"},        // CJK, Korean
      {"\xF0\x9F\x8E\xB5", u"\U0001F3B5"},                  // beyond the basic plane
      {"e\xCC\x81", u"e\u0301"},                            // a combining accent
      {"a\0b"s, u"a\0b"s},
      {"\xE9x", u"\uFFFDx"},
      {"\xE2\x82x", u"\uFFFDx"},            // a sequence cut short is one piece
      {"\xF0\x9F\x8E", u"\uFFFD"},          // also at the end
      {"\xC0\xAF", u"\uFFFD\uFFFD"},        // an overlong form is no sequence at all
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // nor an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\x80\xBF", u"\uFFFD\uFFFD"},
      {"", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToUtf16(c.utf8), c.text) << c.utf8;
}

// Each lone half becomes U+FFFD, which is EF BF BD in UTF-8. In \xDFFF\xDBFF the low half comes
// first, so neither finds a partner and six bytes come out.
TEST(Utf16ToUtf8, EncodesEveryPlaneAndReplacesLoneSurrogates) {
  const struct {
    Utf16 text;
    std::string utf8;
  } cases[] = {
      {u"caf\u00E9", "caf\xC3\xA9"},
      {u"\u20AC\u97F3", "\xE2\x82\xAC\xE9\x9F\xB3"},
      {u"\U0001F3B5", "\xF0\x9F\x8E\xB5"},
      {u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
      {u"a\xD800", "a\xEF\xBF\xBD"},          // a high half alone
      {u"\xDC00z", "\xEF\xBF\xBDz"},          // a low half alone
      {u"\xDFFF\xDBFF", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // the halves the wrong way round
      {u"a\0b"s, "a\0b"s},
      {u"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16ToUtf8(c.text), c.utf8) << c.utf8;
}

TEST(Utf16ToUtf8, RoundTripsThroughUtf8ToUtf16) {
  const Utf16 texts[] = {
      u"C:\\\u041C\u0443\u0437\u044B\u043A\u0430\\\u03A4\u03C1\u03B1\u03B3\u03BF\u03CD\u03B4\u03B9",
      u"\u017B\u00F3\u0142\u0107 \u97F3\u697D \uB178\uB798 \U0001F3B5 Cafe\u0301",
      u"\u007F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF",
  };
  for (const Utf16& text : texts) EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
}

// The caller names the byte order; the rows hold no mark. In little-endian order 3C D8 B5 DF is
// D83C DFB5, the pair for U+1F3B5. Of D800 D800 DC00 the first half has no partner and is
// replaced, while the second still pairs up as U+10000. A NUL unit stays in the text.
TEST(Utf16BytesToUtf16, DecodesEitherByteOrder) {
  const struct {
    std::string bytes;
    bool bigEndian;
    Utf16 text;
  } cases[] = {
      {"\xE9\0"s, false, u"\u00E9"},
      {"\0\xE9"s, true, u"\u00E9"},
      {"\x3C\xD8\xB5\xDF", false, u"\U0001F3B5"},  // a surrogate pair
      {"\xD8\x3C\xDF\xB5", true, u"\U0001F3B5"},
      {"\0\xD8"s, false, u"\uFFFD"},               // a lone half of one
      {"\0\xD8\0\xD8\0\xDC"s, false, u"\uFFFD\U00010000"},
      {"a\0x"s, false, u"a"},                      // an odd last byte
      {"\0\0"s, false, u"\0"s},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf16BytesToUtf16(c.bytes, c.bigEndian), c.text) << c.bytes;
  }
}

}  // namespace
}  // namespace orvelle
