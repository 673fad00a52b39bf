// One owner for the process and the thread handles CreateProcess gives back.
#pragma once

#include <windows.h>

#include <utility>

#include "unique_handle.h"

namespace afx {

class UniqueProcessInformation {
 public:
  UniqueProcessInformation() = default;
  UniqueProcessInformation(UniqueProcessInformation&& other) noexcept
      : information_(std::exchange(other.information_, {})) {}
  UniqueProcessInformation& operator=(UniqueProcessInformation&& other) noexcept {
    Reset();
    information_ = std::exchange(other.information_, {});
    return *this;
  }
  UniqueProcessInformation(const UniqueProcessInformation&) = delete;
  UniqueProcessInformation& operator=(const UniqueProcessInformation&) = delete;
  ~UniqueProcessInformation() { Reset(); }

  HANDLE Process() const { return information_.hProcess; }
  DWORD ProcessId() const { return information_.dwProcessId; }
  // Hands the process handle to an owner of its own; the thread's stays here.
  UniqueKernelHandle TakeProcess() {
    return UniqueKernelHandle(std::exchange(information_.hProcess, nullptr));
  }

  // Lets go of both handles and gives where CreateProcess writes the new ones.
  PROCESS_INFORMATION* Put() {
    Reset();
    return &information_;
  }
  void Reset() {
    if (information_.hThread) ::CloseHandle(information_.hThread);
    if (information_.hProcess) ::CloseHandle(information_.hProcess);
    information_ = {};
  }

 private:
  PROCESS_INFORMATION information_{};
};

}  // namespace afx
