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
  SortedBlocks() = default;
  SortedBlocks(const std::vector<Utf16>& entries, const std::vector<size_t>& order);
  // Texts kept as EntryBlocks keeps them, to be given in `order`. An order that goes through
  // their blocks one after the other, either way, as a list the program saved does or its
  // reverse, frees each block as it goes: the texts are given from where they are. Any other
  // would hold every block to the end, and is copied in order first.
  SortedBlocks(EntryBlocks&& entries, std::vector<size_t> order);

  size_t Count() const { return count_; }
  // About what the texts take as UTF-16.
  size_t Utf16Bytes() const { return 2 * (kept_.Bytes() + BytesIn(blocks_)); }

  // The next text into `text`, up to its first NUL; false once every text has been given.
  // Each block is freed once its texts have been given.
  bool Next(Utf16& text) {
    if (next_ < order_.size()) {
      const size_t index = order_[next_++];
      kept_.Read(index, text);
      const size_t block = kept_.BlockOf(index);
      if (--left_[block] == 0) kept_.Release(block);
      if (next_ == order_.size()) {
        EntryBlocks().Swap(kept_);
        std::vector<size_t>().swap(order_);
        std::vector<size_t>().swap(left_);
        next_ = 0;
      }
      return true;
    }
    for (; copied_ < blocks_.size(); ++copied_, at_ = 0) {
      std::string& block = blocks_[copied_];
      if (at_ < block.size()) {
        at_ += EntryBlocks::Decode(block.data() + at_, text);
        if (at_ >= block.size()) std::string().swap(block);
        return true;
      }
      std::string().swap(block);
    }
    return false;
  }
 private:
  // Room for a text of this many bytes, as EntryBlocks keeps it.
  char* Append(size_t size);

  std::vector<std::string> blocks_;  // the texts copied in order,
  EntryBlocks kept_;                 // or as they came,
  std::vector<size_t> order_;        // with the order to give them in
  std::vector<size_t> left_;         // and how many texts of each block are still to give
  size_t next_ = 0;                  // in order_
  size_t copied_ = 0, at_ = 0;       // the block of blocks_ and the place in it
  size_t count_ = 0;
};

}  // namespace orvelle
