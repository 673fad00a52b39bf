// Dialog units, in which a dialog template places its controls, and the pixels the dialog
// manager turns them into.
#pragma once

#include <windows.h>

#include <ostream>
#include <string>

namespace orvelle::e2e {

// A rectangle as a dialog template gives it: position and size.
struct DialogRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const DialogRect& other) const;
};
std::ostream& operator<<(std::ostream& out, const DialogRect& rect);

// The base units of a dialog template's font, from which the dialog manager turns dialog
// units into pixels. MapDialogRect does not work on another process's dialog, so the test
// makes the template's font itself.
class DialogUnits {
 public:
  DialogUnits(int baseX, int baseY) : baseX_(baseX), baseY_(baseY) {}
  // Reads dialog template `templateId` from `exe` and measures its font, at `dpi` (0: the
  // screen's).
  static DialogUnits OfTemplate(const std::string& exe, int templateId, int dpi = 0);

  DialogRect ToPixels(const DialogRect& units) const;
  DialogRect ToUnits(const DialogRect& pixels) const;  // exact inverse of ToPixels
  DialogRect ToUnits(const RECT& pixels) const;

 private:
  int baseX_, baseY_;
};

// How wide the text (UTF-8) is in the font of dialog template `templateId`, in pixels, as the
// dialog's controls measure it.
int TextWidthInTemplateFont(const std::string& exe, int templateId, const std::string& text);

}  // namespace orvelle::e2e
