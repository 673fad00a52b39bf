// The banner at the top of the main window, drawn for the size its control has at the
// window's DPI: from the picture made for the nearest larger scale, reduced to the control's
// height, never an enlarged 100 % picture.
#pragma once

#include <windows.h>

#include "win32/unique_handle.h"

namespace orvelle {

class Banner {
 public:
  // Fills `area` of `dc` with the banner. A control wider than the picture at its height
  // gets the picture's last column, the staff and the amber line, carried on to its edge.
  void Draw(HDC dc, const RECT& area);

 private:
  // The picture of the scale for `height`, loaded once until another is needed.
  HBITMAP PictureFor(int height);

  UINT pictureId_ = 0;
  afx::UniqueGdiObject picture_;
  SIZE pictureSize_{};
};

}  // namespace orvelle
