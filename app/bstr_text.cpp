/*
 * Both directions pass the length explicitly, so embedded NULs survive; a null BSTR reads as
 * empty.
 */
#include "bstr_text.h"

namespace orvelle {

std::wstring EntryText(BSTR text) { return text ? std::wstring(text, ::SysStringLen(text)) : std::wstring(); }

BSTR NewBstr(const std::wstring& entry) { return ::SysAllocStringLen(entry.data(), UINT(entry.size())); }

}  // namespace orvelle
