// New entries kept compactly, in the order they came, until they are ordered.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "utf16.h"

namespace orvelle {

// Room for `size` units at the end of the last of the blocks, or of a new one of about a
// megabyte: no block ever grows past its room, so what is in it stays where it is.
template <class Unit>
Unit* RoomInBlocks(std::vector<std::basic_string<Unit>>& blocks, size_t size) {
  constexpr size_t kBlockUnits = (size_t(1) << 20) / sizeof(Unit);
  if (blocks.empty() || blocks.back().size() + size > blocks.back().capacity()) {
    blocks.emplace_back();
    blocks.back().reserve(size > kBlockUnits ? size : kBlockUnits);
  }
  std::basic_string<Unit>& block = blocks.back();
  const size_t start = block.size();
  block.resize(start + size);  // within the block's room
  return &block[start];
}
// The bytes that the blocks hold together.
template <class Unit>
size_t BytesIn(const std::vector<std::basic_string<Unit>>& blocks) {
  size_t bytes = 0;
  for (const std::basic_string<Unit>& block : blocks) bytes += block.size() * sizeof(Unit);
  return bytes;
}

// Texts in blocks of about a megabyte, one after the other, each readable by its index: no
// text is a string of its own. A text whose characters are all below U+0100, as most paths'
// are, takes a byte a character; any other keeps its UTF-16 units. Either way it comes back
// unit for unit, up to its first NUL.
class EntryBlocks {
 public:
  EntryBlocks() = default;
  explicit EntryBlocks(const std::vector<Utf16>& entries);

  void Add(Utf16View text);
  void Swap(EntryBlocks& other) noexcept {
    blocks_.swap(other.blocks_);
    firsts_.swap(other.firsts_);
    starts_.swap(other.starts_);
    std::swap(units_, other.units_);
  }
  size_t Count() const { return starts_.size(); }
  // The UTF-16 units of all the texts together.
  size_t Units() const { return units_; }
  // The bytes the texts take, as they are kept.
  size_t Bytes() const { return BytesIn(blocks_); }

  // The texts come one after the other: block k holds those from the index its first text
  // has up to the next block's first.
  size_t BlockCount() const { return blocks_.size(); }
  size_t BlockOf(size_t index) const;
  size_t TextsIn(size_t block) const {
    return (block + 1 < firsts_.size() ? firsts_[block + 1] : starts_.size()) - firsts_[block];
  }
  // Frees the block's memory; its texts cannot be read any more.
  void Release(size_t block) { std::string().swap(blocks_[block]); }
  // The text at the index into `text`, whose room is reused.
  void Read(size_t index, Utf16& text) const { Decode(starts_[index], text); }

  // How a text is kept: a byte that says how its units are, the units, a unit of zero.
  static size_t EncodedSize(Utf16View text);
  static void Encode(Utf16View text, char* at);
  // The text kept at `at` into `text`; how many bytes it takes there.
  static size_t Decode(const char* at, Utf16& text);
  // The bytes of the text at the index, as Encode wrote them.
  std::string_view Encoded(size_t index) const;

 private:
  static size_t SizeOf(Utf16View text, bool narrow);
  static void EncodeAs(Utf16View text, bool narrow, char* at);

  std::vector<std::string> blocks_;
  std::vector<size_t> firsts_;  // the index of each block's first text
  std::vector<const char*> starts_;
  size_t units_ = 0;
};

}  // namespace orvelle
