// Splitting file bytes into lines, as both playlist readers see them.
#pragma once

#include <string_view>
#include <vector>

namespace orvelle {

// CR LF, a bare LF and a bare CR each end a line. A last line without a line end is a
// line all the same; the line end after the last line does not start another one.
std::vector<std::string_view> SplitLines(std::string_view bytes);

// Whether a line may become an entry. One with a NUL names no file. Nor does one of more than
// a mebibyte (no path is longer than 32,767 characters), and taking such a line whole would
// cost the list many times its size.
bool MayBeEntry(std::string_view line);

}  // namespace orvelle
