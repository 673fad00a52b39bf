// The playlist's order: the list box's own comparison and its tie-break, on plain strings.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

#include "playlist/entry_blocks.h"
#include "playlist/place_after.h"

namespace orvelle {

// How new entries are ordered for the list: by its locale's order when it keeps itself sorted,
// otherwise in the order they come, the user's own.
struct ListOrdering {
  LCID locale;
  bool sorted = true;
};

// The list's order is the list box's own comparison: its locale with case ignored, on the
// UTF-16 text the control keeps. Entries that comparison calls equal ("a.mp3" and "A.MP3",
// "Strasse" and the same word with a sharp s) stand in the order of their UTF-16 code units,
// so the list is the same whichever way and in whatever order they came in, and stays sorted
// as the control sees it: a later LB_ADDSTRING still finds its place.

// Below zero, zero or above as text a comes before, is the same as, or comes after b in the
// list's order.
int CompareTexts(LCID locale, const wchar_t* a, const wchar_t* b);

// The entries' indexes in the list's order.
std::vector<size_t> ListOrder(LCID locale, const std::vector<std::wstring>& entries);
std::vector<size_t> ListOrder(LCID locale, const EntryBlocks& entries);

}  // namespace orvelle
