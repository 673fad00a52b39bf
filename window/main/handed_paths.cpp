#include "handed_paths.h"

#include <utility>

namespace orvelle {
namespace {

// Per session: another user's copy is not this user's window.
constexpr wchar_t kMutexName[] = L"Local\\Orvelle.TakesPaths";
constexpr wchar_t kMarkProperty[] = L"Orvelle.TakesPaths";
// How long a new copy waits for the taker's window to show (it may be starting too), and for
// it to answer.
constexpr DWORD kWaitForTheWindow = 5000;
constexpr UINT kAnswerTime = 5000;

BOOL CALLBACK FindMarked(HWND window, LPARAM found) {
  if (!::GetPropW(window, kMarkProperty)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

HWND MarkedWindow() {
  HWND found = nullptr;
  ::EnumWindows(&FindMarked, LPARAM(&found));
  return found;
}

}  // namespace

std::optional<PathTaker> PathTaker::Claim() {
  afx::UniqueKernelHandle mutex(::CreateMutexW(nullptr, TRUE, kMutexName));
  if (!mutex || ::GetLastError() == ERROR_ALREADY_EXISTS) return std::nullopt;
  return PathTaker(std::move(mutex));
}

void PathTaker::Mark(HWND window) { ::SetPropW(window, kMarkProperty, HANDLE(1)); }

void PathTaker::Unmark(HWND window) { ::RemovePropW(window, kMarkProperty); }

bool HandToTheRunningCopy(const std::vector<std::wstring>& paths) {
  std::wstring joined;
  for (const std::wstring& path : paths) joined.append(path).push_back(L'\0');
  const afx::UniqueKernelHandle mutex(::OpenMutexW(SYNCHRONIZE, FALSE, kMutexName));
  if (!mutex) return false;
  const ULONGLONG until = ::GetTickCount64() + kWaitForTheWindow;
  for (;;) {
    if (const HWND window = MarkedWindow()) {
      DWORD process = 0;
      ::GetWindowThreadProcessId(window, &process);
      // It comes to the front with the paths.
      ::AllowSetForegroundWindow(process);
      COPYDATASTRUCT data{kHandedPathsData, DWORD(joined.size() * sizeof(wchar_t)), joined.data()};
      DWORD_PTR taken = FALSE;
      return ::SendMessageTimeoutW(window, WM_COPYDATA, 0, LPARAM(&data), SMTO_ABORTIFHUNG,
                                   kAnswerTime, &taken) &&
             taken == TRUE;
    }
    // Its holder has ended, or ends without its window: no copy takes them.
    const DWORD held = ::WaitForSingleObject(mutex.Get(), 0);
    if (held == WAIT_OBJECT_0 || held == WAIT_ABANDONED) {
      ::ReleaseMutex(mutex.Get());
      return false;
    }
    if (::GetTickCount64() > until) return false;
    ::Sleep(50);
  }
}

std::optional<std::vector<std::wstring>> HandedPaths(const COPYDATASTRUCT& data) {
  if (data.dwData != kHandedPathsData || data.cbData % sizeof(wchar_t) != 0 ||
      (data.cbData > 0 && !data.lpData))
    return std::nullopt;
  const std::wstring_view joined(static_cast<const wchar_t*>(data.lpData), data.cbData / sizeof(wchar_t));
  std::vector<std::wstring> paths;
  size_t begin = 0;
  for (size_t end; (end = joined.find(L'\0', begin)) != std::wstring_view::npos; begin = end + 1)
    if (end > begin) paths.emplace_back(joined.substr(begin, end - begin));
  if (begin != joined.size()) return std::nullopt;  // the last path has no end
  return paths;
}

}  // namespace orvelle
