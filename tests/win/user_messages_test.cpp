// The sentences of the playlist commands to the letter, for every kind of failure.
#include "window/user_messages.h"

#include <gtest/gtest.h>

namespace orvelle {
namespace {

const Outcome kDenied = Outcome::FailedCall(5, L"Access is denied.");

TEST(UserMessages, TheReasonSaysWhatWentWrong) {
  const struct {
    Outcome outcome;
    std::wstring reason;
  } cases[] = {
      {kDenied, L"Access is denied."},
      {Outcome::FailedCall(1234567, L""), L"Error 1234567."},
      {Outcome::Failed(Failure::kFileTooLarge),
       L"The file is larger than 512 MB, too large for a playlist."},
      {Outcome::Failed(Failure::kEntryTooLong),
       L"The entry is too long to play: Windows starts a program with at most 32767 characters on "
       L"its command line."},
      {Outcome::Failed(Failure::kEntryHoldsNul),
       L"The entry holds a NUL character and names no file."},
      {Outcome::Success(), L""},
  };
  for (const auto& c : cases) EXPECT_EQ(ReasonText(c.outcome), c.reason);
}

TEST(UserMessages, AFailedCommandSaysWhatDidNotHappenAnEmptyLineAndWhy) {
  const struct {
    std::wstring message, expected;
  } cases[] = {
      {CouldNotOpenMessage(L"C:\\My Lists\\mp3.txt", kDenied),
       L"The file \"C:\\My Lists\\mp3.txt\" could not be opened.\n\nAccess is denied."},
      {CouldNotOpenMessage(L"C:\\big.m3u", Outcome::Failed(Failure::kFileTooLarge)),
       L"The file \"C:\\big.m3u\" could not be opened.\n\n"
       L"The file is larger than 512 MB, too large for a playlist."},
      {NotSavedMessage(L"C:\\My Lists\\mp3.txt", kDenied),
       L"The playlist was not saved to \"C:\\My Lists\\mp3.txt\".\n\nAccess is denied."},
      {PlayerNotStartedMessage(L"C:\\Players\\p.exe", kDenied),
       L"The player could not be started.\n\n"
       L"The player C:\\Players\\p.exe could not be started: Access is denied."},
      {PlayerNotStartedMessage(L"C:\\Players\\p.exe", Outcome::FailedCall(1234567, L"")),
       L"The player could not be started.\n\n"
       L"The player C:\\Players\\p.exe could not be started: Error 1234567."},
      {PlayerNotStartedMessage(L"C:\\Players\\p.exe", Outcome::Failed(Failure::kEntryTooLong)),
       L"The player could not be started.\n\n"
       L"The entry is too long to play: Windows starts a program with at most 32767 characters on "
       L"its command line."},
      {CouldNotOpenMessage(L"C:\\\u041a\u0438\u043d\u043e\\\U0001f3b5 \u6771\u4eac.txt", kDenied),
       L"The file \"C:\\\u041a\u0438\u043d\u043e\\\U0001f3b5 \u6771\u4eac.txt\" could not be opened."
       L"\n\nAccess is denied."},
      {PlayerNotStartedMessage(L"C:\\Players\\p.exe", Outcome::Failed(Failure::kEntryHoldsNul)),
       L"The player could not be started.\n\nThe entry holds a NUL character and names no file."},
  };
  for (const auto& c : cases) EXPECT_EQ(c.message, c.expected);
}

}  // namespace
}  // namespace orvelle
