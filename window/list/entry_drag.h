// Dragging an entry of the list with the mouse to another place, a line showing where it
// will go. The list tells this of the mouse and the keys; this draws nothing but the line.
#pragma once

#include <windows.h>

#include <optional>

#include "framework/list_box.h"

namespace orvelle {

// Where a dragged entry goes: from its index to the index it then has.
struct EntryMove {
  int from;
  int to;
};

// Before which entry something dropped at the point (in the list's client coordinates) goes:
// 0 to the count. On the upper half of an entry it goes before it, on the lower half after it.
int PlaceAtPoint(const CListBox& list, POINT point);

class EntryDrag {
 public:
  explicit EntryDrag(const CListBox& list) : list_(list) {}

  // The left button went down at the point (in the list's client coordinates) on the entry.
  void Pressed(int index, POINT point);
  // The mouse moved with the button down; true while a drag runs, the list then leaving its
  // selection as it is. A drag starts once the mouse has gone as far as the system's drag
  // distance.
  bool Moved(POINT point);
  // The button came up at the point: the move, when the drag ended on the list and moves the
  // entry; nothing for a click, a drop outside the list or a drop where the entry stands.
  std::optional<EntryMove> Released(POINT point);
  // Esc, or the mouse taken away: the entry stays where it was, and the mouse does nothing
  // more until its button comes up.
  void Cancel();
  bool Dragging() const { return dragging_; }
  // Files dragged from outside are over the list at the point: the line shows where they
  // would go, until they leave.
  void FilesOver(POINT point);
  void FilesLeft();
  // Whether a line shows where a dragged entry or files would go.
  bool ShowsLine() const { return (dragging_ || filesOver_) && gap_ >= 0; }
  // The line at the place the entry would go, drawn over what the list has just painted.
  void PaintLine(HDC dc) const;

 private:
  RECT LineAt(int gap) const;
  void ShowGap(int gap);

  const CListBox& list_;
  int from_ = -1;  // the entry pressed on, while the button is down
  POINT start_{};
  bool dragging_ = false;
  bool cancelled_ = false;  // until the button comes up
  bool filesOver_ = false;
  int gap_ = -1;  // where the line shows
};

}  // namespace orvelle
