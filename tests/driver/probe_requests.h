// Questions and requests to the window probe inside the program under test (see
// window_probe.h): the hook that loads it into the window's thread, and the window that
// takes its answer.
#pragma once

#include <windows.h>

#include <string>

namespace orvelle::e2e {

// Asks the probe inside `window`'s thread and gives its answer. `given` is what the request
// carries for the probe to read (the reply window's text), in UTF-16.
std::string AskProbe(HWND window, unsigned question, WORD argument,
                     const std::wstring& given = std::wstring());

}  // namespace orvelle::e2e
