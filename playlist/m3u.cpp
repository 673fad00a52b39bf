#include "m3u.h"

#include <optional>

#include "ascii.h"
#include "lines.h"
#include "path_folding.h"
#include "text_encoding.h"
#include "url_decoding.h"

namespace orvelle {

std::vector<std::string> ParseM3u(std::string_view bytes, std::string_view m3uPath,
                                  const AnsiConverter& toAnsi) {
  const FileText file(bytes);
  auto ansi = [&](std::string text) { return HasHighBytes(text) ? toAnsi(text) : text; };
  auto ansiFromFile = [&](std::string_view text) {
    return file.IsUtf8() ? ansi(std::string(text)) : std::string(text);
  };

  std::vector<std::string> entries;
  for (std::string_view line : SplitLines(file.Text())) {
    if (!MayBeEntry(line)) continue;
    const std::string_view text = TrimBlanks(line);
    if (text.empty() || text[0] == '#') continue;

    const std::string_view scheme = UrlScheme(text);
    std::string path;
    if (!scheme.empty() && !EqualsIgnoringCase(scheme, "file")) {
      std::string url = ansiFromFile(text);
      if (!url.empty()) entries.push_back(std::move(url));
      continue;
    }
    if (!scheme.empty()) {
      path = FileUrlPath(text);
      if (path.empty() || HasControlCharacter(path)) continue;  // names no file
      // Escapes stand for UTF-8 as URLs mean them, or for ANSI bytes from older writers.
      if (IsValidUtf8(path)) path = ansi(path);
    } else if (std::optional<std::string> decoded = DecodedReference(text)) {
      path = ansi(*decoded);
    } else {
      path = ansiFromFile(text);
    }
    std::string entry = ResolvedPath(path, m3uPath);
    if (!entry.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace orvelle
