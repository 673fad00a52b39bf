// The sentences of the playlist commands to the letter, for every kind of failure.
#include "window/main/user_messages.h"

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
      {PlayerNotStartedMessage(L"", Outcome::Failed(Failure::kNoPlayer)),
       L"The player could not be started.\n\nWindows Media Player is not on this computer, and no "
       L"program is chosen in Windows to play files of this kind."},
      {PlayerNotStartedMessage(L"C:\\Players\\p.exe", Outcome::Failed(Failure::kEntryHoldsNul)),
       L"The player could not be started.\n\nThe entry holds a NUL character and names no file."},
  };
  for (const auto& c : cases) EXPECT_EQ(c.message, c.expected);
}

TEST(UserMessages, ADropSaysAllItCouldNotReadInOneMessage) {
  const Outcome kGone = Outcome::FailedCall(3, L"The system cannot find the path specified.");
  const std::vector<UnlistedFolder> sevenFolders = {
      {L"C:\\1", kDenied}, {L"C:\\2", kGone},  {L"C:\\3", kDenied}, {L"C:\\4", kDenied},
      {L"C:\\5", kDenied}, {L"C:\\6", kDenied}, {L"C:\\7", kDenied}};
  const std::wstring longName(100, L'n');
  const struct {
    std::vector<UnreadableFile> files;
    std::vector<UnlistedFolder> folders;
    std::wstring expected;
  } cases[] = {
      {{}, {}, L""},
      {{{L"C:\\a.m3u", kDenied}}, {}, CouldNotOpenMessage(L"C:\\a.m3u", kDenied)},
      {{},
       {{L"C:\\Music\\Locked", kDenied}},
       L"The folder \"C:\\Music\\Locked\" could not be read; what it holds is not in the list."
       L"\n\nAccess is denied."},
      {{},
       {{L"C:\\A", kDenied}, {L"D:\\B", kGone}},
       L"2 folders could not be read; what they hold is not in the list.\n\n"
       L"\"C:\\A\": Access is denied.\n\"D:\\B\": The system cannot find the path specified."},
      {{},
       sevenFolders,
       L"7 folders could not be read; what they hold is not in the list.\n\n"
       L"\"C:\\1\": Access is denied.\n\"C:\\2\": The system cannot find the path specified.\n"
       L"\"C:\\3\": Access is denied.\n\"C:\\4\": Access is denied.\n\"C:\\5\": Access is denied."
       L"\nand 2 more."},
      {{{L"C:\\a.m3u", kDenied}, {L"C:\\b.txt", kGone}},
       {{L"C:\\Locked", kDenied}},
       CouldNotOpenMessage(L"C:\\a.m3u", kDenied) + L"\n\n" +
           CouldNotOpenMessage(L"C:\\b.txt", kGone) +
           L"\n\nThe folder \"C:\\Locked\" could not be read; what it holds is not in the list."
           L"\n\nAccess is denied."},
      // A path too long to show keeps its beginning and its end.
      {{},
       {{L"C:\\" + longName + L"\\" + longName, kDenied}},
       L"The folder \"C:\\" + longName.substr(0, 47) + L"\u2026" + longName.substr(0, 60) +
           L"\" could not be read; what it holds is not in the list.\n\nAccess is denied."},
      // Not in the middle of a character of two units.
      {{},
       {{L"C:\\" + std::wstring(46, L'n') + L"\U0001F3B5" + longName, kDenied}},
       L"The folder \"C:\\" + std::wstring(46, L'n') + L"\u2026" + longName.substr(0, 60) +
           L"\" could not be read; what it holds is not in the list.\n\nAccess is denied."},
  };
  for (const auto& c : cases) EXPECT_EQ(DropNotReadMessage(c.files, c.folders), c.expected);
}

TEST(UserMessages, WhatCouldNotBeAddedForLackOfMemorySaysSo) {
  EXPECT_EQ(NotAddedMessage(Outcome::FailedCall(8, L"Not enough memory.")),
            L"Nothing was added to the list.\n\nNot enough memory.");
}

}  // namespace
}  // namespace orvelle
