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
  ForEachTextPlaylistEntry(bytes, fromAnsi, [&](Utf16View entry) { entries.emplace_back(entry); });
  return entries;
}

void ForEachTextPlaylistEntry(std::string_view bytes, const AnsiDecoder& fromAnsi,
                              const std::function<void(Utf16View entry)>& take) {
  const FileEncoding encoding = EncodingOf(bytes, TextDefault::kDetect);
  if (encoding == FileEncoding::kUtf16LittleEndian || encoding == FileEncoding::kUtf16BigEndian) {
    const Utf16 text = DecodeFileText(bytes, TextDefault::kDetect, fromAnsi);
    for (Utf16View line : SplitLines(text)) {
      if (EndsFile(line)) break;
      if (MayBeEntry(line)) take(line);
    }
    return;
  }
  // UTF-8 and ANSI lines end at the same bytes as their text's lines, so the text is decoded
  // a piece of whole lines at a time, in one call each: a large file's whole text never stands
  // in memory beside its bytes and its entries.
  if (encoding == FileEncoding::kUtf8WithMark) bytes.remove_prefix(3);
  const bool utf8 = encoding != FileEncoding::kAnsi;
  constexpr size_t kPieceBytes = size_t(1) << 16;
  // A character takes at most three bytes a UTF-16 unit; a line surely too long is not decoded.
  constexpr size_t kLongestLineBytes = 3 * kLongestLine;
  auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
  // Where the line end at `at` ends: CR LF is one.
  auto afterLineEnd = [&](size_t at) {
    return at + (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1);
  };
  size_t start = 0;
  while (start < bytes.size()) {
    // Up to the first line end from kPieceBytes on, and that line end with it.
    size_t end = std::min(start + kPieceBytes, bytes.size());
    while (end < bytes.size() && !isLineEnd(bytes[end])) ++end;
    // The line that crosses kPieceBytes: one surely too long goes undecoded, with its line end.
    size_t lineStart = std::min(start + kPieceBytes, bytes.size());
    while (lineStart > start && !isLineEnd(bytes[lineStart - 1])) --lineStart;
    const bool tooLong = end - lineStart > kLongestLineBytes;
    const size_t pieceEnd = tooLong ? lineStart : end < bytes.size() ? afterLineEnd(end) : end;
    if (pieceEnd > start) {
      const std::string_view piece = bytes.substr(start, pieceEnd - start);
      const Utf16 text = utf8 ? Utf8ToUtf16(piece) : fromAnsi(piece);
      for (Utf16View line : SplitLines(text)) {
        if (EndsFile(line)) return;  // decoded, a line is empty only when its bytes are
        if (MayBeEntry(line)) take(line);
      }
    }
    start = pieceEnd;
    if (tooLong) start = end < bytes.size() ? afterLineEnd(end) : end;
  }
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
