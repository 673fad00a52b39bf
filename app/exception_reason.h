// Why a call or a command that an exception stopped did not finish, in the words the user
// reads.
#pragma once

#include <windows.h>

#include <string>

namespace orvelle {

// By the exception's code (see afx::CurrentExceptionResult): too little memory for
// E_OUTOFMEMORY, an error inside Orvelle otherwise.
std::wstring ExceptionReason(HRESULT code);

}  // namespace orvelle
