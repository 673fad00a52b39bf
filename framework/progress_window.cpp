#include "progress_window.h"

#include <utility>

#include "message_font_template.h"
#include "win_app.h"

namespace afx {
namespace {

constexpr UINT_PTR kShowTimer = 1;

// Active, with the focus on Cancel while it can stop the work: a keyboard user reaches it at
// once (Esc or Enter), and a screen reader announces the window. Once the work can no longer be
// stopped, the window itself has the focus. When the window goes, its owner is active again,
// its focus where it was.
void ShowWithFocus(HWND window) {
  ::ShowWindow(window, SW_SHOW);
  const HWND cancel = ::GetDlgItem(window, IDCANCEL);
  if (cancel && ::IsWindowEnabled(cancel)) ::SendMessageW(window, WM_NEXTDLGCTL, WPARAM(cancel), TRUE);
  else ::SetFocus(window);
}

}  // namespace

bool ProgressWindow::Create(HWND owner, const Layout& layout, const std::wstring& caption, UINT delay,
                            std::function<void()> onCancel) {
  Destroy();
  layout_ = layout;
  onCancel_ = std::move(onCancel);
  shownCount_.clear();
  shownText_.clear();
  const std::vector<BYTE> inMessageFont = TemplateInMessageFont(AfxGetInstanceHandle(), layout.templateId);
  window_ = inMessageFont.empty()
                ? ::CreateDialogParamW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(layout.templateId),
                                       owner, &ProgressWindow::DialogProc, LPARAM(this))
                : ::CreateDialogIndirectParamW(AfxGetInstanceHandle(),
                                               reinterpret_cast<const DLGTEMPLATE*>(inMessageFont.data()),
                                               owner, &ProgressWindow::DialogProc, LPARAM(this));
  if (!window_) return false;
  ::SetWindowTextW(window_, caption.c_str());
  ::SetTimer(window_, kShowTimer, delay, nullptr);
  keys_.Reset(::SetWindowsHookExW(WH_MSGFILTER, &ProgressWindow::DialogKeys, nullptr, ::GetCurrentThreadId()));
  return true;
}

// A modeless dialog gets its keys (Tab, Enter, Esc for Cancel) only from IsDialogMessage, which
// the modal loop the program runs in calls for its own dialog alone; that loop hands every
// message to this filter first.
LRESULT CALLBACK ProgressWindow::DialogKeys(int code, WPARAM wParam, LPARAM lParam) {
  auto* message = reinterpret_cast<MSG*>(lParam);
  if (code >= 0 && message && message->hwnd) {
    const HWND root = ::GetAncestor(message->hwnd, GA_ROOT);
    const bool ours = root && ::GetWindowLongPtrW(root, DWLP_DLGPROC) == LONG_PTR(&ProgressWindow::DialogProc);
    if (ours && ::IsDialogMessageW(root, message)) return TRUE;
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

void ProgressWindow::Destroy() {
  if (window_) ::DestroyWindow(window_);  // WM_NCDESTROY forgets the handle
  window_ = nullptr;
  keys_.Reset();
  onCancel_ = nullptr;
}

void ProgressWindow::Show(const std::wstring& count, const std::wstring& text) {
  if (!window_) return;
  SetLine(layout_.countLine, count, shownCount_);
  SetLine(layout_.textLine, text, shownText_);
}

void ProgressWindow::SetLine(int id, const std::wstring& line, std::wstring& shown) {
  if (line == shown) return;
  shown = line;
  ::SetDlgItemTextW(window_, id, shown.c_str());
}

void ProgressWindow::DisableCancel() {
  onCancel_ = nullptr;
  if (window_) ::EnableWindow(::GetDlgItem(window_, IDCANCEL), FALSE);
}

void ProgressWindow::Hide() {
  if (!window_) return;
  ::KillTimer(window_, kShowTimer);
  ::ShowWindow(window_, SW_HIDE);
}

void ProgressWindow::ShowAfter(UINT delay) {
  if (!window_) return;
  if (delay == 0) ShowWithFocus(window_);
  else ::SetTimer(window_, kShowTimer, delay, nullptr);
}

void ProgressWindow::CancelPressed() {
  if (!onCancel_) return;
  ::EnableWindow(::GetDlgItem(window_, IDCANCEL), FALSE);
  // Called once: the work it stops may take a moment to end, and the window stays till then.
  std::exchange(onCancel_, nullptr)();
}

INT_PTR CALLBACK ProgressWindow::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  try {
    if (message == WM_INITDIALOG) {
      ::SetWindowLongPtrW(window, DWLP_USER, LONG_PTR(lParam));
      return TRUE;
    }
    auto* self = reinterpret_cast<ProgressWindow*>(::GetWindowLongPtrW(window, DWLP_USER));
    if (!self) return FALSE;
    switch (message) {
      case WM_TIMER:
        if (wParam != kShowTimer) return FALSE;
        ::KillTimer(window, kShowTimer);
        ShowWithFocus(window);
        return TRUE;
      case WM_COMMAND:
        // Closing the window comes here too: the dialog manager makes it IDCANCEL.
        if (LOWORD(wParam) != IDCANCEL) return FALSE;
        self->CancelPressed();
        return TRUE;
      case WM_NCDESTROY:
        ::SetWindowLongPtrW(window, DWLP_USER, 0);
        if (self->window_ == window) self->window_ = nullptr;
        return FALSE;
    }
    return FALSE;
  } catch (...) {
    ::SetWindowLongPtrW(window, DWLP_MSGRESULT,
                        LONG_PTR(AfxProcessWndProcException(window, message, wParam, lParam)));
    return TRUE;
  }
}

}  // namespace afx
