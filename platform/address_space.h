// How much of the process's address space is still free to allocate.
#pragma once

#include <cstddef>

namespace orvelle {

// The bytes of address space the process can still allocate; SIZE_MAX when the system does
// not say.
size_t FreeAddressSpace();

}  // namespace orvelle
