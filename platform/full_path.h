// The full path the system makes of a path named from the current folder.
#pragma once

#include <optional>
#include <string>

namespace orvelle {

// GetFullPathName's answer, or nothing when it gives none.
std::optional<std::wstring> FullPathName(const std::wstring& path);

}  // namespace orvelle
