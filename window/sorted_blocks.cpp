/*
 * Packs entries one after another into blocks in the order given, encoding plain strings and
 * copying texts that are already encoded, for GiveAway to decode in turn.
 */
#include "sorted_blocks.h"

#include <cstring>

namespace orvelle {

SortedBlocks::SortedBlocks(const std::vector<std::wstring>& entries,
                           const std::vector<size_t>& order) {
  for (size_t index : order) {
    const std::wstring& entry = entries[index];
    EntryBlocks::Encode(entry, Append(EntryBlocks::EncodedSize(entry)));
  }
  count_ = order.size();
}

SortedBlocks::SortedBlocks(const EntryBlocks& entries, const std::vector<size_t>& order) {
  for (size_t index : order) {
    const std::string_view kept = entries.Encoded(index);
    std::memcpy(Append(kept.size()), kept.data(), kept.size());
  }
  count_ = order.size();
}

SortedBlocks::SortedBlocks(EntryBlocks&& inOrder) {
  // The count is read first, while the source still holds its blocks.
  count_ = inOrder.Count();
  blocks_ = inOrder.TakeBlocks();
}

char* SortedBlocks::Append(size_t size) { return RoomInBlocks(blocks_, size); }

}  // namespace orvelle
