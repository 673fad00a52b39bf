// Programs that hang, or outlive their run, as tests can, for the test of tests/wine/
// time_limit.sh and of the session's desktop (time_limit_test.sh):
//   hanging_program.exe deadlocks WORD        a worker waits for a lock that main holds while
//                                             main waits for the worker; never ends
//   hanging_program.exe leaves-a-child WORD   starts a copy of itself that deadlocks, and ends
//   hanging_program.exe shows-a-window WORD   shows a window and ends
//   hanging_program.exe keeps-the-desktop-busy WORD
//                                             is on the desktop for 10 s, and says when it is
//   hanging_program.exe ends STATUS           ends at once with that status
// WORD only marks the processes, so that the test can see which of them are left.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <mutex>
#include <string>
#include <thread>

namespace {

std::mutex lock;

__attribute__((noinline)) void WaitsForTheLockMainHolds() {
  const std::lock_guard<std::mutex> held(lock);
}

__attribute__((noinline)) void HoldsTheLockAndJoinsTheWorker() {
  const std::lock_guard<std::mutex> held(lock);
  std::thread worker(WaitsForTheLockMainHolds);
  worker.join();
}

// Starts a copy of this program as `mode word`.
bool StartsACopy(const std::wstring& mode, const wchar_t* word) {
  wchar_t self[MAX_PATH];
  if (!::GetModuleFileNameW(nullptr, self, MAX_PATH)) return false;
  std::wstring commandLine = L"\"" + std::wstring(self) + L"\" " + mode + L" " + word;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!::CreateProcessW(self, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started))
    return false;
  ::CloseHandle(started.hThread);
  ::CloseHandle(started.hProcess);
  return true;
}

// A window, as a test shows one: the first on a desktop that nothing holds starts the
// desktop's process, as a child of this one.
int ShowsAWindow() {
  const HWND window = ::CreateWindowExW(0, L"STATIC", L"hanging_program", WS_POPUP | WS_VISIBLE,
                                        0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  if (!window) return 1;
  ::DestroyWindow(window);
  return 0;
}

// On the desktop for 10 s without asking for its window, as a test beside others is: user32
// puts the process there as it loads. Says so once it is.
int KeepsTheDesktopBusy() {
  std::puts("on the desktop");
  std::fflush(stdout);
  ::Sleep(10000);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  const std::wstring mode = argv[1];
  if (mode == L"deadlocks") {
    HoldsTheLockAndJoinsTheWorker();
    return 0;
  }
  if (mode == L"leaves-a-child") return StartsACopy(L"deadlocks", argv[2]) ? 0 : 1;
  if (mode == L"shows-a-window") return ShowsAWindow();
  if (mode == L"keeps-the-desktop-busy") return KeepsTheDesktopBusy();
  if (mode == L"ends") return int(std::wcstol(argv[2], nullptr, 10));
  return 2;
}
