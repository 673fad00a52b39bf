// Menus as trees of items, compared in one go: those a program file holds as resources here,
// those a window shows in read_by_probe.h.
#pragma once

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

namespace orvelle::e2e {

struct MenuItem {
  std::string text;  // empty for a separator
  UINT id = 0;       // command value; 0 for a separator or a submenu
  bool separator = false;
  UINT state = 0;               // MFS_GRAYED, MFS_CHECKED...
  std::vector<MenuItem> items;  // a submenu's items
  bool operator==(const MenuItem& other) const;
};
std::ostream& operator<<(std::ostream& out, const MenuItem& item);
// Menu `menuId` as the resource in `exe` holds it.
std::vector<MenuItem> MenuOfExecutable(const std::string& exe, int menuId);

}  // namespace orvelle::e2e
