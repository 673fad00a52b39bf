#include "text_playlist.h"

#include <utility>

#include "lines.h"

namespace orvelle {
namespace {

// The first empty line ends the file.
bool EndsFile(std::string_view line) { return line.empty(); }

// What the writer may write: what the reader takes back as the same entry.
bool ReadsBack(std::string_view entry) { return !EndsFile(entry) && MayBeEntry(entry); }

}  // namespace

std::vector<std::string> ParseTextPlaylist(std::string_view bytes) {
  std::vector<std::string> entries;
  for (std::string_view line : SplitLines(bytes)) {
    if (EndsFile(line)) break;
    if (!MayBeEntry(line)) continue;
    entries.emplace_back(line);
  }
  return entries;
}

void TextPlaylistWriter::Add(std::string_view entry) {
  if (!ReadsBack(entry)) return;
  bytes_ += entry;
  bytes_ += kLineEnd;
}

void TextPlaylistWriter::EndInPlace(size_t start, size_t size) {
  const bool readsBack = ReadsBack(std::string_view(bytes_).substr(start, size));
  bytes_.resize(readsBack ? start + size : start);
  if (readsBack) bytes_ += kLineEnd;
}

std::string TextPlaylistWriter::Finish() {
  bytes_ += kLineEnd;
  std::string file = std::move(bytes_);
  bytes_.clear();
  return file;
}

std::string FormatTextPlaylist(const std::vector<std::string>& entries) {
  size_t entryBytes = 0;
  for (const std::string& entry : entries) entryBytes += entry.size();
  TextPlaylistWriter writer;
  writer.Reserve(TextPlaylistWriter::SizeOf(entries.size(), entryBytes));
  for (const std::string& entry : entries) writer.Add(entry);
  return writer.Finish();
}

}  // namespace orvelle
