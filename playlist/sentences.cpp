// The program's words for each failure, put together with what did not happen.
#include "sentences.h"

#include <string>

#include "player_command.h"

namespace orvelle {
namespace {

// The words as u"" literals, which are the same UTF-16 units in the Windows build, where the
// text is wchar_t, and natively.
Utf16 operator""_text(const char16_t* text, size_t size) { return Utf16(text, text + size); }

// Plain digits, with nothing between the thousands.
Utf16 Number(unsigned long long number) { return AsciiToUtf16(std::to_string(number)); }

// What did not happen, a blank line, then the reason. An empty reason leaves the blank line at the
// end.
Utf16 FailureMessage(const Utf16& what, const Utf16& reason) {
  return what + u"\n\n"_text + reason;
}

Utf16 FileNotOpened(const Utf16& path) { return u"The file \""_text + path + u"\" could not be opened."_text; }

// The second unit of a UTF-16 surrogate pair; a cut just before one would split a character.
bool IsLowSurrogate(Utf16Unit c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A folder's path as the drop's message shows it: one too long for a message box keeps where
// it begins and the names it ends with, and an ellipsis between them.
Utf16 ShownFolder(const Utf16& path) {
  // The 1 is the ellipsis, so a path is cut only when that makes it shorter: with a head of 10 and
  // a tail of 5, 16 units stay whole and 17 become 16. It also keeps the two cuts at least two
  // units apart, so they cannot cross when they move back below.
  if (path.size() <= kShownFolderHead + kShownFolderTail + 1) return path;
  size_t head = kShownFolderHead;
  size_t tail = path.size() - kShownFolderTail;
  // Both cuts move back by one: the head gives up the split character, while the tail takes it in
  // whole and grows by a unit.
  if (IsLowSurrogate(path[head])) --head;  // a character's two units stay together
  if (IsLowSurrogate(path[tail])) --tail;
  return path.substr(0, head) + u"\u2026"_text + path.substr(tail);
}

// "1 entry", "2 entries".
Utf16 Entries(size_t count) {
  // Only 1 takes the singular; 0 reads "0 entries".
  return Number(count) + (count == 1 ? u" entry"_text : u" entries"_text);
}

}  // namespace

// Turns an outcome into the sentence that the messages below put after what did not happen. Only
// kSystem and kVolumeNotReached use the outcome's own reason or error number; the other failures
// have fixed words, and kNone gives an empty text.
Utf16 ReasonText(const Outcome& outcome) {
  switch (outcome.failure) {
    case Failure::kNone:
      return {};
    case Failure::kSystem:
      // Without a text for the error, its number is still shown, so that the reader has something
      // to look up.
      if (outcome.reason.empty()) return u"Error "_text + Number(outcome.error) + u"."_text;
      return outcome.reason;
    case Failure::kFileTooLarge:
      // Whole megabytes: the division drops any remainder.
      return u"The file is larger than "_text + Number(kLargestReadableFile / (1024 * 1024)) +
             u" MB, too large for a playlist."_text;
    case Failure::kEntryTooLong:
      // kLongestCommandLine leaves out the ending NUL; adding it back gives 32767, the limit as
      // Windows counts it.
      return u"The entry is too long to play: Windows starts a program with at most "_text +
             Number(kLongestCommandLine + 1) + u" characters on its command line."_text;
    case Failure::kEntryHoldsNul:
      return u"The entry holds a NUL character and names no file."_text;
    case Failure::kNoPlayer:
      return u"Windows Media Player is not on this computer, and no program is chosen in Windows "
             u"to play files of this kind."_text;
    case Failure::kNoTypesProgram:
      return u"No program is chosen in Windows to play files of this kind. Choose one there (\"Open "
             u"with\" in Explorer), or check \"Play in Windows Media Player\" in the List menu."_text;
    case Failure::kFileHeld:
      return u"Another program (a player, OneDrive or an antivirus, perhaps) kept the file open "
             u"for "_text + Number(kSecondsWhileHeld) +
             u" seconds, and the file is as it was. Close it there, then try again."_text;
    case Failure::kVolumeNotReached:
      // The reason goes on after a colon here, hence the small "error", where kSystem starts a
      // sentence with it.
      return u"Its drive or network share cannot be reached (unplugged, empty or not answering): "_text +
             (outcome.reason.empty() ? u"error "_text + Number(outcome.error) + u"."_text
                                     : outcome.reason);
  }
  // Reached only by a value that is none of the cases above. With no default in the switch, a
  // compiler can warn when a new Failure has no case.
  return {};
}

Utf16 CouldNotOpenMessage(const Utf16& path, const Outcome& outcome) {
  return FailureMessage(FileNotOpened(path), ReasonText(outcome));
}

// Takes no Outcome: the reason is fixed, so this fits only a file already known to be gone.
Utf16 RecentFileGoneMessage(const Utf16& path) {
  return FailureMessage(FileNotOpened(path),
                        u"It is no longer there: it was moved, renamed or deleted since it was last used."_text);
}

Utf16 DialogNotOpenedMessage(const Outcome& outcome) {
  return FailureMessage(u"The dialog could not be opened."_text, ReasonText(outcome));
}

Utf16 NotSavedMessage(const Utf16& path, const Outcome& outcome) {
  return FailureMessage(u"The playlist was not saved to \""_text + path + u"\"."_text,
                        ReasonText(outcome));
}

Utf16 NotAddedMessage(const Outcome& outcome) {
  return FailureMessage(u"Nothing was added to the list."_text, ReasonText(outcome));
}

Utf16 PlayerNotStartedMessage(Utf16View programPath, const Outcome& outcome) {
  Utf16 reason = ReasonText(outcome);
  // A system error does not say which program it concerns, so it is put behind the program's path,
  // or behind a general description when the path is empty. The other reasons are whole sentences
  // and stand unchanged.
  if (outcome.failure == Failure::kSystem) {
    reason = (programPath.empty() ? u"The program Windows opens files of this kind with"_text
                                  : u"The player "_text + Utf16(programPath)) +
             u" could not be started: "_text + reason;
  }
  return FailureMessage(u"The player could not be started."_text, reason);
}

Utf16 PlayAllNotWrittenMessage(const Utf16& folder, const Outcome& outcome) {
  return FailureMessage(u"The list was not played."_text,
                        u"Its playlist for the player could not be written in \""_text + folder +
                            u"\": "_text + ReasonText(outcome));
}

// Made to be appended: it brings its own blank line and is empty for 0, so callers add it without
// a check. `first` and `why` are read only when something was unchecked, and the reason given is
// that of the first entry alone.
Utf16 UncheckedNote(size_t unchecked, const Utf16& first, const Outcome& why) {
  if (unchecked == 0) return {};
  return u"\n\n"_text + Entries(unchecked) +
         (unchecked == 1 ? u" could not be checked and stays in the list:\n\""_text
                         : u" could not be checked and stay in the list; the first:\n\""_text) +
         first + u"\": "_text + ReasonText(why);
}

Utf16 NothingReplacedMessage(const Outcome& outcome) {
  return FailureMessage(u"No entry was replaced."_text, ReasonText(outcome));
}

Utf16 RemoveMissingQuestion(size_t missing, size_t count, size_t unchecked,
                            const Utf16& firstUnchecked, const Outcome& why) {
  return Number(missing) + u" of "_text + Number(count) +
         u" entries name no file. Remove them?"_text +
         UncheckedNote(unchecked, firstUnchecked, why);
}

Utf16 NoneMissingMessage(size_t unchecked, const Utf16& firstUnchecked, const Outcome& why) {
  // "Every entry names a file" is claimed only when all were checked; an unchecked entry may still
  // name none, so the wording is weaker then.
  return (unchecked == 0 ? u"Every entry names a file."_text
                         : u"No entry was found to name no file."_text) +
         UncheckedNote(unchecked, firstUnchecked, why);
}

Utf16 MovedFilesMessage(const Utf16& folder, size_t missing, size_t found, size_t several) {
  // `found` must not exceed `missing`: the sizes are unsigned, and the difference would wrap to a
  // huge number. Entries with several candidates are not taken off, since they were left as they
  // were: 5 missing, 3 found and 1 with several gives "2 are still missing".
  return u"Of the "_text + Entries(missing) + u" that name no file, "_text + Number(found) +
         (found == 1 ? u" was"_text : u" were"_text) + u" found under \""_text + folder +
         u"\" and now "_text +
         (found == 1 ? u"names its file"_text : u"name their files"_text) + u" there.\n"_text +
         Number(several) + u" had several candidates there and "_text +
         (several == 1 ? u"was"_text : u"were"_text) + u" left as "_text +
         (several == 1 ? u"it was"_text : u"they were"_text) + u".\n"_text +
         Number(missing - found) + u" "_text + (missing - found == 1 ? u"is"_text : u"are"_text) +
         u" still missing."_text;
}

Utf16 RestoreQuestion(size_t entries) {
  return u"Orvelle did not close normally. Restore the playlist of "_text + Entries(entries) + u"?"_text;
}

Utf16 DuplicatesRemovedMessage(size_t removed) {
  if (removed == 1) return u"1 duplicate entry was removed."_text;
  return Number(removed) + u" duplicate entries were removed."_text;
}

Utf16 NothingRemovedMessage(const Outcome& outcome) {
  return FailureMessage(u"Nothing was removed from the list."_text, ReasonText(outcome));
}

// One message for everything that could not be read: a paragraph for each file, then a single one
// for the folders together. Empty when both lists are.
Utf16 PathsNotReadMessage(const std::vector<PathNotRead>& files,
                         const std::vector<PathNotRead>& folders) {
  Utf16 message;
  // The blank line goes before a paragraph and only when one is there already, so the message
  // neither starts nor ends with one.
  auto paragraph = [&](const Utf16& text) {
    if (!message.empty()) message += u"\n\n"_text;
    message += text;
  };
  for (const PathNotRead& file : files) paragraph(CouldNotOpenMessage(file.path, file.outcome));
  // A single folder gets its reason in a paragraph of its own, as a file does; several share one
  // paragraph, a line for each.
  if (folders.size() == 1) {
    paragraph(FailureMessage(u"The folder \""_text + ShownFolder(folders[0].path) +
                                 u"\" could not be read; what it holds is not in the list."_text,
                             ReasonText(folders[0].outcome)));
  } else if (folders.size() > 1) {
    Utf16 text = Number(folders.size()) +
                 u" folders could not be read; what they hold is not in the list.\n"_text;
    // Each line starts with its own line end; with the one that closes the heading, this leaves a
    // blank line before the first folder. The limit keeps the message from growing with the number
    // of folders.
    for (size_t i = 0; i < folders.size() && i < kUnlistedFoldersNamed; ++i)
      text += u"\n\""_text + ShownFolder(folders[i].path) + u"\": "_text +
              ReasonText(folders[i].outcome);
    // Counts the folders not named: with a limit of 3, 5 folders give "and 2 more."
    if (folders.size() > kUnlistedFoldersNamed)
      text += u"\nand "_text + Number(folders.size() - kUnlistedFoldersNamed) + u" more."_text;
    paragraph(text);
  }
  return message;
}

}  // namespace orvelle
