// The recent playlists of the user (see playlist/recent_files.h), kept in the user's settings
// (value RecentFiles) so that every copy of Orvelle shows the same, and given to Windows'
// recent documents, from which the task bar's jump list shows them.
#pragma once

#include <string>
#include <vector>

namespace orvelle {

// The recent files as kept, the most recent first.
std::vector<std::wstring> RecentFiles();
// `path` used just now (opened, saved, imported or exported): first in the kept list, and
// added to Windows' recent documents. The system's error code when the list could not be
// kept, ERROR_SUCCESS otherwise.
unsigned long RememberRecentFile(const std::wstring& path);

}  // namespace orvelle
