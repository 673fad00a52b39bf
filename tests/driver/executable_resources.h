// A program file, named in UTF-8, opened for reading its resources (dialog templates, menus,
// bitmaps) only.
#pragma once

#include <string>

#include "win32/unique_handle.h"

namespace orvelle::e2e {

// Fails when the file cannot be opened.
afx::UniqueModule OpenResources(const std::string& exe);

}  // namespace orvelle::e2e
