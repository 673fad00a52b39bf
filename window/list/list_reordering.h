// Putting the entries the live list box holds in another order: one moved, or all at once.
#pragma once

#include <windows.h>

#include "framework/list_box.h"

namespace orvelle {

// Moves the entry at `from` to `to` (both indexes of entries the list holds); every other
// entry keeps its order. Only the entries between the two places move, whatever the list's
// length. The selected entry stays selected, and the moved one, when it was, is shown. False,
// the list as it was, when the list had no room.
bool MoveEntry(const CListBox& list, int from, int to);

// Each puts every entry in a new order in one pass: what the list holds is read once, then
// it is emptied and filled again in that order, drawn once at the end. The selected entry
// stays selected and in view. Throws std::bad_alloc, the list as it was, when memory runs
// out.
//
// The list in its locale's order (see playlist_order.h), as a list kept sorted holds it.
void SortAll(const CListBox& list);
// The list in a random order, each order as likely as any other.
void ShuffleAll(const CListBox& list);

}  // namespace orvelle
