// A dialog template in the font Windows' own windows use for text: the message font of the
// system's metrics (Segoe UI 9 pt on Windows 10 and 11), which follows the user's text size
// setting, instead of the shell dialog font the template names ("MS Shell Dlg 2", 8 pt
// Tahoma). The layout stays in dialog units, so the controls grow with the font.
#pragma once

#include <windows.h>

#include <vector>

namespace afx {

// The extended template `templateId` of the module with its font replaced by the message font;
// empty when the template cannot be read or is not an extended one with a font (the caller
// then uses the resource as it is).
std::vector<BYTE> TemplateInMessageFont(HINSTANCE module, UINT templateId);

}  // namespace afx
