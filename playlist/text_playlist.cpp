#include "text_playlist.h"

#include "lines.h"

namespace orvelle {

std::vector<std::string> ParseTextPlaylist(std::string_view bytes) {
  std::vector<std::string> entries;
  for (std::string_view line : SplitLines(bytes)) {
    if (line.empty()) break;
    if (!MayBeEntry(line)) continue;
    entries.emplace_back(line);
  }
  return entries;
}

std::string FormatTextPlaylist(const std::vector<std::string>& entries) {
  size_t size = 2;
  for (const std::string& entry : entries) size += entry.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const std::string& entry : entries) {
    if (entry.empty()) continue;
    bytes += entry;
    bytes += "\r\n";
  }
  bytes += "\r\n";
  return bytes;
}

}  // namespace orvelle
