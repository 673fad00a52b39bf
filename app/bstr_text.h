// Text between the automation interface's BSTRs and the window's entries: the one place the
// object converts, while the window keeps its entries in the ANSI code page.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>

namespace orvelle {

// The client's text as the window takes it, whole: NUL characters included.
std::string EntryText(BSTR text);
// A new BSTR for the client, which frees it; null when out of memory.
BSTR NewBstr(const std::string& entry);
// The entry as the interface's enumerator hands it out.
std::wstring WideText(const std::string& entry);

}  // namespace orvelle
