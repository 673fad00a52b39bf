/*
 * Follows the mouse from press to release and turns a drag into a move of one entry. Places are
 * gaps between entries, numbered from 0 to the count; ShowGap keeps the current one and has the
 * list repaint, and PaintLine draws the line there.
 */
#include "entry_drag.h"

#include <algorithm>
#include <cstdlib>

namespace orvelle {

void EntryDrag::Pressed(int index, POINT point) {
  from_ = index;
  start_ = point;
  dragging_ = false;
  cancelled_ = false;
  gap_ = -1;
}

bool EntryDrag::Moved(POINT point) {
  if (cancelled_) return true;
  if (from_ < 0) return false;
  if (!dragging_) {
    if (std::abs(point.x - start_.x) < ::GetSystemMetrics(SM_CXDRAG) &&
        std::abs(point.y - start_.y) < ::GetSystemMetrics(SM_CYDRAG))
      return false;
    dragging_ = true;
  }
  ShowGap(PlaceAtPoint(list_, point));
  return true;
}

std::optional<EntryMove> EntryDrag::Released(POINT point) {
  const bool dragged = dragging_;
  const int from = from_;
  // Takes the line away and forgets the press, but marks a running drag as cancelled; the button
  // is up now, so that mark is cleared at once.
  Cancel();
  cancelled_ = false;
  RECT client{};
  ::GetClientRect(list_.m_hWnd, &client);
  if (!dragged || !::PtInRect(&client, point)) return std::nullopt;
  const int gap = PlaceAtPoint(list_, point);
  // Taken out first, the entry lands one place higher when it goes below where it was.
  const int to = gap > from ? gap - 1 : gap;
  // With the entry at 2, gaps 2 and 3 both give 2, so nothing moves; gap 5 gives 4.
  if (to == from) return std::nullopt;
  return EntryMove{from, to};
}

void EntryDrag::Cancel() {
  cancelled_ = dragging_;
  from_ = -1;
  dragging_ = false;
  ShowGap(-1);
}

void EntryDrag::FilesOver(POINT point) {
  filesOver_ = true;
  ShowGap(PlaceAtPoint(list_, point));
}

void EntryDrag::FilesLeft() {
  filesOver_ = false;
  ShowGap(-1);
}

int PlaceAtPoint(const CListBox& list, POINT point) {
  const int count = list.GetCount();
  const int height = std::max(int(list.SendMessage(LB_GETITEMHEIGHT)), 1);
  // Half a row is added to round to the nearest gap: at height 20, y 9 gives row 0 and y 10 gives
  // row 1.
  const int row = point.y < 0 ? 0 : (point.y + height / 2) / height;
  return std::clamp(list.GetTopIndex() + row, 0, count);
}

RECT EntryDrag::LineAt(int gap) const {
  RECT client{};
  ::GetClientRect(list_.m_hWnd, &client);
  const int height = int(list_.SendMessage(LB_GETITEMHEIGHT));
  const int y = (gap - list_.GetTopIndex()) * height;
  // One pixel above the boundary and one below it, so the line touches the entries on both sides.
  return RECT{client.left, y - 1, client.right, y + 1};
}

void EntryDrag::ShowGap(int gap) {
  if (gap == gap_) return;
  if (gap_ >= 0) {
    const RECT old = LineAt(gap_);
    ::InvalidateRect(list_.m_hWnd, &old, TRUE);
  }
  gap_ = gap;
  if (gap_ >= 0) {
    const RECT line = LineAt(gap_);
    ::InvalidateRect(list_.m_hWnd, &line, FALSE);
  }
  ::UpdateWindow(list_.m_hWnd);
}

void EntryDrag::PaintLine(HDC dc) const {
  if (!ShowsLine()) return;
  const RECT line = LineAt(gap_);
  ::FillRect(dc, &line, ::GetSysColorBrush(COLOR_HIGHLIGHT));
}

}  // namespace orvelle
