/*
 * Finds and reads working lists on disk and compares them with what the window shows.
 * WaitUntilKept lists the folder afresh on each try, then checks the file's selection and entries.
 * A missing, unreadable or differing file just means another try.
 */
#include "tests/driver/working_lists.h"

#include <windows.h>

#include "platform/file_io.h"
#include "tests/driver/waiting.h"
#include "tests/support/text_conversion.h"

namespace orvelle::e2e {

std::vector<std::wstring> ListFiles(const RunningOrvelle::UserFiles& files, const std::string& pattern) {
  const std::wstring folder = test::FromUtf8(files.OrvelleFolder());
  std::vector<std::wstring> found;
  WIN32_FIND_DATAW data;
  const HANDLE search = ::FindFirstFileW((folder + L"\\" + test::FromUtf8(pattern)).c_str(), &data);
  // No match gives an empty list, not a failure.
  if (search == INVALID_HANDLE_VALUE) return found;
  do found.push_back(folder + L"\\" + data.cFileName);
  while (::FindNextFileW(search, &data));
  ::FindClose(search);
  return found;
}

std::optional<KeptList> ReadKept(const std::wstring& file) {
  std::string bytes;
  if (!ReadWholeFile(file, bytes)) return std::nullopt;
  return ReadKeptList(bytes);
}

void WaitUntilKept(const RunningOrvelle::UserFiles& files, const RunningOrvelle& app) {
  // Taken once before the wait, so later changes in the window are not followed.
  const ListState shown = app.Shown();
  WaitFor("the working list to be written", [&] {
    const std::vector<std::wstring> working = ListFiles(files, "working *.list");
    if (working.size() != 1) return false;
    const std::optional<KeptList> kept = ReadKept(working.front());
    // The sizes must be equal before the loop below indexes both lists.
    if (!kept || kept->selected != shown.selection || kept->entries.size() != shown.entries.size())
      return false;
    for (size_t i = 0; i < shown.entries.size(); ++i)
      if (test::Utf8(kept->entries[i]) != shown.entries[i]) return false;
    return true;
  });
}

}  // namespace orvelle::e2e
