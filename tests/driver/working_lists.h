// The working lists a copy keeps in its user's Orvelle folder, as the tests read them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playlist/kept_list.h"
#include "tests/driver/running_orvelle.h"

namespace orvelle::e2e {

// The lists in the user's Orvelle folder whose names match the pattern.
std::vector<std::wstring> ListFiles(const RunningOrvelle::UserFiles& files, const std::string& pattern);
// The kept list a file holds, when it holds one whole.
std::optional<KeptList> ReadKept(const std::wstring& file);
// Waits until the one copy's working list holds the list the window shows.
void WaitUntilKept(const RunningOrvelle::UserFiles& files, const RunningOrvelle& app);

}  // namespace orvelle::e2e
