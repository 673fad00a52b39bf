#include "recent_files.h"

#include <windows.h>
#include <shlobj.h>

#include "file_names.h"
#include "playlist/recent_files.h"
#include "user_settings.h"

namespace orvelle {
namespace {

constexpr wchar_t kRecentFilesValue[] = L"RecentFiles";

}  // namespace

std::vector<std::wstring> RecentFiles() {
  const std::optional<std::wstring> kept = ReadUserSetting(kRecentFilesValue);
  return kept ? RecentFilesOf(*kept) : std::vector<std::wstring>{};
}

unsigned long RememberRecentFile(const std::wstring& path) {
  ::SHAddToRecentDocs(SHARD_PATHW, path.c_str());
  return WriteUserSetting(kRecentFilesValue,
                          RecentFilesText(WithRecentFile(RecentFiles(), path, SameFileName)));
}

}  // namespace orvelle
