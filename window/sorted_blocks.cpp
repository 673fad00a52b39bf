#include "sorted_blocks.h"

#include <algorithm>
#include <cwchar>

namespace orvelle {
namespace {

constexpr size_t kBlockSize = size_t(1) << 20;  // bytes
// Each text begins with how its units are kept and ends with a unit of zero.
constexpr char kByteUnits = 1;
constexpr char kTwoByteUnits = 2;

}  // namespace

SortedBlocks::SortedBlocks(const std::vector<std::wstring>& entries,
                           const std::vector<size_t>& order) {
  for (size_t index : order) Append(entries[index]);
  count_ = order.size();
}

void SortedBlocks::Append(const std::wstring& entry) {
  const size_t units = std::wcslen(entry.c_str());
  const bool narrow = std::all_of(entry.begin(), entry.begin() + ptrdiff_t(units),
                                  [](wchar_t unit) { return unit < 0x100; });
  const size_t size = 1 + (units + 1) * (narrow ? 1 : 2);
  if (blocks_.empty() || blocks_.back().size() + size > blocks_.back().capacity()) {
    blocks_.emplace_back();
    blocks_.back().reserve(std::max(kBlockSize, size));
  }
  std::string& block = blocks_.back();
  const size_t start = block.size();
  block.resize(start + size);  // within the block's room: its texts stay where they are
  char* at = &block[start];
  *at++ = narrow ? kByteUnits : kTwoByteUnits;
  for (size_t i = 0; i < units; ++i) {
    const wchar_t unit = entry[i];
    *at++ = char(unit & 0xFF);
    if (!narrow) *at++ = char(unit >> 8);
  }
  // The zero unit is there from the resize.
}

size_t SortedBlocks::Read(const std::string& block, size_t at, std::wstring& text) {
  const bool narrow = block[at++] == kByteUnits;
  const unsigned char* units = reinterpret_cast<const unsigned char*>(block.data() + at);
  const size_t width = narrow ? 1 : 2;
  auto unitAt = [&](size_t i) {
    return narrow ? wchar_t(units[i]) : wchar_t(units[2 * i] | (units[2 * i + 1] << 8));
  };
  size_t count = 0;
  while (unitAt(count) != 0) ++count;
  text.resize(count);
  for (size_t i = 0; i < count; ++i) text[i] = unitAt(i);
  return at + (count + 1) * width;
}

}  // namespace orvelle
