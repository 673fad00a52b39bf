// The sentences of the playlist commands to the letter, for every kind of failure.
#include "window/user_messages.h"

#include <gtest/gtest.h>

namespace orvelle {
namespace {

const Outcome kDenied = Outcome::FailedCall(5, "Access is denied.");

TEST(UserMessages, TheReasonSaysWhatWentWrong) {
  const struct {
    Outcome outcome;
    std::string reason;
  } cases[] = {
      {kDenied, "Access is denied."},
      {Outcome::FailedCall(1234567, ""), "Error 1234567."},
      {Outcome::Failed(Failure::kFileTooLarge),
       "The file is larger than 512 MB, too large for a playlist."},
      {Outcome::Failed(Failure::kEntryTooLong),
       "The entry is too long to play: Windows starts a program with at most 32767 characters on "
       "its command line."},
      {Outcome::Failed(Failure::kEntryHoldsNul),
       "The entry holds a NUL character and names no file."},
      {Outcome::Success(), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ReasonText(c.outcome), c.reason);
}

TEST(UserMessages, AFailedCommandSaysWhatDidNotHappenAnEmptyLineAndWhy) {
  const struct {
    std::string message, expected;
  } cases[] = {
      {CouldNotOpenMessage("C:\\My Lists\\mp3.txt", kDenied),
       "The file \"C:\\My Lists\\mp3.txt\" could not be opened.\n\nAccess is denied."},
      {CouldNotOpenMessage("C:\\big.m3u", Outcome::Failed(Failure::kFileTooLarge)),
       "The file \"C:\\big.m3u\" could not be opened.\n\n"
       "The file is larger than 512 MB, too large for a playlist."},
      {NotSavedMessage("C:\\My Lists\\mp3.txt", kDenied),
       "The playlist was not saved to \"C:\\My Lists\\mp3.txt\".\n\nAccess is denied."},
      {PlayerNotStartedMessage("C:\\Players\\p.exe", kDenied),
       "The player could not be started.\n\n"
       "The player C:\\Players\\p.exe could not be started: Access is denied."},
      {PlayerNotStartedMessage("C:\\Players\\p.exe", Outcome::FailedCall(1234567, "")),
       "The player could not be started.\n\n"
       "The player C:\\Players\\p.exe could not be started: Error 1234567."},
      {PlayerNotStartedMessage("C:\\Players\\p.exe", Outcome::Failed(Failure::kEntryTooLong)),
       "The player could not be started.\n\n"
       "The entry is too long to play: Windows starts a program with at most 32767 characters on "
       "its command line."},
      {PlayerNotStartedMessage("C:\\Players\\p.exe", Outcome::Failed(Failure::kEntryHoldsNul)),
       "The player could not be started.\n\nThe entry holds a NUL character and names no file."},
  };
  for (const auto& c : cases) EXPECT_EQ(c.message, c.expected);
}

}  // namespace
}  // namespace orvelle
