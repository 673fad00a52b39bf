// The whole text of a list entry that the list's edge cuts off, shown while the mouse is on it.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "list_box.h"
#include "win32/unique_handle.h"

namespace afx {

// A tooltip laid over the entry under the mouse when the entry's text does not fit between
// the list's edges, showing all of it in the list's font, its text over the entry's; one wider
// than the monitor wraps within it. None for an entry that shows whole. The list tells it
// where the mouse is and when it leaves, scrolls or changes.
class CutOffTip {
 public:
  explicit CutOffTip(const CListBox& list) : list_(list) {}

  void MouseMovedTo(POINT point);
  void Hide();
  // What the tip shows beside an entry's text, when it shows it: empty for nothing.
  using Addition = std::function<std::wstring(const std::wstring& text)>;
  void SetAddition(Addition addition) { addition_ = std::move(addition); }

 private:
  bool Create();
  void ShowOver(int index, const RECT& textRect);

  const CListBox& list_;
  afx::UniqueWindow tip_;
  int shown_ = -1;  // the entry whose text the tip shows, -1 while it shows none
  std::wstring text_;
  Addition addition_;
  std::wstring shownText_;  // text_ in lines that fit the monitor
};

}  // namespace afx
