// Putting entries into the live sorted list box at their places in the playlist's order.
#pragma once

#include <string>
#include <vector>

#include "entry_blocks.h"
#include "framework/list_box.h"

namespace orvelle {

// The entry at its place (see playlist_order.h); the selected entry stays selected. Gives the
// entry's index, or LB_ERR when the list has no room.
int InsertInOrder(const CListBox& list, const std::wstring& entry);

// Ends as InsertInOrder for each entry in turn does, selection, caret and top entry included,
// in one pass: the entries are ordered once, put at their places among those already there,
// and the list is drawn once at the end.
void InsertAllInOrder(const CListBox& list, std::vector<std::wstring> entries);
void InsertAllInOrder(const CListBox& list, EntryBlocks entries);

// Removes the entries at the indexes (ascending, each at most once) in one go, the list drawn
// once at the end. The selected entry stays selected when it stays, none is selected when it
// goes; the first entry shown stays first, or the one after it when it goes. Each entry read
// goes before the list changes, so running out of memory leaves it as it was.
void RemoveAllAt(const CListBox& list, const std::vector<size_t>& indexes);

}  // namespace orvelle
