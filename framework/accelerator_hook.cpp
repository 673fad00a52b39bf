#include "accelerator_hook.h"

namespace afx {
namespace {

// The hooks of the program's one window thread, innermost first.
AcceleratorHook* innermost = nullptr;

}  // namespace

AcceleratorHook::AcceleratorHook(HACCEL table, const CWnd& window)
    : table_(table), window_(window), outer_(innermost) {
  hook_.Reset(::SetWindowsHookExW(WH_MSGFILTER, &AcceleratorHook::FilterProc, nullptr,
                                  ::GetCurrentThreadId()));
  innermost = this;
}

AcceleratorHook::~AcceleratorHook() { innermost = outer_; }

bool AcceleratorHook::Translate(MSG& message) const {
  const HWND window = window_.m_hWnd;
  if (!table_ || !window || (message.hwnd != window && !::IsChild(window, message.hwnd)))
    return false;
  return ::TranslateAcceleratorW(window, table_, &message) != 0;
}

LRESULT CALLBACK AcceleratorHook::FilterProc(int code, WPARAM wParam, LPARAM lParam) {
  // Only the dialog manager's loops, not a menu's or a scroll bar's.
  if (code == MSGF_DIALOGBOX) {
    MSG& message = *reinterpret_cast<MSG*>(lParam);
    for (const AcceleratorHook* hook = innermost; hook; hook = hook->outer_)
      if (hook->Translate(message)) return TRUE;
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace afx
