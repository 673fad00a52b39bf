/*
 * Turns the working list into bytes and back. KeptListBytes writes the header, each entry's units
 * closed by a zero unit, and the end line. ReadKeptList first has ReadHeader check both ends of
 * the bytes and the two numbers, then walks the entries between them. A mismatch at either stage
 * gives nothing, so a caller gets the whole list or none of it.
 */
#include "kept_list.h"

#include <charconv>
#include <string>


namespace orvelle {
namespace {

constexpr std::string_view kHeader = "Orvelle working list 1\r\n";
constexpr std::string_view kEnd = "end\r\n";

// The number after `name ` on the line at `at`, which moves past the line.
std::optional<long long> NumberLine(std::string_view bytes, size_t& at, std::string_view name) {
  if (bytes.substr(at, name.size() + 1) != std::string(name) + " ") return std::nullopt;
  const size_t start = at + name.size() + 1;
  const size_t end = bytes.find("\r\n", start);
  if (end == std::string_view::npos) return std::nullopt;
  long long value = 0;
  // from_chars would take "007" as 7; writing the value back and comparing the text refuses such
  // spellings.
  const auto [last, error] = std::from_chars(bytes.data() + start, bytes.data() + end, value);
  // Only the number as the writer writes it: the file is written by this program alone.
  if (error != std::errc() || last != bytes.data() + end ||
      std::to_string(value) != bytes.substr(start, end - start))
    return std::nullopt;
  at = end + 2;
  return value;
}

struct Header {
  long selected;
  size_t count;
  size_t entriesAt;
};

std::optional<Header> ReadHeader(std::string_view bytes) {
  if (bytes.substr(0, kHeader.size()) != kHeader) return std::nullopt;
  if (bytes.size() < kHeader.size() + kEnd.size() ||
      bytes.substr(bytes.size() - kEnd.size()) != kEnd)
    return std::nullopt;
  size_t at = kHeader.size();
  const auto selected = NumberLine(bytes, at, "selected");
  const auto count = NumberLine(bytes, at, "count");
  // With a count of 0 only a selection of -1 passes; with a count of 3, -1 to 2 do.
  if (!selected || !count || *selected < -1 || *count < 0 || *selected >= *count) return std::nullopt;
  // Each entry takes at least its two bytes of zero.
  if (size_t(*count) > (bytes.size() - at) / 2) return std::nullopt;
  return Header{long(*selected), size_t(*count), at};
}

}  // namespace

std::string KeptListBytes(const EntryBlocks& entries, long selected) {
  std::string bytes(kHeader);
  bytes += "selected " + std::to_string(selected) + "\r\n";
  bytes += "count " + std::to_string(entries.Count()) + "\r\n";
  bytes.reserve(bytes.size() + 2 * (entries.Units() + entries.Count()) + kEnd.size());
  Utf16 text;
  for (size_t i = 0; i < entries.Count(); ++i) {
    entries.Read(i, text);
    // Low byte first, whatever the machine's own order: the unit 0x0416 is written as 16 04.
    for (Utf16Unit unit : text) {
      bytes += char(unit & 0xFF);
      bytes += char((unit >> 8) & 0xFF);
    }
    bytes.append(2, '\0');
  }
  bytes += kEnd;
  return bytes;
}

std::optional<KeptList> ReadKeptList(std::string_view bytes) {
  const std::optional<Header> header = ReadHeader(bytes);
  if (!header) return std::nullopt;
  KeptList list;
  list.selected = header->selected;
  // ReadHeader has bounded the count by the bytes at hand, so a damaged number cannot ask for a
  // huge reserve.
  list.entries.reserve(header->count);
  size_t at = header->entriesAt;
  const size_t end = bytes.size() - kEnd.size();
  Utf16 entry;
  while (at < end) {
    if (list.entries.size() == header->count) return std::nullopt;
    entry.clear();
    for (;; at += 2) {
      // `at` moves by two only after this check, so it never passes `end` and the subtraction
      // cannot wrap. A lone last byte or an entry without its zero unit stops here.
      if (end - at < 2) return std::nullopt;
      // Without the casts a byte from 0x80 up could be sign-extended and spoil the other half of
      // the unit.
      const auto unit = Utf16Unit(static_cast<unsigned char>(bytes[at]) |
                                  static_cast<unsigned char>(bytes[at + 1]) << 8);
      if (unit == 0) break;
      entry += unit;
    }
    at += 2;
    list.entries.push_back(entry);
  }
  if (list.entries.size() != header->count) return std::nullopt;
  return list;
}


}  // namespace orvelle
