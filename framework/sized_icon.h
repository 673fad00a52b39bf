// An icon resource at one size, picked from the images the resource holds.
#pragma once

#include <windows.h>

#include "win32/unique_handle.h"

namespace afx {

// Icon `iconId` of `module`, `size` pixels square: LoadIconWithScaleDown of Common Controls 6
// (Vista and later), which makes a size the icon lacks from a larger image, else LoadImage.
// Empty when the module has no such icon.
UniqueIcon LoadSizedIcon(HINSTANCE module, UINT iconId, int size);

}  // namespace afx
