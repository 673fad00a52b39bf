/*
 * Reads a list box and clicks in it purely through window messages. Questions are sent and their
 * answers used at once, while mouse input is posted at client coordinates worked out from the
 * first visible entry and the row height. Those coordinates go stale if the list scrolls before
 * the click lands.
 */
#include "tests/e2e/list_boxes.h"

#include "tests/e2e/cross_process_messages.h"
#include "tests/e2e/waiting.h"
#include "tests/support/text_conversion.h"

namespace orvelle::e2e {
namespace {

LPARAM EntryCentre(HWND list, int index) {
  const auto top = Send(list, LB_GETTOPINDEX, 0, 0);
  const auto height = Send(list, LB_GETITEMHEIGHT, 0, 0);
  if (index < top || index >= ListCount(list))
    Fail("entry " + std::to_string(index) + " is not in view");
  // With top 3 and height 16, entry 5 gives y = 2 * 16 + 8 = 40.
  return MAKELPARAM(4, (index - top) * height + height / 2);
}

void PressAndRelease(HWND list, UINT press, LPARAM at) {
  Post(list, press, MK_LBUTTON, at);
  Post(list, WM_LBUTTONUP, 0, at);
}

// The second press must be WM_LBUTTONDBLCLK, since posted messages bypass the system's own
// double-click detection.
void DoubleClickAt(HWND list, LPARAM at) {
  PressAndRelease(list, WM_LBUTTONDOWN, at);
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
    // One extra character holds the terminating null LB_GETTEXT writes; the resize to its returned
    // length drops it.
    std::wstring text(size_t(length) + 1, L'\0');
    text.resize(size_t(Send(list, LB_GETTEXT, index, LPARAM(text.data()))));
    entries.push_back(test::Utf8(text));
  }
  return entries;
}

// LB_ERR (-1) when nothing is selected.
int ListSelection(HWND list) { return int(Send(list, LB_GETCURSEL, 0, 0)); }

int ListHorizontalExtent(HWND list) { return int(Send(list, LB_GETHORIZONTALEXTENT, 0, 0)); }

void ClickEntry(HWND list, int index) {
  PressAndRelease(list, WM_LBUTTONDOWN, EntryCentre(list, index));
}

void DoubleClickEntry(HWND list, int index) { DoubleClickAt(list, EntryCentre(list, index)); }

void DoubleClickBelowEntries(HWND list) {
  const auto top = Send(list, LB_GETTOPINDEX, 0, 0);
  const auto height = Send(list, LB_GETITEMHEIGHT, 0, 0);
  // The middle of the first empty row.
  const int y = int((ListCount(list) - top) * height + height / 2);
  RECT client{};
  ::GetClientRect(list, &client);
  if (y >= client.bottom) Fail("the list has no empty part below its entries in view");
  DoubleClickAt(list, MAKELPARAM(4, y));
}

}  // namespace orvelle::e2e
