// How the bytes of an M3U file are read as text, alone and as the M3U reader gives its entries.
#include "playlist/text_encoding.h"

#include <gtest/gtest.h>

#include "tests/native/m3u_as_latin1.h"

namespace orvelle {
namespace {

using Entries = std::vector<std::string>;
using namespace std::string_literals;

std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t unit : text) {
    const char high = char(unit >> 8), low = char(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

struct EncodingCase {
  const char* name;
  std::string bytes;
  Entries entries;
};
void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

class ReadM3uEncoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(ReadM3uEncoding, GivesAnsiEntries) {
  EXPECT_EQ(ParseAsLatin1(GetParam().bytes), GetParam().entries);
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

TEST(FileText, ReadsTheByteOrderMarkAndOtherwiseTakesUtf8WhenItIsValid) {
  const struct {
    std::string bytes, text;
    bool utf8;
  } cases[] = {
      {"\xEF\xBB\xBFxy", "xy", true},
      {"\xFF\xFEx\0"s, "x", true},
      {"\xFE\xFF\0x"s, "x", true},
      {"caf\xC3\xA9", "caf\xC3\xA9", true},
      {"caf\xE9", "caf\xE9", false},
      {"\xEF\xBB", "\xEF\xBB", false},
      {"", "", true},
  };
  for (const auto& c : cases) {
    const FileText file(c.bytes);
    EXPECT_EQ(file.Text(), c.text) << c.bytes;
    EXPECT_EQ(file.IsUtf8(), c.utf8) << c.bytes;
  }
}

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
      {"\xE9", false},
      {"\x80", false},
      {"a\xC3", false},                 // cut short
      {"\xC0\xAF", false},              // overlong
      {"\xED\xA0\x80", false},          // a surrogate
      {"\xF4\x90\x80\x80", false},      // beyond U+10FFFF
      {"\xF8\x88\x80\x80\x80", false},  // no such lead byte
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
}

TEST(Utf16ToUtf8, DecodesEitherByteOrder) {
  const struct {
    std::string bytes;
    bool bigEndian;
    std::string utf8;
  } cases[] = {
      {"\xE9\0"s, false, "\xC3\xA9"},
      {"\0\xE9"s, true, "\xC3\xA9"},
      {"\x3C\xD8\xB5\xDF", false, "\xF0\x9F\x8E\xB5"},  // a surrogate pair
      {"\0\xD8"s, false, "\xEF\xBF\xBD"},               // a lone half of one
      {"a\0x"s, false, "a"},                            // an odd last byte
      {"\0\0"s, false, "\0"s},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16ToUtf8(c.bytes, c.bigEndian), c.utf8) << c.bytes;
}

}  // namespace
}  // namespace orvelle
