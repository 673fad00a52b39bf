// CListBox: the messages of a list box control, one call each.
#pragma once

#include <string>

#include "wnd.h"

class CListBox : public CWnd {
 public:
  int GetCount() const { return int(SendMessage(LB_GETCOUNT)); }
  int GetCurSel() const { return int(SendMessage(LB_GETCURSEL)); }
  int SetCurSel(int index) const { return int(SendMessage(LB_SETCURSEL, WPARAM(index))); }
  int AddString(const wchar_t* text) const {
    return int(SendMessage(LB_ADDSTRING, 0, LPARAM(text)));
  }
  int InsertString(int index, const wchar_t* text) const {
    return int(SendMessage(LB_INSERTSTRING, WPARAM(index), LPARAM(text)));
  }
  // Room for this many more entries and bytes of their text, made at once rather than grown
  // as they come.
  int InitStorage(int items, size_t bytes) const {
    return int(SendMessage(LB_INITSTORAGE, WPARAM(items), LPARAM(bytes)));
  }
  int DeleteString(int index) const { return int(SendMessage(LB_DELETESTRING, WPARAM(index))); }
  void ResetContent() const { SendMessage(LB_RESETCONTENT); }
  // In UTF-16 units.
  int GetTextLen(int index) const { return int(SendMessage(LB_GETTEXTLEN, WPARAM(index))); }
  // The entry's whole text, however long; empty for an index that is not there.
  std::wstring GetText(int index) const;
  // The same into `text`, whose room is reused from entry to entry.
  void GetText(int index, std::wstring& text) const;
  int GetTopIndex() const { return int(SendMessage(LB_GETTOPINDEX)); }
  int SetTopIndex(int index) const { return int(SendMessage(LB_SETTOPINDEX, WPARAM(index))); }
  int GetCaretIndex() const { return int(SendMessage(LB_GETCARETINDEX)); }
  void SetRedraw(bool redraw) const { SendMessage(WM_SETREDRAW, redraw ? TRUE : FALSE); }
  // The entry nearest to the point (in the list's client coordinates); outside is set when the
  // point is on no entry at all.
  UINT ItemFromPoint(POINT point, BOOL& outside) const {
    const DWORD answer =
        DWORD(SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(WORD(point.x), WORD(point.y))));
    outside = HIWORD(answer) != 0;
    return LOWORD(answer);
  }
};
