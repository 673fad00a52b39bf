#include "text_playlist.h"

#include <optional>
#include <utility>

#include "lines.h"
#include "text_encoding.h"

namespace orvelle {
namespace {

// The first empty line ends the file.
bool EndsFile(Utf16View line) { return line.empty(); }

// What the writer may write: what the reader takes back as the same entry.
bool ReadsBack(Utf16View entry) { return !EndsFile(entry) && MayBeEntry(entry); }

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

std::vector<Utf16> ParseTextPlaylist(std::string_view bytes, const AnsiDecoder& fromAnsi) {
  std::vector<Utf16> entries;
  const FileEncoding encoding = EncodingOf(bytes, TextDefault::kDetect);
  if (encoding == FileEncoding::kUtf16LittleEndian || encoding == FileEncoding::kUtf16BigEndian) {
    const Utf16 text = DecodeFileText(bytes, TextDefault::kDetect, fromAnsi);
    for (Utf16View line : SplitLines(text)) {
      if (EndsFile(line)) break;
      if (MayBeEntry(line)) entries.emplace_back(line);
    }
    return entries;
  }
  // UTF-8 and ANSI lines end at the same bytes as their text's lines, so each line is decoded
  // alone: a large file's whole text never stands in memory beside its bytes and its entries.
  if (encoding == FileEncoding::kUtf8WithMark) bytes.remove_prefix(3);
  const bool utf8 = encoding != FileEncoding::kAnsi;
  for (std::string_view line : SplitLines(bytes)) {
    if (line.empty()) break;  // decoded, a line is empty only when its bytes are: it ends the file
    // A character takes at most three bytes a UTF-16 unit; a line surely too long is not decoded.
    if (line.size() > 3 * kLongestLine) continue;
    Utf16 text = utf8 ? Utf8ToUtf16(line) : fromAnsi(line);
    if (MayBeEntry(text)) entries.push_back(std::move(text));
  }
  return entries;
}

void TextPlaylistWriter::EndLine() {
  for (char c : kLineEnd) text_ += Utf16Unit(c);
}

void TextPlaylistWriter::Add(Utf16View entry) {
  if (!ReadsBack(entry)) return;
  text_ += entry;
  EndLine();
}

void TextPlaylistWriter::EndInPlace(size_t start, size_t size) {
  const bool readsBack = ReadsBack(Utf16View(text_).substr(start, size));
  text_.resize(readsBack ? start + size : start);
  if (readsBack) EndLine();
}

std::string TextPlaylistWriter::Finish(const AnsiEncoder& toAnsi) {
  EndLine();
  const Utf16 text = std::move(text_);
  text_.clear();
  // ANSI bytes that would read as UTF-8 or begin with a byte-order mark would not read back.
  std::optional<std::string> ansi = toAnsi(text);
  if (ansi && EncodingOf(*ansi, TextDefault::kDetect) == FileEncoding::kAnsi) {
    return std::move(*ansi);
  }
  return std::string(kUtf8Mark) + Utf16ToUtf8(text);
}

std::string FormatTextPlaylist(const std::vector<Utf16>& entries, const AnsiEncoder& toAnsi) {
  size_t entryUnits = 0;
  for (const Utf16& entry : entries) entryUnits += entry.size();
  TextPlaylistWriter writer;
  writer.Reserve(TextPlaylistWriter::SizeOf(entries.size(), entryUnits));
  for (const Utf16& entry : entries) writer.Add(entry);
  return writer.Finish(toAnsi);
}

}  // namespace orvelle
