// The status bar under the list: on its left the list's count and playing time (see
// ListTimesText), on its right what is known of the selected entry (see TrackSummary). Its
// size grip stands in the window's bottom right corner.
#pragma once

#include <windows.h>

#include <string>

namespace orvelle {

class StatusBar {
 public:
  // The status bar control of the dialog's template.
  void Attach(HWND control) { control_ = control; }
  // Puts its two parts where they go for its width now: after a resize, or a DPI change.
  void Arrange();
  // Sets the texts of its parts; a text already shown is not set again (no flicker).
  void Show(const std::wstring& times, const std::wstring& selected);

 private:
  HWND control_ = nullptr;
  std::wstring times_, selected_;
};

}  // namespace orvelle
