/*
 * Builds the playlist's bytes in one pass over the entries. FormatM3u and FormatRelativeM3u share
 * Formatted and differ only in the function that gives an entry's line. ReadsAsTrack first drops
 * what the reader would not take back as one track, then an #EXTINF line from ExtinfLine goes
 * ahead of the entry if there is something to say.
 */
#include "m3u_writer.h"

#include <string>
#include <string_view>

#include "ascii.h"
#include "lines.h"
#include "text_encoding.h"

namespace orvelle {
namespace {

constexpr std::string_view kHeader = "#EXTM3U";
constexpr std::string_view kLineEnd = "\r\n";

// Whether the reader takes the entry's line as a track, as one line.
bool ReadsAsTrack(Utf16View entry) {
  if (!MayBeEntry(entry) || entry.find_first_of(AsciiToUtf16(kLineEnd)) != Utf16View::npos)
    return false;
  // The same trimming and '#' test as the reader's, so the two must change together.
  const Utf16View text = TrimBlanks(entry);
  return !text.empty() && text[0] != '#';
}

// The file with each entry that reads as a track written as lineOf gives it.
template <class LineOf>
std::string Formatted(const std::vector<Utf16>& entries, const TrackInfoOf& trackOf, LineOf lineOf) {
  size_t units = kHeader.size() + kLineEnd.size();
  for (const Utf16& entry : entries) units += entry.size() + kLineEnd.size();
  std::string file;
  // Only a first guess: text outside ASCII takes more bytes, and the string grows.
  file.reserve(units);  // most paths are mostly ASCII: one byte a unit
  file += kHeader;
  file += kLineEnd;
  for (const Utf16& entry : entries) {
    if (!ReadsAsTrack(entry)) continue;
    // An empty function is the default argument, and calling one would throw.
    if (trackOf) {
      if (const std::optional<TrackInfo> track = trackOf(entry)) {
        const Utf16 extinf = ExtinfLine(*track);
        if (!extinf.empty()) {
          file += Utf16ToUtf8(extinf);
          file += kLineEnd;
        }
      }
    }
    file += Utf16ToUtf8(lineOf(entry));
    file += kLineEnd;
  }
  return file;
}

}  // namespace

std::string FormatM3u(const std::vector<Utf16>& entries, const TrackInfoOf& trackOf) {
  // The return type is spelled out because the lambda would otherwise copy each entry.
  return Formatted(entries, trackOf, [](const Utf16& entry) -> const Utf16& { return entry; });
}

std::string FormatRelativeM3u(const std::vector<Utf16>& entries, Utf16View m3uPath,
                              const SameName& sameName, const TrackInfoOf& trackOf) {
  const RelativeEntries relative(m3uPath, sameName);
  return Formatted(entries, trackOf, [&](const Utf16& entry) { return relative(entry); });
}

Utf16 ExtinfLine(const TrackInfo& track) {
  // An artist alone is not enough for a line. With a length but no title the artist is left out
  // too, giving "#EXTINF:245,".
  if (track.title.empty() && track.seconds == kUnknownLength) return {};
  Utf16 line = AsciiToUtf16("#EXTINF:" + std::to_string(track.seconds) + ",");
  if (!track.artist.empty() && !track.title.empty()) {
    line += track.artist + AsciiToUtf16(" - ");
  }
  return line + track.title;
}

}  // namespace orvelle
