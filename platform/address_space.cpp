/*
 * Reports the smaller of the free virtual addresses and the commit still available, since
 * committed memory needs both.
 */
#include "address_space.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

namespace orvelle {

size_t FreeAddressSpace() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  if (!::GlobalMemoryStatusEx(&status)) return SIZE_MAX;
  const DWORDLONG free = std::min(status.ullAvailVirtual, status.ullAvailPageFile);
  // A 32-bit size_t would otherwise cut off the high bits.
  return free > DWORDLONG(SIZE_MAX) ? SIZE_MAX : size_t(free);
}

}  // namespace orvelle
