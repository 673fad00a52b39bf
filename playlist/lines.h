// Splitting file bytes into lines, as both playlist readers see them.
#pragma once

#include <string_view>
#include <vector>

namespace orvelle {

// CR LF, a bare LF and a bare CR each end a line. A last line without a line end is a
// line all the same; the line end after the last line does not start another one.
std::vector<std::string_view> SplitLines(std::string_view bytes);

}  // namespace orvelle
