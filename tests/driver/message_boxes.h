// The message boxes a program shows: how they are told from other dialogs, read and answered.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/driver/program.h"
#include "tests/driver/window_reading.h"

namespace orvelle::e2e {

// A dialog is taken for a message box when its text is the static 0xFFFF and every other
// control is one of a message box's buttons or its icon.
bool IsMessageBox(HWND dialog);
class MessageBoxWindow {
 public:
  explicit MessageBoxWindow(HWND box) : box_(box) {}
  HWND Handle() const { return box_; }
  std::string Caption() const { return WindowText(box_); }
  std::string Text() const;
  // The ids of its buttons, in tab order.
  std::vector<int> Buttons() const;
  // Presses the button and waits for the box to go.
  void Press(int buttonId) const;

 private:
  HWND box_;
};
MessageBoxWindow WaitForMessageBox(const Program& program, Duration timeout = kWait);

}  // namespace orvelle::e2e
