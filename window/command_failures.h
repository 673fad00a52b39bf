// What the window's commands do alike when they fail: run out of memory without ending the
// program, and say so in a message box.
#pragma once

#include <new>
#include <string>

#include "platform/system_error.h"
#include "playlist/outcome.h"

namespace orvelle {

// A file whose entries do not fit in memory must not end the program. Running out while the
// file is read and its entries are ordered leaves the list as it was.
template <class Work>
Outcome WithinMemory(Work work) {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    return SystemFailure(ERROR_NOT_ENOUGH_MEMORY);
  }
}

// The message, with the warning's icon.
void ReportFailure(const std::wstring& message);

}  // namespace orvelle
