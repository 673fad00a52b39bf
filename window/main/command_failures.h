// What the window's commands do alike when they fail: run out of memory without ending the
// program, and say so in a message box.
#pragma once

#include <string>

#include "platform/within_memory.h"

namespace orvelle {

// The message, with the warning's icon.
void ReportFailure(const std::wstring& message);

}  // namespace orvelle
