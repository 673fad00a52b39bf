/*
 * Packs texts into large byte blocks and finds each again through a pointer to its first byte. Add
 * cuts a text at its first NUL, picks one or two bytes a unit, takes room from RoomInBlocks and
 * writes there; Decode and Encoded tell the form from the leading byte. The pointers hold because
 * a block's characters never move once written.
 */
#include "entry_blocks.h"

#include <algorithm>
#include <cstring>

namespace orvelle {
namespace {

constexpr size_t kBlockSize = size_t(1) << 20;  // bytes
constexpr char kByteUnits = 1;
constexpr char kTwoByteUnits = 2;

std::wstring_view UpToNul(std::wstring_view text) { return text.substr(0, text.find(L'\0')); }

bool IsNarrow(std::wstring_view text) {
  return std::all_of(text.begin(), text.end(), [](wchar_t unit) { return unit < 0x100; });
}

}  // namespace

char* RoomInBlocks(std::vector<std::string>& blocks, size_t size) {
  if (blocks.empty() || blocks.back().size() + size > blocks.back().capacity()) {
    blocks.emplace_back();
    // Reserved whole before anything goes in, so the resize below never reallocates; a text larger
    // than kBlockSize gets a block with room for itself.
    blocks.back().reserve(std::max(kBlockSize, size));
  }
  std::string& block = blocks.back();
  const size_t start = block.size();
  block.resize(start + size);  // within the block's room
  return &block[start];
}

size_t BytesIn(const std::vector<std::string>& blocks) {
  size_t bytes = 0;
  for (const std::string& block : blocks) bytes += block.size();
  return bytes;
}

EntryBlocks::EntryBlocks(const std::vector<std::wstring>& entries) {
  starts_.reserve(entries.size());
  for (const std::wstring& entry : entries) Add(entry);
}

size_t EntryBlocks::EncodedSize(std::wstring_view text) {
  text = UpToNul(text);
  return SizeOf(text, IsNarrow(text));
}

void EntryBlocks::Encode(std::wstring_view text, char* at) {
  text = UpToNul(text);
  EncodeAs(text, IsNarrow(text), at);
}

size_t EntryBlocks::SizeOf(std::wstring_view text, bool narrow) {
  // The leading byte, the units and a closing zero unit: "ab" takes 1 + 3 = 4 bytes when narrow, 1
  // + 6 = 7 otherwise.
  return 1 + (text.size() + 1) * (narrow ? 1 : 2);
}

void EntryBlocks::EncodeAs(std::wstring_view text, bool narrow, char* at) {
  *at++ = narrow ? kByteUnits : kTwoByteUnits;
  if (narrow) {
    for (wchar_t unit : text) *at++ = char(unit);
    *at = 0;
    return;
  }
  for (wchar_t unit : text) {
    *at++ = char(unit & 0xFF);
    *at++ = char(unit >> 8);
  }
  at[0] = at[1] = 0;
}

size_t EntryBlocks::Decode(const char* at, std::wstring& text) {
  // Read as unsigned, since a plain char of 0x80 and up may be negative: 0xE9 must come back as
  // U+00E9.
  const unsigned char* units = reinterpret_cast<const unsigned char*>(at + 1);
  if (*at == kByteUnits) {
    const size_t count = std::strlen(at + 1);
    text.assign(units, units + count);
    return 1 + count + 1;
  }
  auto unitAt = [&](size_t i) { return wchar_t(units[2 * i] | (units[2 * i + 1] << 8)); };
  size_t count = 0;
  while (unitAt(count) != 0) ++count;
  text.resize(count);
  for (size_t i = 0; i < count; ++i) text[i] = unitAt(i);
  return 1 + 2 * (count + 1);
}

void EntryBlocks::Add(std::wstring_view text) {
  text = UpToNul(text);
  const bool narrow = IsNarrow(text);
  const size_t blocks = blocks_.size();
  char* at = RoomInBlocks(blocks_, SizeOf(text, narrow));
  if (blocks_.size() != blocks) firsts_.push_back(starts_.size());
  EncodeAs(text, narrow, at);
  starts_.push_back(at);
  units_ += text.size();
}

size_t EntryBlocks::BlockOf(size_t index) const {
  return size_t(std::upper_bound(firsts_.begin(), firsts_.end(), index) - firsts_.begin()) - 1;
}

std::string_view EntryBlocks::Encoded(size_t index) const {
  const char* at = starts_[index];
  if (*at == kByteUnits) return {at, 1 + std::strlen(at + 1) + 1};
  // Stepping by whole units keeps a zero high byte followed by a zero low byte from passing for
  // the end: U+0041 U+0100 lies as 41 00 00 01.
  size_t size = 1;
  while (at[size] != 0 || at[size + 1] != 0) size += 2;
  return {at, size + 2};
}

}  // namespace orvelle
