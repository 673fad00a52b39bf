// New entries kept compactly, in the order they came, until they are ordered.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvelle {

// Room for `size` bytes at the end of the last of the blocks, or of a new one of about a
// megabyte: no block ever grows past its room, so what is in it stays where it is.
char* RoomInBlocks(std::vector<std::string>& blocks, size_t size);

// Texts in blocks of about a megabyte, one after the other, each readable by its index: no
// text is a string of its own. A text whose characters are all below U+0100, as most paths'
// are, takes a byte a character; any other keeps its UTF-16 units. Either way it comes back
// unit for unit, up to its first NUL.
class EntryBlocks {
 public:
  EntryBlocks() = default;
  explicit EntryBlocks(const std::vector<std::wstring>& entries);

  void Add(std::wstring_view text);
  void Swap(EntryBlocks& other) noexcept {
    blocks_.swap(other.blocks_);
    starts_.swap(other.starts_);
    std::swap(units_, other.units_);
  }
  // The blocks, the texts one after the other in the order they came; this is left empty.
  std::vector<std::string> TakeBlocks() {
    std::vector<std::string> taken;
    taken.swap(blocks_);
    EntryBlocks().Swap(*this);
    return taken;
  }
  size_t Count() const { return starts_.size(); }
  // The UTF-16 units of all the texts together.
  size_t Units() const { return units_; }
  // The text at the index into `text`, whose room is reused.
  void Read(size_t index, std::wstring& text) const { Decode(starts_[index], text); }

  // How a text is kept: a byte that says how its units are, the units, a unit of zero.
  static size_t EncodedSize(std::wstring_view text);
  static void Encode(std::wstring_view text, char* at);
  // The text kept at `at` into `text`; how many bytes it takes there.
  static size_t Decode(const char* at, std::wstring& text);
  // The bytes of the text at the index, as Encode wrote them.
  std::string_view Encoded(size_t index) const;

 private:
  static size_t SizeOf(std::wstring_view text, bool narrow);
  static void EncodeAs(std::wstring_view text, bool narrow, char* at);

  std::vector<std::string> blocks_;
  std::vector<const char*> starts_;
  size_t units_ = 0;
};

}  // namespace orvelle
