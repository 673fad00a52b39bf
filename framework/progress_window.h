// The window that shows how long work goes while it runs: a modeless dialog owned by another
// window, with a line for a count, a line for where the work is, and a Cancel button. It
// shows only once the work has taken a while, so that short work never flashes it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "win32/unique_handle.h"

namespace afx {

class ProgressWindow {
 public:
  // The dialog template and its two lines; its Cancel button has the id IDCANCEL.
  struct Layout {
    UINT templateId;
    int countLine;
    int textLine;
  };

  ProgressWindow() = default;
  ~ProgressWindow() { Destroy(); }
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;

  // Makes the window, hidden, owned by `owner`; it shows after `delay` milliseconds.
  // onCancel runs on the Cancel button and on closing the window, once: the button is
  // disabled then and the window stays until Destroy. False when it cannot be made.
  bool Create(HWND owner, const Layout& layout, const std::wstring& caption, UINT delay,
              std::function<void()> onCancel);
  void Destroy();
  // From now on the work can no longer be cancelled: Cancel is greyed, and closing the window
  // does nothing.
  void DisableCancel();
  // Hidden, and not shown by the delay either, until ShowAfter.
  void Hide();
  // Shown again after `delay` milliseconds (0: at once).
  void ShowAfter(UINT delay);
  // The lines it shows; a line that has not changed is not drawn again.
  void Show(const std::wstring& count, const std::wstring& text);

  HWND Handle() const { return window_; }

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK DialogKeys(int code, WPARAM wParam, LPARAM lParam);
  void SetLine(int id, const std::wstring& line, std::wstring& shown);
  void CancelPressed();

  HWND window_ = nullptr;  // destroyed by Destroy, or by the system with its owner
  UniqueHandle<NullWhenNone<HHOOK, ::UnhookWindowsHookEx>> keys_;
  Layout layout_{};
  std::function<void()> onCancel_;
  std::wstring shownCount_;
  std::wstring shownText_;
};

}  // namespace afx
