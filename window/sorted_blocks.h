// New entries in the list's order, kept compactly until the list takes them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "entry_blocks.h"

namespace orvelle {

// The entries in the list's order, in blocks of about a megabyte: each block can go as soon
// as the list has taken its entries, so this copy shrinks while the list's grows. An entry
// whose characters are all below U+0100, as most paths' are, takes a byte a character; any
// other keeps its UTF-16 units. Either way it comes back unit for unit.
class SortedBlocks {
 public:
  SortedBlocks(const std::vector<std::wstring>& entries, const std::vector<size_t>& order);
  // The same from texts kept as EntryBlocks keeps them, copied as they are kept.
  SortedBlocks(const EntryBlocks& entries, const std::vector<size_t>& order);
  // Texts that came in the list's order already: their blocks are taken as they are.
  explicit SortedBlocks(EntryBlocks&& inOrder);

  size_t Count() const { return count_; }
  // About what the texts take as UTF-16.
  size_t Utf16Bytes() const {
    size_t bytes = 0;
    for (const std::string& block : blocks_) bytes += 2 * block.size();
    return bytes;
  }

  // Each text in turn, up to its first NUL; each block is freed once its texts have been
  // given. A text is valid only during its call.
  template <class Take>
  void GiveAway(Take take) {
    std::wstring text;
    for (std::string& block : blocks_) {
      for (size_t at = 0; at < block.size();) {
        at += EntryBlocks::Decode(block.data() + at, text);
        take(text.c_str());
      }
      std::string().swap(block);
    }
  }

 private:
  // Room for a text of this many bytes, as EntryBlocks keeps it.
  char* Append(size_t size);

  std::vector<std::string> blocks_;
  size_t count_ = 0;
};

}  // namespace orvelle
