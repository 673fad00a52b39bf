// What a start says when it could not do all it does before its window shows.
#pragma once

#include <windows.h>

#include <string>

namespace orvelle {

// OLE could not be started, and the program ends.
std::wstring OleNotStartedMessage(HRESULT result);
// What an ordinary start could not register for the user (the automation class, its type
// library), each with its reason; empty when both were registered.
std::wstring NotRegisteredMessage(const wchar_t* progId, HRESULT classRegistered,
                                  HRESULT libraryRegistered);

}  // namespace orvelle
