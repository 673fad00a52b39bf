// A program that hangs as a test can, for the test of tests/wine/time_limit.sh's record
// (time_limit_test.sh):
//   hanging_program.exe deadlocks WORD        a worker waits for a lock that main holds while
//                                             main waits for the worker; never ends
//   hanging_program.exe leaves-a-child WORD   starts a copy of itself that deadlocks, and ends
//   hanging_program.exe ends STATUS           ends at once with that status
// WORD only marks the processes, so that the test can see that none of them is left.
#include <windows.h>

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

int StartsADeadlockingCopy(const wchar_t* word) {
  wchar_t self[MAX_PATH];
  if (!::GetModuleFileNameW(nullptr, self, MAX_PATH)) return 1;
  std::wstring commandLine = L"\"" + std::wstring(self) + L"\" deadlocks " + word;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!::CreateProcessW(self, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started))
    return 1;
  ::CloseHandle(started.hThread);
  ::CloseHandle(started.hProcess);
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
  if (mode == L"leaves-a-child") return StartsADeadlockingCopy(argv[2]);
  if (mode == L"ends") return int(std::wcstol(argv[2], nullptr, 10));
  return 2;
}
