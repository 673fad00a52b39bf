// The program's words for each failure, put together with what did not happen.
#include "user_messages.h"

#include "platform/file_io.h"
#include "playlist/player_command.h"

namespace orvelle {
namespace {

std::wstring FailureMessage(const std::wstring& what, const std::wstring& reason) {
  return what + L"\n\n" + reason;
}

}  // namespace

std::wstring ReasonText(const Outcome& outcome) {
  switch (outcome.failure) {
    case Failure::kNone:
      return {};
    case Failure::kSystem:
      if (outcome.reason.empty()) return L"Error " + std::to_wstring(outcome.error) + L".";
      return outcome.reason;
    case Failure::kFileTooLarge:
      return L"The file is larger than " +
             std::to_wstring(kLargestReadableFile / (1024 * 1024)) +
             L" MB, too large for a playlist.";
    case Failure::kEntryTooLong:
      return L"The entry is too long to play: Windows starts a program with at most " +
             std::to_wstring(kLongestCommandLine + 1) + L" characters on its command line.";
    case Failure::kEntryHoldsNul:
      return L"The entry holds a NUL character and names no file.";
  }
  return {};
}

std::wstring CouldNotOpenMessage(const std::wstring& path, const Outcome& outcome) {
  return FailureMessage(L"The file \"" + path + L"\" could not be opened.", ReasonText(outcome));
}

std::wstring NotSavedMessage(const std::wstring& path, const Outcome& outcome) {
  return FailureMessage(L"The playlist was not saved to \"" + path + L"\".", ReasonText(outcome));
}

std::wstring PlayerNotStartedMessage(std::wstring_view programPath, const Outcome& outcome) {
  std::wstring reason = ReasonText(outcome);
  if (outcome.failure == Failure::kSystem)
    reason = L"The player " + std::wstring(programPath) + L" could not be started: " + reason;
  return FailureMessage(L"The player could not be started.", reason);
}

}  // namespace orvelle
