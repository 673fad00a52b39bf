/*
 * Reads a window's text, class, styles, focus, rectangles and controls through its handle, so the
 * window may belong to another process. Text is fetched as UTF-16 and turned into UTF-8 on the way
 * out. A failed read of a class, a required control, the focus or a rectangle ends in Fail, while
 * FindControl and Owner give null when there is nothing to find.
 */
#include "tests/driver/window_reading.h"

#include <algorithm>
#include <iterator>

#include "tests/driver/cross_process_messages.h"
#include "tests/driver/describe.h"
#include "tests/support/text_conversion.h"

namespace orvelle::e2e {
namespace {

std::wstring WideWindowText(HWND window) {
  // The length leaves out the terminator, so the buffer has one more: "Open" gives 4 and a buffer
  // of 5. The text can change between the two messages, so the smaller count decides what is kept.
  const auto length = size_t(Send(window, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(length + 1, L'\0');
  const auto copied = size_t(Send(window, WM_GETTEXT, text.size(), LPARAM(text.data())));
  text.resize(std::min(copied, length));
  return text;
}

struct ControlSearch {
  int id;
  HWND found;
};
BOOL CALLBACK StopAtControl(HWND child, LPARAM context) {
  auto& search = *reinterpret_cast<ControlSearch*>(context);
  if (::GetDlgCtrlID(child) != search.id) return TRUE;
  search.found = child;
  // FALSE ends the enumeration, so the first match stays in found.
  return FALSE;
}

}  // namespace

std::string WindowText(HWND window) { return test::Utf8(WideWindowText(window)); }

std::string ClassName(HWND window) {
  wchar_t name[257] = {};  // the system limits class names to 256 characters
  if (!::GetClassNameW(window, name, int(std::size(name))))
    Fail("cannot read the class of " + Describe(window));
  return test::Utf8(name);
}

DWORD Style(HWND window) { return DWORD(::GetWindowLongW(window, GWL_STYLE)); }
DWORD ExStyle(HWND window) { return DWORD(::GetWindowLongW(window, GWL_EXSTYLE)); }
int ControlId(HWND control) { return ::GetDlgCtrlID(control); }
HWND Owner(HWND window) { return ::GetWindow(window, GW_OWNER); }
bool Exists(HWND window) { return ::IsWindow(window) != FALSE; }
bool IsShown(HWND window) { return ::IsWindowVisible(window) != FALSE; }

HWND FindControl(HWND dialog, int id) {
  // A direct child first: deeper down, other windows may carry the same id.
  if (HWND child = ::GetDlgItem(dialog, id)) return child;
  // found starts as null and stays null when no descendant has the id.
  ControlSearch search{id, nullptr};
  ::EnumChildWindows(dialog, StopAtControl, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND Control(HWND dialog, int id) {
  HWND control = FindControl(dialog, id);
  if (!control) Fail("\"" + WindowText(dialog) + "\" has no control with id " + std::to_string(id));
  return control;
}

std::vector<HWND> Children(HWND window) {
  std::vector<HWND> children;
  for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  return children;
}

HWND Focus(HWND window) {
  GUITHREADINFO info{};
  // GetGUIThreadInfo fails unless cbSize is set first.
  info.cbSize = sizeof(info);
  if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info))
    Fail("cannot read the focus of the thread of " + Describe(window));
  return info.hwndFocus;
}

// MapWindowPoints takes the RECT as two points: a screen left of 110 becomes 10 when the dialog's
// client area starts at 100.
RECT RectIn(HWND dialog, HWND window) {
  RECT rect{};
  if (!::GetWindowRect(window, &rect)) Fail("cannot read the rectangle of " + Describe(window));
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

RECT ClientRect(HWND window) {
  RECT rect{};
  if (!::GetClientRect(window, &rect)) Fail("cannot read the client area of " + Describe(window));
  return rect;
}

void WaitUntilGone(HWND window, const std::string& what, Duration timeout) {
  // A window that is merely hidden counts as closed too.
  WaitFor(
      what + " to close", [&] { return !Exists(window) || !IsShown(window); }, timeout);
}

}  // namespace orvelle::e2e
