/*
 * Prepares what the tests of file names need: folders and empty files made from UTF-8 paths, and
 * the run's code page read from the environment or checked against the process.
 */
#include "tests/driver/script_file_names.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/text_conversion.h"

namespace orvelle::e2e {
std::ostream& operator<<(std::ostream& out, const ScriptName& row) { return out << row.script; }

// Tries the whole path first and climbs only when a parent is missing: for C:\a\b with no C:\a,
// the first try fails, C:\a is made, then C:\a\b is tried again.
void MakeFolder(const std::string& path) {
  if (::CreateDirectoryW(test::FromUtf8(path).c_str(), nullptr) ||
      ::GetLastError() == ERROR_ALREADY_EXISTS)
    return;
  const size_t parent = path.find_last_of('\\');
  if (::GetLastError() != ERROR_PATH_NOT_FOUND || parent == std::string::npos)
    Fail("cannot make the folder " + path + ": error " + std::to_string(::GetLastError()));
  MakeFolder(path.substr(0, parent));
  MakeFolder(path);
}

std::string MakeEmptyFile(const std::string& folder, const std::string& name) {
  const std::string path = folder + "\\" + name;
  WriteBytes(path, "");
  return path;
}

unsigned CodePageAskedFor() {
  const char* asked = std::getenv("ORVELLE_WINE_CODE_PAGE");
  // Text that does not start with a number gives 0, just as an unset variable does.
  return asked ? unsigned(std::strtoul(asked, nullptr, 10)) : 0;
}

void RequireCodePage(unsigned codePage) {
  ASSERT_EQ(::GetACP(), codePage) << "this test runs in the ANSI code page " << codePage
                                  << " (ORVELLE_WINE_CODE_PAGE=" << codePage << ")";
}

}  // namespace orvelle::e2e
