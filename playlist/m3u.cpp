/*
 * Decodes a playlist's bytes as a whole, splits the text into lines, and turns each usable line
 * into a URL kept as it stands or a folded path. Entries keep the file's order, repeats included.
 */
#include "m3u.h"

#include <optional>
#include <utility>

#include "ascii.h"
#include "lines.h"
#include "path_folding.h"
#include "url_decoding.h"

namespace orvelle {

std::vector<Utf16> ParseM3u(std::string_view bytes, Utf16View m3uPath, TextDefault whenUnmarked,
                            const AnsiDecoder& fromAnsi) {
  const Utf16 file = DecodeFileText(bytes, whenUnmarked, fromAnsi);
  std::vector<Utf16> entries;
  for (Utf16View line : SplitLines(file)) {
    if (!MayBeEntry(line)) continue;
    const Utf16View text = TrimBlanks(line);
    if (text.empty() || text[0] == '#') continue;

    const Utf16View scheme = UrlScheme(text);
    Utf16 path;
    if (!scheme.empty() && !EqualsAsciiIgnoringCase(scheme, "file")) {
      entries.emplace_back(text);
      continue;
    }
    if (!scheme.empty()) {
      path = FileUrlPath(text, fromAnsi);
      if (path.empty() || HasControlCharacter(path)) continue;  // names no file
    } else if (std::optional<Utf16> decoded = DecodedReference(text)) {
      path = std::move(*decoded);
    } else {
      path = text;
    }
    Utf16 entry = ResolvedPath(path, m3uPath);
    if (!entry.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace orvelle
