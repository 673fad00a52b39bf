// The program's words for each failure, put together with what did not happen.
#include "user_messages.h"

#include "platform/file_io.h"
#include "playlist/player_command.h"

namespace orvelle {
namespace {

std::string FailureMessage(const std::string& what, const std::string& reason) {
  return what + "\n\n" + reason;
}

}  // namespace

std::string ReasonText(const Outcome& outcome) {
  switch (outcome.failure) {
    case Failure::kNone:
      return {};
    case Failure::kSystem:
      if (outcome.reason.empty()) return "Error " + std::to_string(outcome.error) + ".";
      return outcome.reason;
    case Failure::kFileTooLarge:
      return "The file is larger than " + std::to_string(kLargestReadableFile / (1024 * 1024)) +
             " MB, too large for a playlist.";
    case Failure::kEntryTooLong:
      return "The entry is too long to play: Windows starts a program with at most " +
             std::to_string(kLongestCommandLine + 1) + " characters on its command line.";
    case Failure::kEntryHoldsNul:
      return "The entry holds a NUL character and names no file.";
  }
  return {};
}

std::string CouldNotOpenMessage(const std::string& path, const Outcome& outcome) {
  return FailureMessage("The file \"" + path + "\" could not be opened.", ReasonText(outcome));
}

std::string NotSavedMessage(const std::string& path, const Outcome& outcome) {
  return FailureMessage("The playlist was not saved to \"" + path + "\".", ReasonText(outcome));
}

std::string PlayerNotStartedMessage(std::string_view programPath, const Outcome& outcome) {
  std::string reason = ReasonText(outcome);
  if (outcome.failure == Failure::kSystem)
    reason = "The player " + std::string(programPath) + " could not be started: " + reason;
  return FailureMessage("The player could not be started.", reason);
}

}  // namespace orvelle
