// Taking entries out of the live list box.
#pragma once

#include <cstddef>
#include <vector>

#include "framework/list_box.h"

namespace orvelle {

// Removes the entries at the indexes (ascending, each at most once) in one go, the list drawn
// once at the end. The selected entry stays selected when it stays, none is selected when it
// goes; the first entry shown stays first, or the one after it when it goes. Each entry read
// goes before the list changes, so running out of memory leaves it as it was.
void RemoveAllAt(const CListBox& list, const std::vector<size_t>& indexes);

}  // namespace orvelle
