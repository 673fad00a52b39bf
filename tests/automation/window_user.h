// What a user does in the window of a copy that an automation client started: browsing for an
// MP3 in its file dialog.
#pragma once

#include <windows.h>

#include <string>

#include "copies.h"

namespace orvelle::automation_test {

// Clicks "Browse for MP3" and gives the open file dialog that comes up; throws when none does.
HWND BrowseForMp3(const Process& copy, HWND mainWindow);
// Names the file in that dialog and presses OK.
void ChooseInFileDialog(HWND dialog, const std::string& path);

}  // namespace orvelle::automation_test
