// URLs in M3U files: kept, or decoded into the path they name, alone and as the M3U reader
// gives them.
#include "playlist/url_decoding.h"

#include <gtest/gtest.h>

#include "tests/native/m3u_as_latin1.h"

namespace orvelle {
namespace {

using Entries = std::vector<std::string>;

struct UrlCase {
  const char* name;
  const char* m3uPath;
  std::string line;
  std::string entry;  // empty: the line adds nothing
};
void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.name; }

class ResolveM3uUrl : public testing::TestWithParam<UrlCase> {};

TEST_P(ResolveM3uUrl, GivesThePathItNamesOrKeepsTheUrl) {
  const UrlCase& c = GetParam();
  const Entries expected = c.entry.empty() ? Entries{} : Entries{c.entry};
  EXPECT_EQ(ParseAsLatin1("#EXTM3U\r\n" + c.line + "\r\n", c.m3uPath), expected) << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Urls, ResolveM3uUrl,
    testing::Values(
        UrlCase{"FileUrlServerEndingInAnEscapedBlank", kPlaylist, "file://nas%20",
                "\\\\nas"},  // found by fuzzing
        UrlCase{"HttpKept", kPlaylist, "http://host/a/../b c.mp3?x=1&y=%20",
                "http://host/a/../b c.mp3?x=1&y=%20"},
        UrlCase{"OtherSchemesKept", kPlaylist, "RTSP://host/stream", "RTSP://host/stream"},
        UrlCase{"SchemeWithPlus", kPlaylist, "svn+ssh://host/a.mp3", "svn+ssh://host/a.mp3"},
        UrlCase{"FileUrl", kPlaylist, "file:///C:/Music/My%20Song%21.mp3",
                "C:\\Music\\My Song!.mp3"},
        UrlCase{"FileUrlOldDriveForm", kPlaylist, "FILE:///d|/a.mp3", "d:\\a.mp3"},
        UrlCase{"FileUrlLocalhost", kPlaylist, "file://localhost/C:/x/../a.mp3", "C:\\a.mp3"},
        UrlCase{"FileUrlDriveAsHost", kPlaylist, "file://C:/a.mp3", "C:\\a.mp3"},
        UrlCase{"FileUrlDriveOnly", kPlaylist, "file:///C:", "C:\\"},
        UrlCase{"FileUrlServer", kPlaylist, "file://nas/music/a%20b.mp3",
                "\\\\nas\\music\\a b.mp3"},
        UrlCase{"FileUrlWithoutDrive", kPlaylist, "file:///Music/a.mp3", "C:\\Music\\a.mp3"},
        UrlCase{"FileUrlUtf8Escapes", kPlaylist, "file:///C:/caf%C3%A9.mp3", "C:\\caf\xE9.mp3"},
        UrlCase{"FileUrlAnsiEscapeKeptAsByte", kPlaylist, "file:///C:/caf%E9.mp3",
                "C:\\caf\xE9.mp3"},
        UrlCase{"FileUrlBarePercentKept", kPlaylist, "file:///C:/100%.mp3", "C:\\100%.mp3"},
        UrlCase{"FileUrlEscapedNulNamesNoFile", kPlaylist, "file:///C:/a%00b.mp3", ""},
        UrlCase{"FileUrlEscapedLineEndNamesNoFile", kPlaylist, "file:///C:/a%0D%0Ab.mp3", ""},
        UrlCase{"FileUrlEmpty", kPlaylist, "file://", ""},
        UrlCase{"EncodedReferenceDecoded", kPlaylist, "Live%20Set/My%20Song.mp3",
                "C:\\Lists\\Rock\\Live Set\\My Song.mp3"},
        UrlCase{"EncodedReferenceUtf8", kPlaylist, "caf%C3%A9.mp3", "C:\\Lists\\Rock\\caf\xE9.mp3"},
        UrlCase{"PercentWithBlankIsAName", kPlaylist, "100% Hits.mp3",
                "C:\\Lists\\Rock\\100% Hits.mp3"},
        UrlCase{"PercentWithoutEscapeIsAName", kPlaylist, "50%OFF%20.mp3",
                "C:\\Lists\\Rock\\50%OFF%20.mp3"},
        UrlCase{"PercentMakingNoUtf8IsAName", kPlaylist, "caf%E9.mp3",
                "C:\\Lists\\Rock\\caf%E9.mp3"},
        UrlCase{"PercentMakingAControlIsAName", kPlaylist, "a%0Ab.mp3",
                "C:\\Lists\\Rock\\a%0Ab.mp3"},
        UrlCase{"PercentInAbsolutePathIsAName", kPlaylist, "C:\\Music\\My%20Song.mp3",
                "C:\\Music\\My%20Song.mp3"},
        UrlCase{"PercentOnTheDriveIsAName", kPlaylist, "/Music/My%20Song.mp3",
                "C:\\Music\\My%20Song.mp3"},
        UrlCase{"PercentWithBackslashIsAName", kPlaylist, "Live\\My%20Song.mp3",
                "C:\\Lists\\Rock\\Live\\My%20Song.mp3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileUrlPath, NamesTheLocalPathWithItsEscapesDecoded) {
  const struct {
    std::string url, path;
  } cases[] = {
      {"file:///C:/Music/My%20Song%21.mp3", "C:/Music/My Song!.mp3"},
      {"FILE:///d|/a.mp3", "d:/a.mp3"},
      {"file://localhost/C:/x/../a.mp3", "C:/x/../a.mp3"},
      {"file://LOCALHOST/d:", "d:\\"},
      {"file://C:/a.mp3", "C:/a.mp3"},
      {"file:///C:", "C:\\"},
      {"file:///C:x", "/C:x"},
      {"file://nas/music/a%20b.mp3", "\\\\nas/music/a b.mp3"},
      {"file://nas%20", "\\\\nas "},
      {"file:///Music/a.mp3", "/Music/a.mp3"},
      {"file:///C:/a%00b.mp3", std::string("C:/a\0b.mp3", 10)},
      {"file://", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FileUrlPath(c.url), c.path) << c.url;
}

TEST(DecodedReference, DecodesOnlyWhatReadsAsNothingButAReference) {
  const struct {
    std::string text;
    std::optional<std::string> decoded;
  } cases[] = {
      {"Live%20Set/My%20Song.mp3", "Live Set/My Song.mp3"},
      {"caf%C3%A9.mp3", "caf\xC3\xA9.mp3"},
      {"a.mp3", std::nullopt},
      {"100% Hits.mp3", std::nullopt},
      {"50%OFF%20.mp3", std::nullopt},
      {"a%2", std::nullopt},
      {"caf%E9.mp3", std::nullopt},
      {"a%0Ab.mp3", std::nullopt},
      {"/Music/My%20Song.mp3", std::nullopt},
      {"Live\\My%20Song.mp3", std::nullopt},
      {"C:%20x", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodedReference(c.text), c.decoded) << c.text;
}

TEST(UrlScheme, IsTwoCharactersAtLeastAsUrlsSpellIt) {
  const struct {
    std::string text, scheme;
  } cases[] = {
      {"http://host/x", "http"}, {"RTSP://h", "RTSP"}, {"svn+ssh://h/a", "svn+ssh"},
      {"file:///C:", "file"},    {"C://x", ""},        {"1a://x", ""},
      {"a b://x", ""},           {"ab:/x", ""},        {"no scheme", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlScheme(c.text), c.scheme) << c.text;
}

TEST(DecodePercentEscapes, DecodesTwoHexDigitsAndKeepsAnyOtherPercent) {
  const struct {
    std::string text, decoded;
  } cases[] = {
      {"%41%4a%4A", "AJJ"}, {"%41", "A"},   {"%%41", "%A"}, {"100%", "100%"},
      {"%4", "%4"},         {"a%2", "a%2"}, {"%zz", "%zz"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodePercentEscapes(c.text), c.decoded) << c.text;
}

}  // namespace
}  // namespace orvelle
