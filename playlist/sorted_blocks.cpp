#include "sorted_blocks.h"

#include <cstring>

namespace orvelle {
namespace {

// Whether giving the texts in this order lets their blocks go one by one on the way: it
// passes from block to block about as often as there are blocks, where a shuffled order
// passes at almost every text. Level entries that the order puts back in their own order can
// step back over a boundary, and cost a few passes more.
bool GoesThroughBlocksInTurn(const EntryBlocks& entries, const std::vector<size_t>& order) {
  size_t passes = 0;
  for (size_t i = 1; i < order.size(); ++i)
    if (entries.BlockOf(order[i]) != entries.BlockOf(order[i - 1])) ++passes;
  return passes <= 2 * entries.BlockCount() + order.size() / 64;
}

}  // namespace

SortedBlocks::SortedBlocks(const std::vector<Utf16>& entries,
                           const std::vector<size_t>& order) {
  for (size_t index : order) {
    const Utf16& entry = entries[index];
    EntryBlocks::Encode(entry, Append(EntryBlocks::EncodedSize(entry)));
  }
  count_ = order.size();
}

SortedBlocks::SortedBlocks(EntryBlocks&& entries, std::vector<size_t> order) {
  count_ = order.size();
  if (GoesThroughBlocksInTurn(entries, order)) {
    kept_.Swap(entries);
    order_.swap(order);
    left_.resize(kept_.BlockCount());
    for (size_t block = 0; block < left_.size(); ++block) left_[block] = kept_.TextsIn(block);
    return;
  }
  for (size_t index : order) {
    const std::string_view kept = entries.Encoded(index);
    std::memcpy(Append(kept.size()), kept.data(), kept.size());
  }
  EntryBlocks().Swap(entries);  // the copy in the order they came goes before the list grows
}

char* SortedBlocks::Append(size_t size) { return RoomInBlocks(blocks_, size); }

}  // namespace orvelle
