// The words the window shows of a track and of the list's playing time (playlist/track_info.h).
#include "playlist/track_info.h"

#include <gtest/gtest.h>

#include "tests/native/utf16_text.h"

namespace orvelle {
namespace {

using test::U16;
using test::Utf8Of;

// Checks two texts built from plain values: a track's summary, which drops each unknown part
// together with its separator or brackets, and the status bar's line. Lengths are given in
// seconds, so 245 reads 4:05, and hours appear only when there are some.
TEST(TrackInfo, ASummaryLeavesOutWhatIsNotKnown) {
  const struct {
    std::u16string artist, title, album;
    int seconds;
    std::u16string expected;
  } cases[] = {
      {u"Artist", u"Title", u"Album", 245, u"Artist - Title (Album) 4:05"},
      {u"", u"Title", u"Album", 245, u"Title (Album) 4:05"},
      {u"Artist", u"", u"", kUnknownLength, u"Artist"},
      {u"", u"", u"", 7, u"0:07"},
      {u"", u"", u"", kUnknownLength, u""},
      {u"Ελένη", u"夜明け", u"", 3 * 3600 + 12 * 60 + 45, u"Ελένη - 夜明け 3:12:45"},
  };
  for (const auto& c : cases) {
    // The title goes before the artist here, the other way round from the table and the summary.
    TrackInfo track{U16(c.title), U16(c.artist), U16(c.album), c.seconds};
    EXPECT_EQ(Utf8Of(TrackSummary(track)), Utf8Of(U16(c.expected)));
  }
}

// An unsettled list shows its count alone, even with 99 seconds known. Once settled, progress
// replaces the time while reading; afterwards unknown lengths make the sum "at least". Hours run
// past a day, as in 26:12:05.
TEST(TrackInfo, TheStatusBarSaysTheCountAndWhatIsKnownOfTheTime) {
  const struct {
    ListTimes times;
    std::u16string expected;
  } cases[] = {
      // entries, settled, reading, read, toRead, knownSeconds, unknown
      {{0, true, false, 0, 0, 0, 0}, u"0 entries"},
      {{1, false, false, 0, 0, 0, 0}, u"1 entry"},
      {{5000, false, true, 10, 5000, 99, 0}, u"5,000 entries"},
      {{5000, true, true, 1234, 5000, 99, 0}, u"5,000 entries, reading 1,234 of 5,000"},
      {{342, true, false, 342, 342, 26 * 3600 + 12 * 60 + 5, 0}, u"342 entries, 26:12:05"},
      {{342, true, false, 0, 0, 3 * 3600 + 10 * 60 + 2, 12},
       u"342 entries, at least 3:10:02 (12 unknown)"},
      {{3, true, false, 0, 0, 0, 3}, u"3 entries, at least 0:00 (3 unknown)"},
      {{1234567, true, false, 0, 0, 59, 0}, u"1,234,567 entries, 0:59"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8Of(ListTimesText(c.times)), Utf8Of(U16(c.expected)));
}

}  // namespace
}  // namespace orvelle
