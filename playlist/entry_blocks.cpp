#include "entry_blocks.h"

#include <algorithm>
#include <cstring>

namespace orvelle {
namespace {

constexpr char kByteUnits = 1;
constexpr char kTwoByteUnits = 2;

Utf16View UpToNul(Utf16View text) { return text.substr(0, text.find(Utf16Unit(0))); }

bool IsNarrow(Utf16View text) {
  return std::all_of(text.begin(), text.end(), [](Utf16Unit unit) { return unit < 0x100; });
}

}  // namespace

EntryBlocks::EntryBlocks(const std::vector<Utf16>& entries) {
  starts_.reserve(entries.size());
  for (const Utf16& entry : entries) Add(entry);
}

size_t EntryBlocks::EncodedSize(Utf16View text) {
  text = UpToNul(text);
  return SizeOf(text, IsNarrow(text));
}

void EntryBlocks::Encode(Utf16View text, char* at) {
  text = UpToNul(text);
  EncodeAs(text, IsNarrow(text), at);
}

size_t EntryBlocks::SizeOf(Utf16View text, bool narrow) {
  return 1 + (text.size() + 1) * (narrow ? 1 : 2);
}

void EntryBlocks::EncodeAs(Utf16View text, bool narrow, char* at) {
  *at++ = narrow ? kByteUnits : kTwoByteUnits;
  if (narrow) {
    for (Utf16Unit unit : text) *at++ = char(unit);
    *at = 0;
    return;
  }
  for (Utf16Unit unit : text) {
    *at++ = char(unit & 0xFF);
    *at++ = char(unit >> 8);
  }
  at[0] = at[1] = 0;
}

size_t EntryBlocks::Decode(const char* at, Utf16& text) {
  const unsigned char* units = reinterpret_cast<const unsigned char*>(at + 1);
  if (*at == kByteUnits) {
    const size_t count = std::strlen(at + 1);
    text.assign(units, units + count);
    return 1 + count + 1;
  }
  auto unitAt = [&](size_t i) { return Utf16Unit(units[2 * i] | (units[2 * i + 1] << 8)); };
  size_t count = 0;
  while (unitAt(count) != 0) ++count;
  text.resize(count);
  for (size_t i = 0; i < count; ++i) text[i] = unitAt(i);
  return 1 + 2 * (count + 1);
}

void EntryBlocks::Add(Utf16View text) {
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
  size_t size = 1;
  while (at[size] != 0 || at[size + 1] != 0) size += 2;
  return {at, size + 2};
}

}  // namespace orvelle
