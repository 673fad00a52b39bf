// Text between the automation interface's BSTRs and the window's entries, both UTF-16.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>

namespace orvelle {

// The client's text whole: NUL characters included.
std::wstring EntryText(BSTR text);
// A new BSTR for the client, which frees it; null when out of memory.
BSTR NewBstr(const std::wstring& entry);

}  // namespace orvelle
