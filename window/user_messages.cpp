// The program's words for each failure, put together with what did not happen.
#include "user_messages.h"

#include "platform/file_io.h"
#include "playlist/player_command.h"

namespace orvelle {
namespace {

// The reason stands in its own paragraph under what did not happen. An empty reason, as ReasonText
// gives for kNone, leaves the message ending in the two line breaks.
std::wstring FailureMessage(const std::wstring& what, const std::wstring& reason) {
  return what + L"\n\n" + reason;
}

// The second unit of a UTF-16 pair: a cut just before it would split one character.
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A folder's path as the drop's message shows it: one too long for a message box keeps where
// it begins and the names it ends with, and an ellipsis between them.
std::wstring ShownFolder(const std::wstring& path) {
  // The 1 is the ellipsis: at exactly this length a cut path would be no shorter. Past it, tail
  // starts out at least two units after head, so the two parts cannot overlap even when tail steps
  // back.
  if (path.size() <= kShownFolderHead + kShownFolderTail + 1) return path;
  size_t head = kShownFolderHead;
  size_t tail = path.size() - kShownFolderTail;
  // Both cuts move back by one unit, with opposite effect: the head drops the split character
  // whole, the tail takes it in whole.
  if (IsLowSurrogate(path[head])) --head;  // a character's two units stay together
  if (IsLowSurrogate(path[tail])) --tail;
  return path.substr(0, head) + L"\u2026" + path.substr(tail);
}

// "1 entry", "2 entries".
std::wstring Entries(size_t count) {
  return std::to_wstring(count) + (count == 1 ? L" entry" : L" entries");
}


}  // namespace

// The sentence that the messages below put after what did not happen. The switch has no default,
// so a value without a case ends at the empty string after it.
std::wstring ReasonText(const Outcome& outcome) {
  switch (outcome.failure) {
    case Failure::kNone:
      return {};
    case Failure::kSystem:
      // A system failure that carries no text still shows its number: error 5 reads "Error 5."
      if (outcome.reason.empty()) return L"Error " + std::to_wstring(outcome.error) + L".";
      return outcome.reason;
    case Failure::kFileTooLarge:
      // Whole units of 1024 * 1024 bytes; the division drops any remainder.
      return L"The file is larger than " +
             std::to_wstring(kLargestReadableFile / (1024 * 1024)) +
             L" MB, too large for a playlist.";
    case Failure::kEntryTooLong:
      return L"The entry is too long to play: Windows starts a program with at most " +
             std::to_wstring(kLongestCommandLine + 1) + L" characters on its command line.";
    case Failure::kEntryHoldsNul:
      return L"The entry holds a NUL character and names no file.";
    case Failure::kNoPlayer:
      return L"Windows Media Player is not on this computer, and no program is chosen in Windows "
             L"to play files of this kind.";
  }
  return {};
}

std::wstring DialogNotOpenedMessage(const Outcome& outcome) {
  return FailureMessage(L"The dialog could not be opened.", ReasonText(outcome));
}

std::wstring CouldNotOpenMessage(const std::wstring& path, const Outcome& outcome) {
  return FailureMessage(L"The file \"" + path + L"\" could not be opened.", ReasonText(outcome));
}

std::wstring NotSavedMessage(const std::wstring& path, const Outcome& outcome) {
  return FailureMessage(L"The playlist was not saved to \"" + path + L"\".", ReasonText(outcome));
}

std::wstring NotAddedMessage(const Outcome& outcome) {
  return FailureMessage(L"Nothing was added to the list.", ReasonText(outcome));
}

std::wstring PlayerNotStartedMessage(std::wstring_view programPath, const Outcome& outcome) {
  std::wstring reason = ReasonText(outcome);
  // Only a system failure names the program, so its reason reads "The player X could not be
  // started: Error 5." The other reasons stand as they are. The view is copied into a string
  // because operator+ does not join the two types.
  if (outcome.failure == Failure::kSystem)
    reason = L"The player " + std::wstring(programPath) + L" could not be started: " + reason;
  return FailureMessage(L"The player could not be started.", reason);
}

// Brings its own blank line and is empty for a count of zero, so callers append it without a test.
// Only the first unchecked entry is named, with its own reason.
std::wstring UncheckedNote(size_t unchecked, const std::wstring& first, const Outcome& why) {
  if (unchecked == 0) return {};
  return L"\n\n" + Entries(unchecked) +
         (unchecked == 1 ? L" could not be checked and stays in the list:\n\""
                         : L" could not be checked and stay in the list; the first:\n\"") +
         first + L"\": " + ReasonText(why);
}

std::wstring NothingReplacedMessage(const Outcome& outcome) {
  return FailureMessage(L"No entry was replaced.", ReasonText(outcome));
}

std::wstring RemoveMissingQuestion(size_t missing, size_t count, size_t unchecked,
                                   const std::wstring& firstUnchecked, const Outcome& why) {
  return std::to_wstring(missing) + L" of " + std::to_wstring(count) +
         L" entries name no file. Remove them?" + UncheckedNote(unchecked, firstUnchecked, why);
}

std::wstring NoneMissingMessage(size_t unchecked, const std::wstring& firstUnchecked,
                                const Outcome& why) {
  // With entries unchecked, the message claims only that none was found missing. The parentheses
  // matter: + binds tighter than ?:, so without them the note would join the second text alone.
  return (unchecked == 0 ? L"Every entry names a file." : L"No entry was found to name no file.") +
         UncheckedNote(unchecked, firstUnchecked, why);
}

// Needs found to be no more than missing, since the unsigned difference would wrap. With missing
// 5, found 3 and several 1 it says that 3 were found, 1 was left as it was and 2 are still
// missing: entries with several candidates are not taken off that last number.
std::wstring MovedFilesMessage(const std::wstring& folder, size_t missing, size_t found,
                               size_t several) {
  return L"Of the " + Entries(missing) + L" that name no file, " + std::to_wstring(found) +
         (found == 1 ? L" was" : L" were") + L" found under \"" + folder +
         L"\" and now " + (found == 1 ? L"names its file" : L"name their files") + L" there.\n" +
         std::to_wstring(several) + L" had several candidates there and " +
         (several == 1 ? L"was" : L"were") + L" left as " + (several == 1 ? L"it was" : L"they were") +
         L".\n" + std::to_wstring(missing - found) + L" " + (missing - found == 1 ? L"is" : L"are") +
         L" still missing.";
}

std::wstring DuplicatesRemovedMessage(size_t removed) {
  if (removed == 1) return L"1 duplicate entry was removed.";
  return std::to_wstring(removed) + L" duplicate entries were removed.";
}

std::wstring NothingRemovedMessage(const Outcome& outcome) {
  return FailureMessage(L"Nothing was removed from the list.", ReasonText(outcome));
}

std::wstring NotPlayedMessage(const std::wstring& folder, const Outcome& outcome) {
  return FailureMessage(L"The list was not played.",
                        L"Its playlist for the player could not be written in \"" + folder +
                            L"\": " + ReasonText(outcome));
}

// Unreadable files come first, a paragraph each, then the folders in a single paragraph. With both
// lists empty the result is empty.
std::wstring DropNotReadMessage(const std::vector<UnreadableFile>& files,
                                const std::vector<UnlistedFolder>& folders) {
  std::wstring message;
  // The separator goes before every paragraph but the first, so the message never opens with a
  // blank line.
  auto paragraph = [&](const std::wstring& text) {
    if (!message.empty()) message += L"\n\n";
    message += text;
  };
  for (const UnreadableFile& file : files) paragraph(CouldNotOpenMessage(file.path, file.outcome));
  if (folders.size() == 1) {
    paragraph(FailureMessage(L"The folder \"" + ShownFolder(folders[0].path) +
                                 L"\" could not be read; what it holds is not in the list.",
                             ReasonText(folders[0].outcome)));
  } else if (folders.size() > 1) {
    // This closing line break and the one that opens each folder's line together leave a blank
    // line under the heading.
    std::wstring text = std::to_wstring(folders.size()) +
                        L" folders could not be read; what they hold is not in the list.\n";
    for (size_t i = 0; i < folders.size() && i < kUnlistedFoldersNamed; ++i)
      text += L"\n\"" + ShownFolder(folders[i].path) + L"\": " + ReasonText(folders[i].outcome);
    // The test also keeps the unsigned subtraction from wrapping; two folders over the limit give
    // "and 2 more."
    if (folders.size() > kUnlistedFoldersNamed)
      text += L"\nand " + std::to_wstring(folders.size() - kUnlistedFoldersNamed) + L" more.";
    paragraph(text);
  }
  return message;
}

}  // namespace orvelle
