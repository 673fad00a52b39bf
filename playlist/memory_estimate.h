// How much memory a list of entries needs at the least once they are in the list's order and
// in the list: known as soon as the entries are read, long before running out would show it.
#pragma once

#include <cstddef>

namespace orvelle {

// The bytes that ordering `entries` entries of `units` UTF-16 units in all and keeping them in
// the list take at the least, beyond the entries as they were read: the order and the sort
// keys (an index, a key's place and size an entry, a byte a unit at the least), and the list's
// own copy (its text in UTF-16, and an item an entry).
constexpr size_t LeastBytesToList(size_t entries, size_t units) {
  constexpr size_t kPerEntry = sizeof(size_t) * 4 + 8;
  constexpr size_t kPerUnit = 1 + 2;
  return entries * kPerEntry + units * kPerUnit;
}

}  // namespace orvelle
