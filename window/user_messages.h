// Every sentence the playlist commands say to the user, the reasons for a failure among them.
#pragma once

#include <string>
#include <string_view>

#include "playlist/outcome.h"

namespace orvelle {

// Asked before the list is emptied.
inline constexpr wchar_t kClearListQuestion[] = L"Are you sure you want to clear the MP3 list?";

// Why an operation failed, in the program's words; for a failed call, the system's own, or
// its error code when the system has no words for it.
std::wstring ReasonText(const Outcome& outcome);

// What did not happen, an empty line and the reason, for the message box of a failed command.
// A path is shown whole, whatever its script.
std::wstring CouldNotOpenMessage(const std::wstring& path, const Outcome& outcome);
std::wstring NotSavedMessage(const std::wstring& path, const Outcome& outcome);
// When the call that starts it failed, the reason names the program at programPath.
std::wstring PlayerNotStartedMessage(std::wstring_view programPath, const Outcome& outcome);

}  // namespace orvelle
