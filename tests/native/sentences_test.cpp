// The sentences of the playlist commands to the letter, for every kind of failure, natively:
// the ones made of counts, paths and reasons already in words (playlist/sentences.h).
#include "playlist/sentences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/native/utf16_text.h"

namespace orvelle {
namespace {

using test::Utf8Of;

// Hands the sentence builders outcomes, paths and counts, and compares the whole text they return,
// so a changed word, quote or line end fails a row. The tests go from a bare reason, to one failed
// command built around such a reason, to one message that gathers many paths, to sentences whose
// wording depends on a count. Outcomes hold either an error number with the system's words or a
// kind of failure with a sentence of its own. This constant is the plain case of the first sort,
// shared by the tests and changed by none.
const Outcome kDenied = Outcome::FailedCall(5, u"Access is denied.");

// The system's words win when there are any, and the number 5 is then not shown. Without words the
// number stands in for them, as "Error 1234567.". A failure of the program's own kind has a fixed
// sentence, and success has no reason at all, so its text is empty.
TEST(UserMessages, TheReasonSaysWhatWentWrong) {
  const struct {
    Outcome outcome;
    Utf16 reason;
  } cases[] = {
      {kDenied, u"Access is denied."},
      {Outcome::FailedCall(1234567, u""), u"Error 1234567."},
      {Outcome::Failed(Failure::kFileTooLarge),
       u"The file is larger than 512 MB, too large for a playlist."},
      {Outcome::Failed(Failure::kEntryTooLong),
       u"The entry is too long to play: Windows starts a program with at most 32767 characters on "
       u"its command line."},
      {Outcome::Failed(Failure::kEntryHoldsNul),
       u"The entry holds a NUL character and names no file."},
      {Outcome::Success(), u""},
  };
  // The rows carry no trace, so a failure is known by the two texts it prints.
  for (const auto& c : cases) EXPECT_EQ(Utf8Of(ReasonText(c.outcome)), Utf8Of(c.reason));
}

// Most messages are what did not happen, an empty line, then the reason. PlayerNotStartedMessage
// chooses its second part: a failed call is put after the player's path and a colon, while a kind
// of failure such as kEntryTooLong stands alone and leaves the path out even when one is given.
TEST(UserMessages, AFailedCommandSaysWhatDidNotHappenAnEmptyLineAndWhy) {
  const struct {
    // Adjacent literals join with nothing between them, so a space at the end of a piece belongs
    // to the sentence.
    Utf16 message, expected;
  } cases[] = {
      {CouldNotOpenMessage(u"C:\\My Lists\\mp3.txt", kDenied),
       u"The file \"C:\\My Lists\\mp3.txt\" could not be opened.\n\nAccess is denied."},
      {CouldNotOpenMessage(u"C:\\big.m3u", Outcome::Failed(Failure::kFileTooLarge)),
       u"The file \"C:\\big.m3u\" could not be opened.\n\n"
       u"The file is larger than 512 MB, too large for a playlist."},
      {RecentFileGoneMessage(u"C:\\My Lists\\party.m3u8"),
       u"The file \"C:\\My Lists\\party.m3u8\" could not be opened.\n\n"
       u"It is no longer there: it was moved, renamed or deleted since it was last used."},
      {NotSavedMessage(u"C:\\My Lists\\mp3.txt", kDenied),
       u"The playlist was not saved to \"C:\\My Lists\\mp3.txt\".\n\nAccess is denied."},
      {PlayerNotStartedMessage(u"C:\\Players\\p.exe", kDenied),
       u"The player could not be started.\n\n"
       u"The player C:\\Players\\p.exe could not be started: Access is denied."},
      {PlayerNotStartedMessage(u"C:\\Players\\p.exe", Outcome::FailedCall(1234567, u"")),
       u"The player could not be started.\n\n"
       u"The player C:\\Players\\p.exe could not be started: Error 1234567."},
      {PlayerNotStartedMessage(u"C:\\Players\\p.exe", Outcome::Failed(Failure::kEntryTooLong)),
       u"The player could not be started.\n\n"
       u"The entry is too long to play: Windows starts a program with at most 32767 characters on "
       u"its command line."},
      {CouldNotOpenMessage(u"C:\\\u041a\u0438\u043d\u043e\\\U0001f3b5 \u6771\u4eac.txt", kDenied),
       u"The file \"C:\\\u041a\u0438\u043d\u043e\\\U0001f3b5 \u6771\u4eac.txt\" could not be opened."
       u"\n\nAccess is denied."},
      {PlayerNotStartedMessage(u"", Outcome::Failed(Failure::kNoPlayer)),
       u"The player could not be started.\n\nWindows Media Player is not on this computer, and no "
       u"program is chosen in Windows to play files of this kind."},
      {PlayerNotStartedMessage(u"C:\\Players\\p.exe", Outcome::Failed(Failure::kEntryHoldsNul)),
       u"The player could not be started.\n\nThe entry holds a NUL character and names no file."},
      {PlayerNotStartedMessage(u"", Outcome::Failed(Failure::kNoTypesProgram)),
       u"The player could not be started.\n\nNo program is chosen in Windows to play files of this "
       u"kind. Choose one there (\"Open with\" in Explorer), or check \"Play in Windows Media "
       u"Player\" in the List menu."},
      // The shell opened the entry with a program it did not name: the message names none.
      {PlayerNotStartedMessage(u"", kDenied),
       u"The player could not be started.\n\n"
       u"The program Windows opens files of this kind with could not be started: Access is denied."},
  };
  // The row with Cyrillic, Japanese and U+1F3B5, which takes two UTF-16 units, shows that a name
  // goes into the sentence unchanged.
  for (const auto& c : cases) EXPECT_EQ(Utf8Of(c.message), Utf8Of(c.expected));
}

// Files come first, each with its full message, then the folders in one part. One folder is named
// in the sentence itself; two or more are counted, then listed a line each with their own reasons.
// With nothing unread the text is empty.
TEST(UserMessages, ADropSaysAllItCouldNotReadInOneMessage) {
  // A second reason, so that a path given its neighbour's reason would show.
  const Outcome kGone = Outcome::FailedCall(3, u"The system cannot find the path specified.");
  // Two more than the five that are listed, so the text must end with "and 2 more.": 7 - 5 = 2.
  const std::vector<PathNotRead> sevenFolders = {
      {u"C:\\1", kDenied}, {u"C:\\2", kGone},  {u"C:\\3", kDenied}, {u"C:\\4", kDenied},
      {u"C:\\5", kDenied}, {u"C:\\6", kDenied}, {u"C:\\7", kDenied}};
  // Makes a path of 3 + 100 + 1 + 100 = 204 units, of which the first 50 (the drive's 3 and 47 of
  // the name) and the last 60 stay around the ellipsis. In the last row the two units of U+1F3B5
  // are at 49 and 50, so a cut after 50 units would split them and the beginning ends after 49
  // instead.
  const Utf16 longName(100, u'n');
  const struct {
    std::vector<PathNotRead> files;
    std::vector<PathNotRead> folders;
    // Where files are unread this is built with CouldNotOpenMessage, whose words the test above
    // checks; here only the order and the empty lines between the parts are at stake.
    Utf16 expected;
  } cases[] = {
      {{}, {}, u""},
      {{{u"C:\\a.m3u", kDenied}}, {}, CouldNotOpenMessage(u"C:\\a.m3u", kDenied)},
      {{},
       {{u"C:\\Music\\Locked", kDenied}},
       u"The folder \"C:\\Music\\Locked\" could not be read; what it holds is not in the list."
       u"\n\nAccess is denied."},
      {{},
       {{u"C:\\A", kDenied}, {u"D:\\B", kGone}},
       u"2 folders could not be read; what they hold is not in the list.\n\n"
       u"\"C:\\A\": Access is denied.\n\"D:\\B\": The system cannot find the path specified."},
      {{},
       sevenFolders,
       u"7 folders could not be read; what they hold is not in the list.\n\n"
       u"\"C:\\1\": Access is denied.\n\"C:\\2\": The system cannot find the path specified.\n"
       u"\"C:\\3\": Access is denied.\n\"C:\\4\": Access is denied.\n\"C:\\5\": Access is denied."
       u"\nand 2 more."},
      {{{u"C:\\a.m3u", kDenied}, {u"C:\\b.txt", kGone}},
       {{u"C:\\Locked", kDenied}},
       CouldNotOpenMessage(u"C:\\a.m3u", kDenied) + u"\n\n" +
           CouldNotOpenMessage(u"C:\\b.txt", kGone) +
           u"\n\nThe folder \"C:\\Locked\" could not be read; what it holds is not in the list."
           u"\n\nAccess is denied."},
      // A path too long to show keeps its beginning and its end.
      {{},
       {{u"C:\\" + longName + u"\\" + longName, kDenied}},
       u"The folder \"C:\\" + longName.substr(0, 47) + u"\u2026" + longName.substr(0, 60) +
           u"\" could not be read; what it holds is not in the list.\n\nAccess is denied."},
      // Not in the middle of a character of two units.
      {{},
       {{u"C:\\" + Utf16(46, u'n') + u"\U0001F3B5" + longName, kDenied}},
       u"The folder \"C:\\" + Utf16(46, u'n') + u"\u2026" + longName.substr(0, 60) +
           u"\" could not be read; what it holds is not in the list.\n\nAccess is denied."},
  };
  // Both lists have the same type, so swapping them would compile; the rows with only one list
  // filled would then fail on "file" and "folder".
  for (const auto& c : cases)
    EXPECT_EQ(Utf8Of(PathsNotReadMessage(c.files, c.folders)), Utf8Of(c.expected));
}

TEST(UserMessages, WhatCouldNotBeAddedForLackOfMemorySaysSo) {
  EXPECT_EQ(Utf8Of(NotAddedMessage(Outcome::FailedCall(8, u"Not enough memory."))),
            "Nothing was added to the list.\n\nNot enough memory.");
}

// Zero takes the plural, as in "0 are still missing". The unchecked entries are counted but only
// the first is quoted, with its reason, and with none unchecked the note is empty. Since
// UncheckedNote starts with its own empty line, it can follow a sentence directly.
TEST(UserMessages, TheListCommandsCountInWordsThatAgreeWithTheirNumbers) {
  const Outcome kOffline = Outcome::FailedCall(53, u"The network path was not found.");
  // Built field by field because it needs both a kind and a system error: kVolumeNotReached puts
  // its explanation before the system's words, or before "error 21." when there are none.
  // kFileHeld, in another row, replaces the system's words altogether.
  const Outcome kUnplugged{Failure::kVolumeNotReached, 3, u"The system cannot find the path specified."};
  const struct {
    // MovedFilesMessage takes the entries that named no file, those found and those with several
    // candidates. The last still count as missing: 5 with 2 found and 1 undecided leaves 5 - 2 =
    // 3, not 2.
    Utf16 message, expected;
  } cases[] = {
      {RemoveMissingQuestion(3, 10, 0, u"", Outcome::Success()),
       u"3 of 10 entries name no file. Remove them?"},
      {RemoveMissingQuestion(1, 10, 1, u"\\\\nas\\music\\a.mp3", kOffline),
       u"1 of 10 entries name no file. Remove them?\n\n1 entry could not be checked and stays in "
       u"the list:\n\"\\\\nas\\music\\a.mp3\": The network path was not found."},
      {RemoveMissingQuestion(2, 10, 4, u"\\\\nas\\music\\a.mp3", kOffline),
       u"2 of 10 entries name no file. Remove them?\n\n4 entries could not be checked and stay in "
       u"the list; the first:\n\"\\\\nas\\music\\a.mp3\": The network path was not found."},
      {NoneMissingMessage(0, u"", Outcome::Success()), u"Every entry names a file."},
      {NoneMissingMessage(1, u"\\\\nas\\music\\a.mp3", kOffline),
       u"No entry was found to name no file.\n\n1 entry could not be checked and stays in the "
       u"list:\n\"\\\\nas\\music\\a.mp3\": The network path was not found."},
      {UncheckedNote(0, u"", Outcome::Success()), u""},
      {NotSavedMessage(u"C:\\mp3.txt", Outcome{Failure::kFileHeld, 5, u"Access denied."}),
       u"The playlist was not saved to \"C:\\mp3.txt\".\n\nAnother program (a player, OneDrive or "
       u"an antivirus, perhaps) kept the file open for 2 seconds, and the file is as it was. Close "
       u"it there, then try again."},
      {UncheckedNote(2, u"E:\\Music\\a.mp3", kUnplugged),
       u"\n\n2 entries could not be checked and stay in the list; the first:\n\"E:\\Music\\a.mp3\": "
       u"Its drive or network share cannot be reached (unplugged, empty or not answering): The "
       u"system cannot find the path specified."},
      {UncheckedNote(1, u"E:\\a.mp3", Outcome{Failure::kVolumeNotReached, 21, u""}),
       u"\n\n1 entry could not be checked and stays in the list:\n\"E:\\a.mp3\": Its drive or "
       u"network share cannot be reached (unplugged, empty or not answering): error 21."},
      {MovedFilesMessage(u"D:\\Music", 1, 1, 0),
       u"Of the 1 entry that name no file, 1 was found under \"D:\\Music\" and now names its file "
       u"there.\n0 had several candidates there and were left as they were.\n0 are still missing."},
      {MovedFilesMessage(u"D:\\Music", 5, 2, 1),
       u"Of the 5 entries that name no file, 2 were found under \"D:\\Music\" and now name their "
       u"files there.\n1 had several candidates there and was left as it was.\n3 are still "
       u"missing."},
      {MovedFilesMessage(u"D:\\Music", 4, 3, 0),
       u"Of the 4 entries that name no file, 3 were found under \"D:\\Music\" and now name their "
       u"files there.\n0 had several candidates there and were left as they were.\n1 is still "
       u"missing."},
      {DuplicatesRemovedMessage(1), u"1 duplicate entry was removed."},
      {DuplicatesRemovedMessage(3141), u"3141 duplicate entries were removed."},
      {NothingRemovedMessage(kDenied), u"Nothing was removed from the list.\n\nAccess is denied."},
      {NothingReplacedMessage(kDenied), u"No entry was replaced.\n\nAccess is denied."},
      {PlayAllNotWrittenMessage(u"C:\\Temp\\Orvelle plays", kDenied),
       u"The list was not played.\n\nIts playlist for the player could not be written in "
       u"\"C:\\Temp\\Orvelle plays\": Access is denied."},
  };
  // 3141 is expected without a thousands separator.
  for (const auto& c : cases) EXPECT_EQ(Utf8Of(c.message), Utf8Of(c.expected));
}

}  // namespace
}  // namespace orvelle
