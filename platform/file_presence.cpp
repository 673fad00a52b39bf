/*
 * Sorts the answer to one attribute query into there, not there or unknown, with an error only for
 * unknown.
 */
#include "file_presence.h"

#include <windows.h>

#include "full_path.h"
#include "system_error.h"

namespace orvelle {

PresenceCheck CheckPresence(const std::wstring& path) {
  // MAX_PATH counts the terminating null: 259 characters still fit, 260 need the long form.
  const bool isLong = path.size() >= MAX_PATH;
  const std::wstring longForm = isLong ? UnlimitedPath(path) : std::wstring();
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (::GetFileAttributesExW(isLong ? longForm.c_str() : path.c_str(), GetFileExInfoStandard, &data))
    return {};
  const DWORD error = ::GetLastError();
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
    return {Presence::kNotThere, Outcome()};
  return {Presence::kUnknown, SystemFailure(error)};
}

}  // namespace orvelle
