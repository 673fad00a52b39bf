#include "handed_paths.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/system_folders.h"

namespace orvelle {
namespace {

// Per session, and within it per user's files (%LOCALAPPDATA%, where this copy keeps its
// lists): another user's copy, started with "Run as", is not this user's window.
std::wstring PerUser(const wchar_t* name) {
  const std::optional<std::wstring> files = EnvironmentFolder(L"LOCALAPPDATA");
  // FNV-1a over the folder's name in capitals, as Windows compares names: the same in every
  // build of the program.
  unsigned long long hash = 14695981039346656037ull;
  for (wchar_t c : files.value_or(L"")) {
    const ULONG_PTR upper = reinterpret_cast<ULONG_PTR>(::CharUpperW(reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(c))));
    hash ^= upper & 0xFFFF;
    hash *= 1099511628211ull;
  }
  wchar_t suffix[17];
  ::wsprintfW(suffix, L"%08lx%08lx", static_cast<unsigned long>(hash >> 32), static_cast<unsigned long>(hash));
  return std::wstring(name) + L"." + suffix;
}

const std::wstring& MutexName() {
  static const std::wstring name = PerUser(L"Local\\Orvelle.TakesPaths");
  return name;
}

const std::wstring& MarkProperty() {
  static const std::wstring name = PerUser(L"Orvelle.TakesPaths");
  return name;
}
// How long a new copy waits for the taker's window to show (it may be starting too), and for
// it to answer.
constexpr DWORD kWaitForTheWindow = 5000;
constexpr UINT kAnswerTime = 5000;

BOOL CALLBACK FindMarked(HWND window, LPARAM found) {
  if (!::GetPropW(window, MarkProperty().c_str())) return TRUE;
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
  afx::UniqueKernelHandle mutex(::CreateMutexW(nullptr, TRUE, MutexName().c_str()));
  if (!mutex || ::GetLastError() == ERROR_ALREADY_EXISTS) return std::nullopt;
  return PathTaker(std::move(mutex));
}

void PathTaker::Mark(HWND window) { ::SetPropW(window, MarkProperty().c_str(), HANDLE(1)); }

void PathTaker::Unmark(HWND window) { ::RemovePropW(window, MarkProperty().c_str()); }

bool HandToTheRunningCopy(const std::vector<std::wstring>& paths) {
  std::wstring joined;
  for (const std::wstring& path : paths) joined.append(path).push_back(L'\0');
  const afx::UniqueKernelHandle mutex(::OpenMutexW(SYNCHRONIZE, FALSE, MutexName().c_str()));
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
