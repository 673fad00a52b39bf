// The working list as Orvelle keeps it for itself between starts: after a copy ended without
// a normal end (killed, crashed, the power gone, Windows signing out), and as the last list.
// Written whole each time; a file cut short anywhere reads as no list at all, never as part
// of one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entry_blocks.h"
#include "utf16.h"

namespace orvelle {

struct KeptList {
  std::vector<Utf16> entries;  // in the list's order
  long selected = -1;          // the selected entry's index, or -1
};

// The file's bytes: a header line, the selection and the count, then each entry as it is, in
// UTF-16 (little-endian) ended by a unit of zero (which no entry holds), then an end line.
std::string KeptListBytes(const EntryBlocks& entries, long selected);

// The list the bytes hold; nothing when they are not such a file or not all of one.
std::optional<KeptList> ReadKeptList(std::string_view bytes);

}  // namespace orvelle
