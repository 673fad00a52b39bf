// Putting the entries the live list box holds in another order: one moved, or all at once.
#pragma once

#include <windows.h>

#include <chrono>
#include <cstddef>
#include <vector>

#include "framework/list_box.h"
#include "playlist/entry_blocks.h"
#include "playlist/outcome.h"

namespace orvelle {

// Moves the entry at `from` to `to` (both indexes of entries the list holds); every other
// entry keeps its order. Only the entries between the two places move, whatever the list's
// length. The selected entry stays selected, and the moved one, when it was, is shown. False,
// the list as it was, when the list had no room.
bool MoveEntry(const CListBox& list, int from, int to);

// A new order for every entry of the list.
enum class NewOrder {
  kSorted,    // its locale's order (see playlist_order.h), as a list kept sorted holds it
  kShuffled,  // a random one, each order as likely as any other
};

// For each place of the new order, the index in `entries` of the entry that goes there. Off
// the window's thread: it needs no list.
std::vector<size_t> OrderOf(NewOrder order, LCID locale, const EntryBlocks& entries);

// Every entry of the live list put in a new order a piece at a time: the list, its drawing
// held, is emptied from its end and filled again in that order, the window answering between
// pieces, and drawn once at the end. The selected entry stays selected and in view; with none
// selected, the list shows its first entry. Should the list have no room for them once
// emptied, they go back as they were and its outcome says so.
class ListReordering {
 public:
  // `entries`: every entry the list holds, as read, in the list's order; `order`: for each
  // place, the index of the entry that goes there (see OrderOf).
  ListReordering(const CListBox& list, EntryBlocks entries, std::vector<size_t> order);
  // Drawing comes back, whether every entry went back in or not.
  ~ListReordering();
  ListReordering(const ListReordering&) = delete;
  ListReordering& operator=(const ListReordering&) = delete;

  // Goes on for about `budget`; false once it has ended.
  bool Continue(std::chrono::milliseconds budget);
  // How many entries are back in the list so far.
  size_t PutIn() const { return size_t(putBack_); }
  // Once it has ended: whether the list is in its new order.
  const Outcome& Result() const { return result_; }

 private:
  // One step; false once every entry is back.
  bool Step();
  void Done();

  const CListBox& list_;
  const EntryBlocks entries_;
  std::vector<size_t> order_;
  enum class Stage { kEmptying, kPuttingBack, kDone } stage_ = Stage::kEmptying;
  int count_ = 0;       // kEmptying: how many the list still holds
  int putBack_ = 0;     // kPuttingBack: how many are back
  int selectedAfter_ = LB_ERR;
  std::wstring text_;
  Outcome result_;
};

}  // namespace orvelle
