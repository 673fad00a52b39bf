// Which entries of the list name no file: the check behind "Remove Missing Files" and "Find
// Moved Files...", made off the window's thread on a copy of the entries.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "playlist/outcome.h"

namespace orvelle {

// An entry whose check failed for another reason than its file not being there.
struct UncheckedEntry {
  size_t index;
  Outcome outcome;
};

struct EntryCheck {
  std::vector<size_t> missing;  // ascending: the entries whose file is not there
  std::vector<UncheckedEntry> unchecked;
};

// Told how many entries have been checked; false stops the check.
using CheckProgress = std::function<bool(size_t checked)>;
// Asked before every entry, on every thread of the check: true stops it. One entry on a share
// that does not answer can take a minute: a Cancel waits for no more than the entry under way.
using CheckCancelled = std::function<bool()>;

// Checks every entry that names a file (a URL, even a file: one, is left alone) with
// CheckPresence; a file not there on a drive or share that does not answer is unchecked, not
// missing. When `going` stops it, the check so far is given.
EntryCheck CheckEntries(const std::vector<std::wstring>& entries, const CheckProgress& going,
                        const CheckCancelled& cancelled = {});

}  // namespace orvelle
