// A list box of another program: what it holds and shows, and the mouse on its entries.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace orvelle::e2e {

int ListCount(HWND list);
std::vector<std::string> ListEntries(HWND list);
int ListSelection(HWND list);         // LB_ERR when nothing is selected
int ListHorizontalExtent(HWND list);  // how far it scrolls sideways, in pixels
// Clicks or double-clicks the entry with the mouse.
void ClickEntry(HWND list, int index);
void DoubleClickEntry(HWND list, int index);
// Moves the mouse pointer onto the entry, a few pixels in from the list's left edge, as a
// person does (SendInput): the program sees the mouse move there.
void HoverOverEntry(HWND list, int index);
// Drags the entry with the mouse through the system's input (SendInput), as a person does:
// the button pressed on the entry, the mouse moved in steps to `to` (in the list's client
// coordinates, inside it or not) and the button let go there; `beforeRelease`, when given,
// runs while the button is still down there. The list's window is brought to the front first.
void DragEntry(HWND list, int index, POINT to, const std::function<void()>& beforeRelease = {});
// Double-clicks the empty part of the list below its last entry, which must be in view.
void DoubleClickBelowEntries(HWND list);
// From now on the list box answers LB_GETTEXTLEN for the entry with a length longer than any
// text can be (the window probe makes it so: see kAskImpossibleTextLength): what reads that
// entry's text inside the program fails. Not for a list whose entries the test reads after.
void MisstateTextLength(HWND list, int index);
// Whether that makes the program fail: reading the entry then asks for room for 2 G
// characters, which the address space of a 32-bit copy cannot give; a 64-bit copy has it, and
// reads the entry as it is.
inline constexpr bool kMisstatedLengthFails = sizeof(void*) == 4;

}  // namespace orvelle::e2e
