// URLs in M3U files: kept, or decoded into the path they name, alone and as the M3U reader
// gives them.
#include "playlist/url_decoding.h"

#include <gtest/gtest.h>

#include "tests/native/fake_code_pages.h"
#include "tests/native/m3u_as_latin1.h"
#include "tests/native/utf16_text.h"

namespace orvelle {
namespace {

using Entries = std::vector<Utf16>;
using test::kPlaylist;
using test::Utf8Of;

// One line of an M3U file and the entry it must give. m3uPath is a view, so the text behind it
// must outlive the case; its folder and drive complete lines that lack them.
struct UrlCase {
  const char* name;
  std::u16string_view m3uPath;
  Utf16 line;
  Utf16 entry;  // empty: the line adds nothing
};
void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.name; }

class ResolveM3uUrl : public testing::TestWithParam<UrlCase> {};

TEST_P(ResolveM3uUrl, GivesThePathItNamesOrKeepsTheUrl) {
  const UrlCase& c = GetParam();
  // An empty entry in the table means no entries at all, so a reader that gave one empty entry
  // would fail.
  const Entries expected = c.entry.empty() ? Entries{} : Entries{c.entry};
  EXPECT_EQ(test::ParseLineAsLatin1(c.line, c.m3uPath), expected) << Utf8Of(c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Urls, ResolveM3uUrl,
    testing::Values(
        UrlCase{"FileUrlServerEndingInAnEscapedBlank", kPlaylist, u"file://nas%20",
                u"\\\\nas"},  // found by fuzzing
        UrlCase{"HttpKept", kPlaylist, u"http://host/a/../b c.mp3?x=1&y=%20",
                u"http://host/a/../b c.mp3?x=1&y=%20"},
        UrlCase{"OtherSchemesKept", kPlaylist, u"RTSP://host/stream", u"RTSP://host/stream"},
        UrlCase{"HttpInOtherScriptsKept", kPlaylist, u"http://h/\u97F3%20\U0001F3B5",
                u"http://h/\u97F3%20\U0001F3B5"},
        UrlCase{"SchemeWithPlus", kPlaylist, u"svn+ssh://host/a.mp3", u"svn+ssh://host/a.mp3"},
        UrlCase{"FileUrl", kPlaylist, u"file:///C:/Music/My%20Song%21.mp3",
                u"C:\\Music\\My Song!.mp3"},
        UrlCase{"FileUrlOldDriveForm", kPlaylist, u"FILE:///d|/a.mp3", u"d:\\a.mp3"},
        UrlCase{"FileUrlLocalhost", kPlaylist, u"file://localhost/C:/x/../a.mp3", u"C:\\a.mp3"},
        UrlCase{"FileUrlDriveAsHost", kPlaylist, u"file://C:/a.mp3", u"C:\\a.mp3"},
        UrlCase{"FileUrlDriveOnly", kPlaylist, u"file:///C:", u"C:\\"},
        UrlCase{"FileUrlServer", kPlaylist, u"file://nas/music/a%20b.mp3",
                u"\\\\nas\\music\\a b.mp3"},
        UrlCase{"FileUrlWithoutDrive", kPlaylist, u"file:///Music/a.mp3", u"C:\\Music\\a.mp3"},
        UrlCase{"FileUrlUtf8Escapes", kPlaylist, u"file:///C:/caf%C3%A9.mp3",
                u"C:\\caf\u00E9.mp3"},
        UrlCase{"FileUrlUtf8EscapesBeyondTheBasicPlane", kPlaylist,
                u"file:///C:/%F0%9F%8E%B5/%D0%9C%D1%83%D0%B7.mp3",
                u"C:\\\U0001F3B5\\\u041C\u0443\u0437.mp3"},
        UrlCase{"FileUrlUnescapedScriptsKept", kPlaylist, u"file:///C:/\u97F3/\u041C%20x.mp3",
                u"C:\\\u97F3\\\u041C x.mp3"},
        UrlCase{"FileUrlAnsiEscapeThroughTheCodePage", kPlaylist, u"file:///C:/caf%E9.mp3",
                u"C:\\caf\u00E9.mp3"},
        UrlCase{"FileUrlBarePercentKept", kPlaylist, u"file:///C:/100%.mp3", u"C:\\100%.mp3"},
        UrlCase{"FileUrlEscapedNulNamesNoFile", kPlaylist, u"file:///C:/a%00b.mp3", u""},
        UrlCase{"FileUrlEscapedLineEndNamesNoFile", kPlaylist, u"file:///C:/a%0D%0Ab.mp3", u""},
        UrlCase{"FileUrlEmpty", kPlaylist, u"file://", u""},
        UrlCase{"EncodedReferenceDecoded", kPlaylist, u"Live%20Set/My%20Song.mp3",
                u"C:\\Lists\\Rock\\Live Set\\My Song.mp3"},
        UrlCase{"EncodedReferenceUtf8", kPlaylist, u"caf%C3%A9.mp3",
                u"C:\\Lists\\Rock\\caf\u00E9.mp3"},
        UrlCase{"EncodedReferenceBeyondTheBasicPlane", kPlaylist, u"%F0%9F%8E%B5%20x.mp3",
                u"C:\\Lists\\Rock\\\U0001F3B5 x.mp3"},
        UrlCase{"PercentWithBlankIsAName", kPlaylist, u"100% Hits.mp3",
                u"C:\\Lists\\Rock\\100% Hits.mp3"},
        UrlCase{"PercentWithoutEscapeIsAName", kPlaylist, u"50%OFF%20.mp3",
                u"C:\\Lists\\Rock\\50%OFF%20.mp3"},
        UrlCase{"PercentMakingNoUtf8IsAName", kPlaylist, u"caf%E9.mp3",
                u"C:\\Lists\\Rock\\caf%E9.mp3"},
        UrlCase{"PercentMakingAControlIsAName", kPlaylist, u"a%0Ab.mp3",
                u"C:\\Lists\\Rock\\a%0Ab.mp3"},
        UrlCase{"PercentInAbsolutePathIsAName", kPlaylist, u"C:\\Music\\My%20Song.mp3",
                u"C:\\Music\\My%20Song.mp3"},
        UrlCase{"PercentOnTheDriveIsAName", kPlaylist, u"/Music/My%20Song.mp3",
                u"C:\\Music\\My%20Song.mp3"},
        UrlCase{"PercentWithBackslashIsAName", kPlaylist, u"Live\\My%20Song.mp3",
                u"C:\\Lists\\Rock\\Live\\My%20Song.mp3"}),
    [](const auto& info) { return std::string(info.param.name); });

// A drive counts only before a slash or the end, so C:x stays a plain name behind its slash. A
// bare drive gains a backslash, because C: alone means the current folder on that drive to
// Windows. An escaped NUL is kept here, which is why that row gives its length of 10; the reader
// refuses it later. Host and path choose between UTF-8 and ANSI separately.
TEST(FileUrlPath, NamesTheLocalPathWithItsEscapesDecoded) {
  const struct {
    Utf16 url, path;
  } cases[] = {
      {u"file:///C:/Music/My%20Song%21.mp3", u"C:/Music/My Song!.mp3"},
      {u"FILE:///d|/a.mp3", u"d:/a.mp3"},
      {u"file://localhost/C:/x/../a.mp3", u"C:/x/../a.mp3"},
      {u"file://LOCALHOST/d:", u"d:\\"},
      {u"file://C:/a.mp3", u"C:/a.mp3"},
      {u"file:///C:", u"C:\\"},
      {u"file:///C:x", u"/C:x"},
      {u"file://nas/music/a%20b.mp3", u"\\\\nas/music/a b.mp3"},
      {u"file://nas%20", u"\\\\nas "},
      {u"file://n%C3%A4s/a", u"\\\\n\u00E4s/a"},
      {u"file:///Music/a.mp3", u"/Music/a.mp3"},
      {u"file:///C:/a%00b.mp3", Utf16(u"C:/a\0b.mp3", 10)},
      {u"file:///C:/%D0%9C/%E9", u"C:/\u00D0\u009C/\u00E9"},  // one run of no UTF-8: all ANSI
      {u"file://n%C3%A4s/%E9", u"\\\\n\u00E4s/\u00E9"},       // the host decides for itself
      {u"file://", u""},
  };
  for (const auto& c : cases) {
    // The URL is turned into UTF-8 for the message, as a narrow stream does not print UTF-16 as
    // text.
    EXPECT_EQ(FileUrlPath(c.url, test::Latin1().fromAnsi), c.path) << Utf8Of(c.url);
  }
}

// std::nullopt means that the text is to be kept as a file name. One doubtful sign is enough: no
// escape at all, a percent without two hex digits (%OF), bytes that are no UTF-8, a control
// character, a leading slash, a backslash or a drive. A name such as 100% Hits.mp3 would otherwise
// be spoiled.
TEST(DecodedReference, DecodesOnlyWhatReadsAsNothingButAReference) {
  const struct {
    Utf16 text;
    std::optional<Utf16> decoded;
  } cases[] = {
      {u"Live%20Set/My%20Song.mp3", u"Live Set/My Song.mp3"},
      {u"caf%C3%A9.mp3", u"caf\u00E9.mp3"},
      {u"%F0%9F%8E%B5/\u97F3%20x.mp3", u"\U0001F3B5/\u97F3 x.mp3"},
      {u"a.mp3", std::nullopt},
      {u"100% Hits.mp3", std::nullopt},
      {u"50%OFF%20.mp3", std::nullopt},
      {u"a%2", std::nullopt},
      {u"caf%E9.mp3", std::nullopt},
      {u"caf%C3%A9%E9.mp3", std::nullopt},
      {u"a%0Ab.mp3", std::nullopt},
      {u"/Music/My%20Song.mp3", std::nullopt},
      {u"Live\\My%20Song.mp3", std::nullopt},
      {u"C:%20x", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodedReference(c.text), c.decoded) << Utf8Of(c.text);
}

TEST(UrlScheme, IsTwoCharactersAtLeastAsUrlsSpellIt) {
  const struct {
    Utf16 text, scheme;
  } cases[] = {
      {u"http://host/x", u"http"}, {u"RTSP://h", u"RTSP"}, {u"svn+ssh://h/a", u"svn+ssh"},
      {u"file:///C:", u"file"},    {u"C://x", u""},        {u"1a://x", u""},
      {u"a b://x", u""},           {u"ab:/x", u""},        {u"no scheme", u""},
      {u"h\u00E9://x", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16(UrlScheme(c.text)), c.scheme) << Utf8Of(c.text);
}

// In %%41 the first percent is followed by %4, which is not two hex digits, so it is kept and
// reading goes on at the next one, giving %A. %4 and a%2 end too early, and nothing past the end
// may be read.
TEST(DecodePercentEscapes, DecodesTwoHexDigitsAndKeepsAnyOtherPercent) {
  const struct {
    Utf16 text, decoded;
  } cases[] = {
      {u"%41%4a%4A", u"AJJ"}, {u"%41", u"A"},   {u"%%41", u"%A"}, {u"100%", u"100%"},
      {u"%4", u"%4"},         {u"a%2", u"a%2"}, {u"%zz", u"%zz"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodePercentEscapes(c.text, test::Latin1().fromAnsi), c.decoded) << Utf8Of(c.text);
  }
}

// Escapes are UTF-8 as URLs mean them; where a run of them is no UTF-8, an older writer meant
// ANSI bytes, and then every run in the text is.
TEST(DecodePercentEscapes, TakesTheBytesAsUtf8OrElseAsAnsi) {
  const struct {
    const test::FakeCodePage& codePage;
    Utf16 text, decoded;
  } cases[] = {
      {test::Latin1(), u"caf%C3%A9", u"caf\u00E9"},
      {test::Latin1(), u"%D0%9C%CE%A4%C5%BB", u"\u041C\u03A4\u017B"},
      {test::Latin1(), u"%E9%9F%B3%EB%85%B8", u"\u97F3\uB178"},
      {test::Latin1(), u"%F0%9F%8E%B5", u"\U0001F3B5"},
      {test::Latin1(), u"e%CC%81", u"e\u0301"},
      {test::Latin1(), u"\u041C%20\U0001F3B5", u"\u041C \U0001F3B5"},
      {test::Latin1(), u"caf%E9", u"caf\u00E9"},
      {test::Latin1(), u"%C3%A9%E9", u"\u00C3\u00A9\u00E9"},
      {test::Latin1(), u"%C3%A9x%E9", u"\u00C3\u00A9x\u00E9"},
      {test::Latin1(), u"%C3x%A9", u"\u00C3x\u00A9"},  // a sequence split is none
      {test::DoubleByte(), u"%95%5C", Utf16(1, test::DoubleByteCharacter(0x95, 0x5C))},
      {test::DoubleByte(), u"%E8%A1%A8", u"\u8868"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodePercentEscapes(c.text, c.codePage.fromAnsi), c.decoded)
        << c.codePage.name << " " << Utf8Of(c.text);
  }
}

}  // namespace
}  // namespace orvelle
