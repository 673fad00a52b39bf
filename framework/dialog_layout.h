// DialogLayout: keeps a resizable dialog's controls in place as its frame grows. Each control
// names which of its edges follow the client area's right or bottom edge; the others keep
// their distance from the top left. The layout the template gave is the smallest size.
#pragma once

#include <windows.h>

#include <vector>

#include "dpi.h"

class DialogLayout {
 public:
  using DpiSource = UINT (*)(HWND window);
  // `dpiOf` tells the DPI a window is shown at now.
  explicit DialogLayout(DpiSource dpiOf = &afx::DpiOfWindow) : dpiOf_(dpiOf) {}

  // The edges of a control that follow the window: kLeft and kRight follow its right edge,
  // kTop and kBottom its bottom edge.
  enum Edges : unsigned {
    kLeft = 1,
    kTop = 2,
    kRight = 4,
    kBottom = 8,
    kMoveRight = kLeft | kRight,
    kMoveDown = kTop | kBottom,
    kGrow = kRight | kBottom,
    kMoveRightAndDown = kMoveRight | kMoveDown,
  };
  struct Anchor {
    int controlId;
    unsigned edges;
  };

  // Takes the controls' rectangles and the client area's size as they are now, with the
  // window's DPI, as the smallest layout: call it once the dialog manager has laid out the
  // template (in OnInitDialog), before the window is resized.
  void Capture(HWND dialog, std::vector<Anchor> anchors);
  // Captures again what Capture captured, from the controls as they stand now: for when the
  // controls were laid out anew from the template.
  void Recapture();

  // Places the controls for the client area's size now. A DPI other than the captured one
  // scales the captured layout first, so the result is right on a monitor of another scale.
  void Arrange() const;
  // Keeps the frame from being made smaller than the captured layout at the window's DPI.
  void LimitTracking(MINMAXINFO* limits) const;
  // The client area's smallest size at the window's DPI now; empty before Capture.
  SIZE SmallestClientSize() const;

 private:
  struct Placed {
    HWND control;
    unsigned edges;
    RECT rect;  // in the dialog's client coordinates, at dpi_
  };
  int Scaled(int value, UINT dpi) const { return ::MulDiv(value, int(dpi), int(dpi_)); }

  DpiSource dpiOf_;
  HWND dialog_ = nullptr;
  std::vector<Anchor> anchors_;
  std::vector<Placed> placed_;
  SIZE client_{};
  UINT dpi_ = 96;
};
