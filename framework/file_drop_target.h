// Files dragged from Explorer over a window, through OLE's drag and drop: the window is told
// where the mouse is while they are over it, so that it can show where they would go, and
// which paths were dropped where. (A window that only accepts WM_DROPFILES hears of a drop
// once it has happened.)
#pragma once

#include <windows.h>
#include <ole2.h>

#include <functional>
#include <string>
#include <vector>

#include "win32/com_ref.h"

namespace afx {

// What the window does with files dragged over it. Points are in the window's client
// coordinates.
struct FileDropHandlers {
  // Whether it takes a drop now: while it does not, the mouse shows that it cannot drop.
  std::function<bool()> takes;
  // Files are over the window at the point.
  std::function<void(POINT point)> over;
  // They left it, the drag was cancelled, or they were dropped.
  std::function<void()> left;
  // They were dropped at the point: the paths, in the drop's order. Told after the drop has
  // returned to the program that dragged them, so that what the window does then (a message
  // box) never holds that program up.
  std::function<void(std::vector<std::wstring> paths, POINT point)> dropped;
};

// The window, while this lives, a target of OLE's drag and drop for files (CF_HDROP). On the
// thread that made the window, with OLE started there.
class FileDropTarget {
 public:
  FileDropTarget() = default;
  ~FileDropTarget() { Revoke(); }
  FileDropTarget(const FileDropTarget&) = delete;
  FileDropTarget& operator=(const FileDropTarget&) = delete;

  // The failure when OLE would not take the window. A drop is told through `told`'s
  // kDroppedMessage (the window itself, or the dialog a control is on).
  HRESULT Register(HWND window, HWND told, FileDropHandlers handlers);
  void Revoke();

  // Where a drop is told once its call has returned: posted to the told window, whose
  // handler hands it on (see Deliver).
  static constexpr UINT kDroppedMessage = WM_APP + 80;
  // For the window's kDroppedMessage: tells the drop that was posted.
  void Deliver();

 private:
  class Target;

  HWND window_ = nullptr;
  ComRef<IDropTarget> target_;
};

}  // namespace afx
