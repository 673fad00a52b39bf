// An IEnumVARIANT over a list of texts taken when it was made, each handed out as a BSTR: what
// a collection's _NewEnum gives, so that For Each and Enumerator walk the list. While one
// lives it keeps the copy running (AfxOleLockApp), as the objects do.
#pragma once

#include <oaidl.h>

#include <memory>
#include <string>
#include <vector>

namespace afx {

// The new enumerator, its one reference the caller's; null when out of memory.
IEnumVARIANT* NewTextEnumerator(std::vector<std::wstring> texts);

}  // namespace afx
