// The Windows processes of one run of a program through tests/wine/time_limit.sh, for its record
// of a run past its limit: each process whose environment holds the run's mark (NAME=VALUE),
// which every process the program starts inherits unless it is given an environment of its
// own. One line a process, with its threads, as winedbg takes their ids, the image's name last:
//   run_processes.exe ORVELLE_WINE_RUN=1234    ->    0x1e0 0x1e4,0x1e8 playlist_order_tests.exe
#include <windows.h>
#include <winternl.h>
#include <tlhelp32.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "win32/unique_handle.h"

namespace {

// RTL_USER_PROCESS_PARAMETERS as far as its Environment, which winternl.h leaves out: it
// follows CommandLine.
struct ProcessParameters {
  BYTE reserved1[16];
  PVOID reserved2[10];
  UNICODE_STRING imagePathName;
  UNICODE_STRING commandLine;
  PVOID environment;
};

// Whether the environment block of `process` holds `entry` (NAME=VALUE) whole. The block is
// read a page at a time up to its closing empty string: its size is not kept where it is.
bool EnvironmentHolds(HANDLE process, const std::wstring& entry) {
  PROCESS_BASIC_INFORMATION basic{};
  if (::NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic,
                                  nullptr) != 0)
    return false;
  PEB peb{};
  ProcessParameters parameters{};
  if (!::ReadProcessMemory(process, basic.PebBaseAddress, &peb, sizeof peb, nullptr) ||
      !::ReadProcessMemory(process, peb.ProcessParameters, &parameters, sizeof parameters,
                           nullptr))
    return false;
  constexpr size_t kPage = 4096;
  const auto* at = static_cast<const BYTE*>(parameters.environment);
  std::wstring block;
  while (block.size() < 2 || block.compare(block.size() - 2, 2, std::wstring(2, L'\0')) != 0) {
    // Up to the next page boundary: the first read may start inside a page.
    const size_t size = kPage - reinterpret_cast<uintptr_t>(at) % kPage;
    std::vector<wchar_t> units(size / sizeof(wchar_t));
    if (!::ReadProcessMemory(process, at, units.data(), size, nullptr)) return false;
    block.append(units.begin(), units.end());
    at += size;
  }
  for (size_t begin = 0; begin < block.size() && block[begin] != L'\0';) {
    const size_t end = block.find(L'\0', begin);
    if (block.compare(begin, end - begin, entry) == 0) return true;
    begin = end + 1;
  }
  return false;
}

std::string Utf8(const wchar_t* text) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string utf8(size_t(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, -1, &utf8[0], size, nullptr, nullptr);
  utf8.resize(size_t(size) - 1);
  return utf8;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: run_processes.exe NAME=VALUE\n");
    return 2;
  }
  const std::wstring mark = argv[1];
  const afx::UniqueFile snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS | TH32CS_SNAPTHREAD, 0));
  if (!snapshot) return 1;

  std::map<DWORD, std::string> threads;  // of each process, "0x1e4,0x1e8"
  THREADENTRY32 thread{};
  thread.dwSize = sizeof thread;
  for (BOOL more = ::Thread32First(snapshot.Get(), &thread); more;
       more = ::Thread32Next(snapshot.Get(), &thread)) {
    char id[16];
    std::snprintf(id, sizeof id, "0x%lx", thread.th32ThreadID);
    std::string& list = threads[thread.th32OwnerProcessID];
    list += (list.empty() ? "" : ",") + std::string(id);
  }

  PROCESSENTRY32W process{};
  process.dwSize = sizeof process;
  for (BOOL more = ::Process32FirstW(snapshot.Get(), &process); more;
       more = ::Process32NextW(snapshot.Get(), &process)) {
    if (process.th32ProcessID == ::GetCurrentProcessId()) continue;
    const afx::UniqueKernelHandle handle(::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE,
                                            process.th32ProcessID));
    if (!handle || !EnvironmentHolds(handle.Get(), mark)) continue;
    std::printf("0x%lx %s %s\n", process.th32ProcessID, threads[process.th32ProcessID].c_str(),
                Utf8(process.szExeFile).c_str());
  }
  return 0;
}
