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
  SortedBlocks(const std::vector<Utf16>& entries, const std::vector<size_t>& order);
  // Texts kept as EntryBlocks keeps them, to be given in `order`. An order that goes through
  // their blocks one after the other, either way, as a list the program saved does or its
  // reverse, frees each block as it goes: the texts are given from where they are. Any other
  // would hold every block to the end, and is copied in order first.
  SortedBlocks(EntryBlocks&& entries, std::vector<size_t> order);

  size_t Count() const { return count_; }
  // About what the texts take as UTF-16.
  size_t Utf16Bytes() const { return 2 * (kept_.Bytes() + BytesIn(blocks_)); }

  // Each text in turn, up to its first NUL; each block is freed once its texts have been
  // given. A text is valid only during its call.
  template <class Take>
  void GiveAway(Take take) {
    Utf16 text;
    if (!order_.empty()) {
      std::vector<size_t> left(kept_.BlockCount());
      for (size_t block = 0; block < left.size(); ++block) left[block] = kept_.TextsIn(block);
      for (size_t index : order_) {
        kept_.Read(index, text);
        take(text.c_str());
        const size_t block = kept_.BlockOf(index);
        if (--left[block] == 0) kept_.Release(block);
      }
      EntryBlocks().Swap(kept_);
      std::vector<size_t>().swap(order_);
    }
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

  std::vector<std::string> blocks_;  // the texts copied in order,
  EntryBlocks kept_;                 // or as they came,
  std::vector<size_t> order_;        // with the order to give them in
  size_t count_ = 0;
};

}  // namespace orvelle
