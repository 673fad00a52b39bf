/*
 * Turns a native menu into a tree of MenuItem values that tests can compare and print.
 * MenuOfExecutable loads the menu resource from a program file and ItemsOf walks it, calling
 * itself for each submenu.
 */
#include "tests/driver/menus.h"

#include "tests/driver/describe.h"
#include "tests/driver/executable_resources.h"
#include "tests/driver/waiting.h"
#include "win32/unique_handle.h"
#include "tests/support/menu_text.h"
#include "win32/unique_handle.h"

namespace orvelle::e2e {
namespace {

// A submenu's items are read in full before its own entry is stored, so the order is that of the
// menu at each level.
std::vector<MenuItem> ItemsOf(HMENU menu) {
  std::vector<MenuItem> items;
  const int count = ::GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STATE;
    if (!::GetMenuItemInfoW(menu, UINT(position), TRUE, &info))
      Fail("cannot read menu item " + std::to_string(position));
    MenuItem item;
    item.separator = (info.fType & MFT_SEPARATOR) != 0;
    // A separator keeps the defaults, even for its state, so any two separators compare equal.
    if (!item.separator) {
      item.state = info.fState;
      item.text = test::MenuItemText(menu, UINT(position));
      if (info.hSubMenu)
        item.items = ItemsOf(info.hSubMenu);
      else
        item.id = info.wID;
    }
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace

bool MenuItem::operator==(const MenuItem& other) const {
  return text == other.text && id == other.id && separator == other.separator &&
         state == other.state && items == other.items;
}

// Prints a plain item as "Open" (12), and a submenu as "File" [...] with its items inside; the
// state appears only when it is not 0.
std::ostream& operator<<(std::ostream& out, const MenuItem& item) {
  if (item.separator) return out << "separator";
  out << "\"" << item.text << "\"";
  if (item.state) out << " state " << Hex(item.state);
  if (item.items.empty()) return out << " (" << item.id << ")";
  out << " [";
  for (size_t i = 0; i < item.items.size(); ++i) out << (i ? ", " : "") << item.items[i];
  return out << "]";
}

std::vector<MenuItem> MenuOfExecutable(const std::string& exe, int menuId) {
  const afx::UniqueModule module = OpenResources(exe);
  afx::UniqueMenu menu(::LoadMenuW(module.Get(), MAKEINTRESOURCEW(menuId)));
  if (!menu) Fail(exe + " has no menu " + std::to_string(menuId));
  // The tree holds copies, so it stays valid after the menu and the module are released on return.
  return ItemsOf(menu.Get());
}

}  // namespace orvelle::e2e
