/*
 * Turns the text of an M3U file into entries and, when asked, pairs them with their #EXTINF
 * information. Parsed decodes the bytes, goes through the lines and hands each path line to
 * AddEntry, which adds one entry or none. A parsed directive waits in `extinf` until a path line
 * uses it up. Both forms of ParseM3u run this one loop and differ only in whether they pass a
 * place for the tracks.
 */
#include "m3u.h"

#include <optional>
#include <utility>

#include "ascii.h"
#include "lines.h"
#include "path_folding.h"
#include "url_decoding.h"

namespace orvelle {

namespace {

// The track the line names, if it names one, after the others.
void AddEntry(Utf16View text, Utf16View m3uPath, const AnsiDecoder& fromAnsi,
              std::vector<Utf16>& entries) {
  const Utf16View scheme = UrlScheme(text);
  Utf16 path;
  // A URL of any other scheme skips path resolving, which would treat it as a file's path.
  if (!scheme.empty() && !EqualsAsciiIgnoringCase(scheme, "file")) {
    entries.emplace_back(text);
    return;
  }
  if (!scheme.empty()) {
    path = FileUrlPath(text, fromAnsi);
    if (path.empty() || HasControlCharacter(path)) return;  // names no file
  } else if (std::optional<Utf16> decoded = DecodedReference(text)) {
    path = std::move(*decoded);
  } else {
    path = text;
  }
  Utf16 entry = ResolvedPath(path, m3uPath);
  if (!entry.empty()) entries.push_back(std::move(entry));
}

// The entries, and with `tracks` what the #EXTINF line before each says.
std::vector<Utf16> Parsed(std::string_view bytes, Utf16View m3uPath, TextDefault whenUnmarked,
                          const AnsiDecoder& fromAnsi, std::vector<M3uTrack>* tracks) {
  // The lines are views into this text, so it has to outlive the loop.
  const Utf16 file = DecodeFileText(bytes, whenUnmarked, fromAnsi);
  std::vector<Utf16> entries;
  std::optional<TrackInfo> extinf;  // for the next entry
  for (Utf16View line : SplitLines(file)) {
    if (!MayBeEntry(line)) continue;
    const Utf16View text = TrimBlanks(line);
    if (!text.empty() && text[0] == '#' && tracks) {
      std::optional<TrackInfo> said = ParseExtinf(text);
      // A directive that says nothing, or is of another kind, leaves information already waiting
      // in place.
      if (said && !said->IsEmpty()) extinf = std::move(said);
    }
    if (text.empty() || text[0] == '#') continue;
    // AddEntry may drop the line, and entries.back() would then be an earlier entry; the count
    // tells whether one was added.
    const size_t before = entries.size();
    AddEntry(text, m3uPath, fromAnsi, entries);
    if (tracks && extinf && entries.size() > before) tracks->push_back({entries.back(), *extinf});
    // Cleared even when AddEntry dropped the line, so that its title does not pass to the next
    // path.
    extinf.reset();
  }
  return entries;
}

}  // namespace

std::vector<Utf16> ParseM3u(std::string_view bytes, Utf16View m3uPath, TextDefault whenUnmarked,
                            const AnsiDecoder& fromAnsi) {
  return Parsed(bytes, m3uPath, whenUnmarked, fromAnsi, nullptr);
}

std::vector<Utf16> ParseM3u(std::string_view bytes, Utf16View m3uPath, TextDefault whenUnmarked,
                            const AnsiDecoder& fromAnsi, std::vector<M3uTrack>& tracks) {
  return Parsed(bytes, m3uPath, whenUnmarked, fromAnsi, &tracks);
}

std::optional<TrackInfo> ParseExtinf(Utf16View line) {
  constexpr std::string_view kDirective = "#EXTINF:";
  if (line.size() < kDirective.size() ||
      !EqualsAsciiIgnoringCase(line.substr(0, kDirective.size()), kDirective))
    return std::nullopt;
  const Utf16View rest = line.substr(kDirective.size());
  // Without a comma this is npos, and the substr below then takes all of the rest as the length.
  const size_t comma = rest.find(Utf16Unit(','));
  TrackInfo track;
  // The length: digits, perhaps with a fraction (-1 says it is not known); what follows them
  // (a player's own attributes) is not the length's.
  const Utf16View length = TrimBlanks(rest.substr(0, comma));
  long long seconds = 0;
  size_t at = 0;
  // The bound stops the digits at 999,999,999 at the most, which still fits an int after rounding
  // up. For "-1" no digit is read, so track.seconds keeps its default.
  while (at < length.size() && length[at] >= '0' && length[at] <= '9' && seconds < 100000000) {
    seconds = seconds * 10 + (length[at] - '0');
    ++at;
  }
  if (at > 0) {
    // Rounds by the first digit of the fraction alone: 245.5 gives 246, 245.49 gives 245.
    if (at + 1 < length.size() && length[at] == '.' && length[at + 1] >= '5' && length[at + 1] <= '9')
      ++seconds;
    track.seconds = int(seconds);
  }
  if (comma == Utf16View::npos) return track;
  const Utf16View text = TrimBlanks(rest.substr(comma + 1));
  const Utf16 separator = AsciiToUtf16(" - ");
  // Only the first separator splits: "A - B - C" gives the artist "A" and the title "B - C".
  const size_t dash = text.find(separator);
  if (dash == Utf16View::npos) {
    track.title = Utf16(text);
  } else {
    track.artist = Utf16(TrimBlanks(text.substr(0, dash)));
    track.title = Utf16(TrimBlanks(text.substr(dash + separator.size())));
  }
  return track;
}
}  // namespace orvelle
