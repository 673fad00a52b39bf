/*
 * Two function-local statics make the folder and set the variable on the first call only.
 */
#include "tests/support/user_files_apart.h"

#include <windows.h>

#include "tests/support/test_files.h"

namespace orvelle::test {

void KeepUserFilesApart() {
  static const TemporaryFolder folder;
  static const bool set = ::SetEnvironmentVariableW(L"LOCALAPPDATA", folder.WidePath().c_str());
  (void)set;
}

}  // namespace orvelle::test
