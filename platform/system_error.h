// The platform's own words for why a call failed.
#pragma once

#include <windows.h>

#include <string>

#include "playlist/outcome.h"

namespace orvelle {

// FormatMessage's text for an error code, without its trailing line end; empty when the
// system has none.
std::wstring SystemErrorText(DWORD code);

// A call that failed with the error code, and the platform's words for it.
Outcome SystemFailure(DWORD code);
// The same for the calling thread's last error.
Outcome LastErrorFailure();
// A COM call that failed with `result`: for a Win32 error wrapped in an HRESULT, that error;
// otherwise the HRESULT itself, in hexadecimal where the system has no words for it.
Outcome ResultFailure(HRESULT result);

}  // namespace orvelle
