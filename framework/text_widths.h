// How wide texts are in a window's font, cheaply enough to ask for every entry of a long list.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

#include "win32/unique_handle.h"

namespace afx {

// The widths of texts in the font a window draws with (its WM_GETFONT, or the system font),
// as the screen shows them, in pixels. The widths of the characters up to U+02FF (every
// Latin letter, and what paths mostly hold) are asked of the font once and summed in plain
// code; a text with any other character, which may need another font or shaping, is
// measured whole by the system.
class TextWidths {
 public:
  explicit TextWidths(HWND window);

  int Width(std::wstring_view text);
  // As the system measures the text, whatever its characters.
  int Measured(std::wstring_view text) const;
  // A space's width: what a text needs around it to show whole.
  int SpaceWidth() const { return spaceWidth_; }

 private:
  afx::UniqueMemoryDc dc_;
  std::vector<int> tabled_;  // the widths of U+0000 to U+02FF, once asked for
  bool tableless_ = false;
  int spaceWidth_ = 0;
};

}  // namespace afx
