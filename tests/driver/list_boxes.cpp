/*
 * Reads a list box of another program through its LB_ messages and works the mouse on it in two
 * ways. Clicks and double-clicks are posted to the list as button messages, while hovering and
 * dragging go through MouseInput and so move the real pointer. Both take their point from
 * EntryCentre, which fails for an entry scrolled off above the top or past the end of the list.
 */
#include "tests/driver/list_boxes.h"

#include <windowsx.h>

#include "tests/driver/cross_process_messages.h"
#include "tests/driver/probe_requests.h"
#include "tests/driver/waiting.h"
#include "tests/driver/window_actions.h"
#include "tests/driver/window_probe.h"
#include "tests/support/text_conversion.h"

namespace orvelle::e2e {
namespace {

// The point lies 4 pixels from the left edge, halfway down the entry. With top entry 2 and height
// 16, entry 5 gives y = (5 - 2) * 16 + 8 = 56. One height stands for all entries, since only that
// of entry 0 is asked.
LPARAM EntryCentre(HWND list, int index) {
  const auto top = Send(list, LB_GETTOPINDEX, 0, 0);
  const auto height = Send(list, LB_GETITEMHEIGHT, 0, 0);
  if (index < top || index >= ListCount(list))
    Fail("entry " + std::to_string(index) + " is not in view");
  return MAKELPARAM(4, (index - top) * height + height / 2);
}

void PressAndRelease(HWND list, UINT press, LPARAM at) {
  Post(list, press, MK_LBUTTON, at);
  Post(list, WM_LBUTTONUP, 0, at);
}

void DoubleClickAt(HWND list, LPARAM at) {
  PressAndRelease(list, WM_LBUTTONDOWN, at);
  // The second press goes out as WM_LBUTTONDBLCLK itself, so the double-click does not hang on the
  // system's timing.
  PressAndRelease(list, WM_LBUTTONDBLCLK, at);
}

}  // namespace

int ListCount(HWND list) { return int(Send(list, LB_GETCOUNT, 0, 0)); }

std::vector<std::string> ListEntries(HWND list) {
  std::vector<std::string> entries;
  const int count = ListCount(list);
  for (int index = 0; index < count; ++index) {
    const auto length = Send(list, LB_GETTEXTLEN, index, 0);
    if (length == LB_ERR) Fail("the list has no entry " + std::to_string(index));
    // One character more than the length, for the NUL that LB_GETTEXT writes; the resize to the
    // returned count drops it again.
    std::wstring text(size_t(length) + 1, L'\0');
    text.resize(size_t(Send(list, LB_GETTEXT, index, LPARAM(text.data()))));
    entries.push_back(test::Utf8(text));
  }
  return entries;
}

int ListSelection(HWND list) { return int(Send(list, LB_GETCURSEL, 0, 0)); }

int ListHorizontalExtent(HWND list) { return int(Send(list, LB_GETHORIZONTALEXTENT, 0, 0)); }

void ClickEntry(HWND list, int index) {
  PressAndRelease(list, WM_LBUTTONDOWN, EntryCentre(list, index));
}

void DoubleClickEntry(HWND list, int index) { DoubleClickAt(list, EntryCentre(list, index)); }

void HoverOverEntry(HWND list, int index) {
  const LPARAM at = EntryCentre(list, index);
  MouseInput(list, POINT{GET_X_LPARAM(at) + 4, GET_Y_LPARAM(at)});
}

namespace {

// The mouse, its button as `flags` say, at the point of the list's client area.
void MouseAt(HWND list, POINT point, DWORD flags) {
  MouseInput(list, point, flags);
  // A person's hand is slower than the window: each step is taken before the next comes.
  ::Sleep(30);
  // An empty message that returns when the list's thread has answered it, so a busy thread holds
  // up the next step.
  Send(list, WM_NULL, 0, 0);
}

}  // namespace

void DragEntry(HWND list, int index, POINT to, const std::function<void()>& beforeRelease) {
  const HWND window = ::GetAncestor(list, GA_ROOT);
  // Real input goes to whatever window is under the pointer, so nothing may cover the list.
  // SetForegroundWindow only asks, hence the check again on the next look.
  WaitFor("the window to come to the front", [&] {
    if (::GetForegroundWindow() == window) return true;
    ::SetForegroundWindow(window);
    return false;
  });
  const LPARAM centre = EntryCentre(list, index);
  const POINT from{GET_X_LPARAM(centre) + 20, GET_Y_LPARAM(centre)};
  MouseAt(list, from, 0);
  MouseAt(list, from, MOUSEEVENTF_LEFTDOWN);
  constexpr int kSteps = 8;
  for (int step = 1; step <= kSteps; ++step) {
    // Multiplying before dividing makes the last step land exactly on `to`: from x 24 to 104 the
    // steps are 34, 44 and so on up to 104.
    MouseAt(list, POINT{from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps},
            0);
  }
  if (beforeRelease) beforeRelease();
  MouseAt(list, to, MOUSEEVENTF_LEFTUP);
}

void DoubleClickBelowEntries(HWND list) {
  const auto top = Send(list, LB_GETTOPINDEX, 0, 0);
  const auto height = Send(list, LB_GETITEMHEIGHT, 0, 0);
  // The middle of the row after the last entry: 3 entries of height 16 with the top at 0 give y =
  // 3 * 16 + 8 = 56.
  const int y = int((ListCount(list) - top) * height + height / 2);
  RECT client{};
  ::GetClientRect(list, &client);
  if (y >= client.bottom) Fail("the list has no empty part below its entries in view");
  DoubleClickAt(list, MAKELPARAM(4, y));
}

// The index travels as a WORD, so it must be below 65536.
void MisstateTextLength(HWND list, int index) {
  const std::string answer = AskProbe(list, kAskImpossibleTextLength, WORD(index));
  if (answer != "answering") Fail("the probe did not take the list box: " + answer);
}

}  // namespace orvelle::e2e
