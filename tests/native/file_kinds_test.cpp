// What a file is by the extension of its name, and the ASCII ending that decides it.
#include "playlist/file_kinds.h"

#include <gtest/gtest.h>

#include <string>

#include "playlist/ascii.h"
#include "tests/native/utf16_text.h"

namespace orvelle {
namespace {

using test::U16;

// The name must end in a zero unit, because the generator of the test names below walks it up to
// that unit.
struct KindCase {
  const char16_t* name;
  FileKind kind;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KindCase. A failing case then shows its file name as UTF-8 instead of the raw bytes of the
// struct.
void PrintTo(const KindCase& c, std::ostream* os) { *os << test::Utf8Of(U16(c.name)); }

class KindOfFileTest : public testing::TestWithParam<KindCase> {};

TEST_P(KindOfFileTest, GoesByTheExtensionInAnyCase) {
  EXPECT_EQ(KindOfFile(U16(GetParam().name)), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    Names, KindOfFileTest,
    testing::Values(KindCase{u"song.mp3", FileKind::kAudio}, KindCase{u"SONG.MP3", FileKind::kAudio},
                    KindCase{u"a.Wma", FileKind::kAudio}, KindCase{u"a.wav", FileKind::kAudio},
                    KindCase{u"a.M4A", FileKind::kAudio}, KindCase{u"a.aac", FileKind::kAudio},
                    KindCase{u"C:\\\u00C9t\u00E9\\a.FLAC", FileKind::kAudio},
                    KindCase{u"list.m3u", FileKind::kM3uPlaylist},
                    KindCase{u"LIST.M3U8", FileKind::kM3uPlaylist},
                    KindCase{u"mp3.txt", FileKind::kTextPlaylist},
                    KindCase{u"MP3.TXT", FileKind::kTextPlaylist},
                    KindCase{u"cover.jpg", FileKind::kOther}, KindCase{u"mp3", FileKind::kOther},
                    KindCase{u"a.mp3.part", FileKind::kOther},
                    KindCase{u"a.flac ", FileKind::kOther}, KindCase{u"", FileKind::kOther},
                    KindCase{u"a.m3u8x", FileKind::kOther},
                    KindCase{u"a.\u1E41p3", FileKind::kOther}),  // no ASCII m
    // Each case named after its file name: its letters and digits, "_" for a dot or a
    // backslash, "Blank" for a blank, the code of any other character.
    [](const testing::TestParamInfo<KindCase>& info) {
      // GoogleTest takes only letters, digits and underscores here, and no name twice in a suite.
      // Letter case is kept, so song.mp3 and SONG.MP3 stay apart as song_mp3 and SONG_MP3. A colon
      // is dropped: C:\Été\a.FLAC becomes C_U201tU233_a_FLAC.
      std::string name;
      for (const char16_t* c = info.param.name; *c; ++c) {
        if ((*c >= u'a' && *c <= u'z') || (*c >= u'A' && *c <= u'Z') || (*c >= u'0' && *c <= u'9'))
          name += char(*c);
        else if (*c == u'.' || *c == u'\\')
          name += '_';
        else if (*c == u' ')
          name += "Blank";
        else if (*c != u':')
          name += "U" + std::to_string(unsigned(*c));
      }
      // A test name may not be empty, so the case with the empty file name gets a word of its own.
      return name.empty() ? std::string("Empty") : name;
    });

TEST(EndsWithAsciiIgnoringCase, ComparesOnlyTheEndAndOnlyAsciiLetterCase) {
  EXPECT_TRUE(EndsWithAsciiIgnoringCase(U16(u"x.M3U8"), ".m3u8"));
  EXPECT_TRUE(EndsWithAsciiIgnoringCase(U16(u".m3u8"), ".m3u8"));
  // One unit shorter than the ending: the answer must be no, without reading before the start of
  // the text.
  EXPECT_FALSE(EndsWithAsciiIgnoringCase(U16(u"m3u8"), ".m3u8"));
  EXPECT_FALSE(EndsWithAsciiIgnoringCase(U16(u"x.m3u8 "), ".m3u8"));
  // The last four units differ from the ending only in U+00CD against i, so matching them would
  // take more than ASCII case folding.
  EXPECT_FALSE(EndsWithAsciiIgnoringCase(U16(u"x.\u00CDp3"), ".ip3"));
}

}  // namespace
}  // namespace orvelle
