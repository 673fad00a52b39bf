/*
 * Lists the module paths of another process. Both system calls work on buffers whose needed size
 * is not known beforehand, so each is repeated with a larger one until the result fits.
 */
#include "tests/driver/process_modules.h"

#include <psapi.h>

#include "tests/driver/waiting.h"
#include "win32/unique_handle.h"
#include "tests/support/text_conversion.h"
#include "win32/unique_handle.h"

namespace orvelle::e2e {

std::vector<std::string> ModulesOf(DWORD processId) {
  afx::UniqueKernelHandle process(
      ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
  if (!process) Fail("cannot open process " + std::to_string(processId));
  std::vector<HMODULE> modules(64);
  for (;;) {
    DWORD needed = 0;
    if (!::EnumProcessModules(process.Get(), modules.data(),
                              DWORD(modules.size() * sizeof(HMODULE)), &needed))
      Fail("cannot list the modules of process " + std::to_string(processId));
    const size_t count = needed / sizeof(HMODULE);
    // With 64-bit handles, 100 modules need 800 bytes: 100 exceeds the first 64 places, so the
    // list grows to 100 and is read again.
    if (count <= modules.size()) {
      modules.resize(count);
      break;
    }
    modules.resize(count);
  }
  std::vector<std::string> paths;
  for (HMODULE module : modules) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
      const DWORD length =
          ::GetModuleFileNameExW(process.Get(), module, path.data(), DWORD(path.size()));
      // A path that does not fit is cut and its length equals the buffer size, so only a smaller
      // length is complete. The buffer doubles from 260 to 520 and onwards.
      if (length < path.size()) {
        path.resize(length);
        break;
      }
      path.resize(path.size() * 2);
    }
    paths.push_back(test::Utf8(path));
  }
  return paths;
}

}  // namespace orvelle::e2e
