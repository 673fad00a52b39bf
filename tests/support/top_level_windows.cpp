/*
 * Goes through the top-level windows with EnumWindows and keeps those that belong to the process,
 * hidden ones included; the callback gets the search through its LPARAM.
 */
#include "tests/support/top_level_windows.h"

namespace orvelle::test {
namespace {

struct WindowsOfProcess {
  DWORD processId;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectWindowOfProcess(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<WindowsOfProcess*>(context);
  DWORD ownerProcess = 0;
  ::GetWindowThreadProcessId(window, &ownerProcess);
  if (ownerProcess == search.processId) search.found.push_back(window);
  // FALSE would end the enumeration at this window.
  return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelWindowsOf(DWORD processId) {
  WindowsOfProcess search{processId, {}};
  ::EnumWindows(CollectWindowOfProcess, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace orvelle::test
