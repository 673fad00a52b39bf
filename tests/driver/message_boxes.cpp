/*
 * Recognises a message box by its controls alone, then reads and answers it through the same
 * control ids. IsMessageBox is the test that WaitForMessageBox hands to the program's dialog
 * search.
 */
#include "tests/driver/message_boxes.h"

#include "tests/driver/window_actions.h"

namespace orvelle::e2e {

// A single control that fits none of the cases rules the dialog out, and so does a missing text: a
// dialog without controls gives false.
bool IsMessageBox(HWND dialog) {
  bool hasText = false;
  for (HWND child : Children(dialog)) {
    const int id = ControlId(child);
    const std::string kind = ClassName(child);
    if (kind == "Static" && id == 0xFFFF)
      hasText = true;
    else if (kind == "Button" && id >= IDOK && id <= IDCONTINUE)
      continue;
    else if (kind == "Static" && (Style(child) & SS_TYPEMASK) == SS_ICON)
      continue;
    else
      return false;
  }
  return hasText;
}

std::string MessageBoxWindow::Text() const { return WindowText(Control(box_, 0xFFFF)); }

std::vector<int> MessageBoxWindow::Buttons() const {
  std::vector<int> ids;
  for (HWND child : Children(box_))
    if (ClassName(child) == "Button" && IsShown(child)) ids.push_back(ControlId(child));
  return ids;
}

void MessageBoxWindow::Press(int buttonId) const {
  // Read before the click, because the box and its text may be gone afterwards.
  const std::string what = "the message box \"" + Text() + "\"";
  Click(box_, buttonId);
  WaitUntilGone(box_, what);
}

MessageBoxWindow WaitForMessageBox(const Program& program, Duration timeout) {
  return MessageBoxWindow(program.WaitForDialog("a message box", IsMessageBox, timeout));
}

}  // namespace orvelle::e2e
