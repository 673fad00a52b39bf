// Putting entries into the live sorted list box at their places in the playlist's order.
#pragma once

#include <string>
#include <vector>

#include "playlist/entry_blocks.h"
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

}  // namespace orvelle
