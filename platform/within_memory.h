// A file whose entries do not fit in memory must not end the program. Running out while the
// file is read and its entries are ordered leaves the list as it was.
#pragma once

#include <windows.h>

#include <new>

#include "system_error.h"
#include "playlist/outcome.h"

namespace orvelle {

// The outcome of `work`, or the system's failure for too little memory.
template <class Work>
Outcome WithinMemory(Work work) {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    return SystemFailure(ERROR_NOT_ENOUGH_MEMORY);
  }
}

}  // namespace orvelle
