#include "file_presence.h"

#include <windows.h>

#include "full_path.h"
#include "system_error.h"

namespace orvelle {

PresenceCheck CheckPresence(const std::wstring& path) {
  const std::wstring asked = path.size() >= MAX_PATH ? UnlimitedPath(path) : path;
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (::GetFileAttributesExW(asked.c_str(), GetFileExInfoStandard, &data)) return {};
  const DWORD error = ::GetLastError();
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
    return {Presence::kNotThere, SystemFailure(error)};
  return {Presence::kUnknown, SystemFailure(error)};
}

}  // namespace orvelle
