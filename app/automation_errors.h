// What the automation object tells a client whose call failed: the code and the words of each
// failure. A failure of a playlist command says what the window's message box would say
// (window/user_messages.h); the rest are the object's own.
#pragma once

#include <windows.h>

#include <string>

#include "playlist/outcome.h"

namespace orvelle {

// While a message box or file dialog of the window is open.
inline constexpr wchar_t kWindowBusyMessage[] =
    L"Orvelle's window is busy: a message box or file dialog of it is open. Try again once it is closed.";
// While long work of the window runs (see its progress window), for calls that change the list.
inline constexpr wchar_t kWindowWorkingMessage[] =
    L"Orvelle's window is busy with work its progress window shows. Try again once it is done.";
// When the user cancels, in the window's progress window, the work a call waits for.
inline constexpr wchar_t kWorkCancelledMessage[] =
    L"The work was cancelled in Orvelle's progress window; the list was not changed.";
// Move, Shuffle or Insert while the list is kept sorted.
inline constexpr wchar_t kKeptSortedMessage[] =
    L"The list is kept sorted: set Sorted to false (uncheck \"Keep Sorted\" in the List menu) to put its entries in your own order.";
// Once the window has gone, or its client was taken for gone.
inline constexpr wchar_t kWindowGoneMessage[] = L"Orvelle's window has closed.";

// The words for an index that names no entry of a list of `count` entries (indexes start at 1).
std::wstring NoSuchEntryMessage(long index, int count);

// The code for a client when the outcome is a failure.
HRESULT ResultCode(const Outcome& outcome);

}  // namespace orvelle
