// The text of a menu item, read through the wide functions, for the test process reading a
// menu resource and for the window probe reading a live menu alike.
#pragma once

#include <windows.h>

#include <string>

namespace orvelle::test {

// In UTF-8; empty when the item has none or cannot be read.
std::string MenuItemText(HMENU menu, UINT position);

}  // namespace orvelle::test
