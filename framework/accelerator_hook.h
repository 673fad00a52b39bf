// Accelerator keys for a dialog that the system's own modal loop runs (DialogBox), which
// translates none: a message filter hook sees each message of the loop before the dialog
// manager does, and turns the table's keys into WM_COMMAND with 1 in the high word.
#pragma once

#include <windows.h>

#include "win32/unique_handle.h"
#include "wnd.h"

namespace afx {

class AcceleratorHook {
 public:
  // The keys count while this lives, for `window` and its controls only: never for a message
  // box or dialog the window opens. The window's handle is read at each key, so it may come
  // later than the hook.
  AcceleratorHook(HACCEL table, const CWnd& window);
  ~AcceleratorHook();
  AcceleratorHook(const AcceleratorHook&) = delete;
  AcceleratorHook& operator=(const AcceleratorHook&) = delete;

 private:
  static LRESULT CALLBACK FilterProc(int code, WPARAM wParam, LPARAM lParam);
  bool Translate(MSG& message) const;

  HACCEL table_;  // a resource's table, which the system frees with the module
  const CWnd& window_;
  AcceleratorHook* outer_;  // the one that was innermost before this, for nested dialogs
  UniqueHook hook_;
};

}  // namespace afx
