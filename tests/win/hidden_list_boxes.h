// List boxes with the main window's styles, in a hidden window of their own, for the tests.
#pragma once

#include <windows.h>

#include "framework/list_box.h"
#include "win32/unique_handle.h"

namespace orvelle::test {

class HiddenListBoxes {
 public:
  HiddenListBoxes()
      : window_(::CreateWindowExW(0, L"STATIC", L"test", WS_POPUP, 0, 0, 640, 480, nullptr,
                                  nullptr, nullptr, nullptr)) {}

  // Makes `list` a new list box there, gone with the window; false when it cannot be made.
  // Made by the wide call, as the dialog makes the main window's: the list keeps UTF-16.
  bool Make(CListBox& list) const {
    if (!window_) return false;
    list.m_hWnd = ::CreateWindowExW(0, L"LISTBOX", L"",
                                    WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_NOTIFY |
                                        LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL | WS_HSCROLL |
                                        WS_TABSTOP,
                                    0, 0, 300, 200, window_.Get(), nullptr, nullptr, nullptr);
    return list.m_hWnd != nullptr;
  }

 private:
  afx::UniqueWindow window_;
};

}  // namespace orvelle::test
