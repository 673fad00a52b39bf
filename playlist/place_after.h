// Where a new entry goes in a sorted run, found from where the one before it went.
#pragma once

#include <algorithm>

namespace orvelle {

// The first index from `from` up to `count` whose entry sorts after a new one, or count:
// where the new entry goes when it follows one that went to `from`. It looks near `from`
// first, in steps that double, then halves the last step.
template <class SortsAfter>
int PlaceAfter(int from, int count, SortsAfter sortsAfter) {
  int low = from;
  int step = 1;
  int probe = from;
  while (probe < count && !sortsAfter(probe)) {
    low = probe + 1;
    probe = low + std::min(step, count - low);
    step *= 2;
  }
  int high = std::min(probe, count);
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (sortsAfter(middle)) high = middle;
    else low = middle + 1;
  }
  return low;
}

}  // namespace orvelle
