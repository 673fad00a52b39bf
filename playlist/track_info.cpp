// The words of the status bar and of a track, made of what its tags and its length say.
#include "track_info.h"

#include <string>

namespace orvelle {
namespace {

// Copies unit by unit, because u"" literals are char16_t while Utf16 holds wchar_t on Windows.
Utf16 operator""_text(const char16_t* text, size_t size) { return Utf16(text, text + size); }

Utf16 TwoDigits(long long value) {
  return AsciiToUtf16(value < 10 ? "0" + std::to_string(value) : std::to_string(value));
}

}  // namespace

Utf16 PlayingTime(long long seconds) {
  if (seconds < 0) seconds = 0;
  // 11565 seconds give 3 hours, 192 % 60 = 12 minutes and 45 seconds: "3:12:45". Minutes are
  // padded only behind hours, so 245 seconds give "4:05".
  const long long hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
  if (hours > 0) {
    return AsciiToUtf16(std::to_string(hours)) + u":"_text + TwoDigits(minutes) + u":"_text +
           TwoDigits(rest);
  }
  return AsciiToUtf16(std::to_string(minutes)) + u":"_text + TwoDigits(rest);
}

Utf16 TrackSummary(const TrackInfo& track) {
  Utf16 summary = track.artist;
  if (!track.title.empty()) summary += (summary.empty() ? Utf16() : u" - "_text) + track.title;
  if (!track.album.empty()) {
    summary += (summary.empty() ? Utf16() : u" "_text) + u"("_text + track.album + u")"_text;
  }
  // Tested here because PlayingTime would turn the -1 of an unknown length into "0:00".
  if (track.seconds != kUnknownLength) {
    summary += (summary.empty() ? Utf16() : u" "_text) + PlayingTime(track.seconds);
  }
  return summary;
}

Utf16 GroupedNumber(unsigned long long number) {
  const std::string digits = std::to_string(number);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three: in 1234 before the
    // 2, with three left. The test for i > 0 keeps 123 from beginning with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return AsciiToUtf16(grouped);
}

Utf16 ListTimesText(const ListTimes& times) {
  Utf16 text = GroupedNumber(times.entries) + (times.entries == 1 ? u" entry"_text : u" entries"_text);
  // Until settled, the counts and times below stay out of the text, even when reading is set.
  if (times.entries == 0 || !times.settled) return text;
  if (times.reading) {
    return text + u", reading "_text + GroupedNumber(times.read) + u" of "_text +
           GroupedNumber(times.toRead);
  }
  if (times.unknown == 0) return text + u", "_text + PlayingTime(times.knownSeconds);
  return text + u", at least "_text + PlayingTime(times.knownSeconds) + u" ("_text +
         GroupedNumber(times.unknown) + u" unknown)"_text;
}

}  // namespace orvelle
