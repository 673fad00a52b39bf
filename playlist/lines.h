// Splitting a file's text into lines, as both playlist readers see them.
#pragma once

#include <vector>

#include "utf16.h"

namespace orvelle {

// CR LF, a bare LF and a bare CR each end a line. A last line without a line end is a
// line all the same; the line end after the last line does not start another one.
std::vector<Utf16View> SplitLines(Utf16View text);

// Whether a line may become an entry. One with a NUL names no file. Nor does one of more than
// a mebibyte of text (no path is longer than 32,767 characters), and taking such a line whole
// would cost the list many times its size.
bool MayBeEntry(Utf16View line);

}  // namespace orvelle
