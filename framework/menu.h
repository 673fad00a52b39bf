// CMenu: a menu the program adds entries to. It never owns the menu.
#pragma once

#include <windows.h>

class CMenu {
 public:
  explicit CMenu(HMENU menu) : m_hMenu(menu) {}
  BOOL AppendMenu(UINT flags, UINT_PTR idOrSubmenu = 0, const wchar_t* text = nullptr) const {
    return ::AppendMenuW(m_hMenu, flags, idOrSubmenu, text);
  }
  HMENU m_hMenu;
};
