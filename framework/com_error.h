// The error a COM call returns to its client, with words: an IErrorInfo for the calling
// thread, which the object's ISupportErrorInfo vouches for and COM carries to the client.
#pragma once

#include <windows.h>

#include <string>

namespace afx {

// Sets the thread's error information for a failure of a method of `iid` (the application's
// name as its source) and gives `code`, for the method to return.
HRESULT ComError(REFIID iid, HRESULT code, const std::wstring& description) noexcept;

// Inside a catch block: the code of the exception being handled, for the method that caught
// it at COM's boundary (or a window's): E_OUTOFMEMORY for std::bad_alloc, E_UNEXPECTED for
// anything else.
HRESULT CurrentExceptionResult() noexcept;

}  // namespace afx
