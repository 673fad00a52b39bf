// The sentences the playlist commands say that need nothing of the system: what did not happen
// and why, made of counts, paths and the reasons a failure already carries in words. The window
// (window/main/user_messages.h) shows them and adds those that do need the system.
#pragma once

#include <cstddef>
#include <vector>

#include "outcome.h"
#include "utf16.h"

namespace orvelle {

// Why an operation failed, in the program's words; for a failed call, the system's own, or
// its error code when the system has no words for it.
Utf16 ReasonText(const Outcome& outcome);

// What did not happen, an empty line and the reason, for the message box of a failed command.
// A path is shown whole, whatever its script.
Utf16 CouldNotOpenMessage(const Utf16& path, const Outcome& outcome);
Utf16 NotSavedMessage(const Utf16& path, const Outcome& outcome);
// For a recent file of the File menu that is no longer where it was.
Utf16 RecentFileGoneMessage(const Utf16& path);
// For a file or folder dialog that could not be shown, or whose choice could not be read.
Utf16 DialogNotOpenedMessage(const Outcome& outcome);
// For files chosen or dropped all at once that could not be added.
Utf16 NotAddedMessage(const Outcome& outcome);
// When the call that starts it failed, the reason names the program at programPath; when there
// was none to start, the reason says so.
Utf16 PlayerNotStartedMessage(Utf16View programPath, const Outcome& outcome);
// When "Play All" could not write its playlist for the player in `folder`.
Utf16 PlayAllNotWrittenMessage(const Utf16& folder, const Outcome& outcome);

// What "Remove Missing Files" asks, or says when it has nothing to ask: `missing` of `count`
// entries name no file, and `unchecked` could not be checked (the first of them named with
// its reason), which stay.
Utf16 RemoveMissingQuestion(size_t missing, size_t count, size_t unchecked,
                            const Utf16& firstUnchecked, const Outcome& why);
// What stays because it could not be checked: empty when nothing did, otherwise two line ends
// and its words.
Utf16 UncheckedNote(size_t unchecked, const Utf16& firstUnchecked, const Outcome& why);
// When "Find Moved Files..." could not change the list.
Utf16 NothingReplacedMessage(const Outcome& outcome);
Utf16 NoneMissingMessage(size_t unchecked, const Utf16& firstUnchecked, const Outcome& why);

// What "Find Moved Files..." says once done: how many of the `missing` entries it found
// under the folder, how many had several candidates there, how many are still missing.
Utf16 MovedFilesMessage(const Utf16& folder, size_t missing, size_t found, size_t several);

// What a start asks when the copy before it did not end normally and left its list.
Utf16 RestoreQuestion(size_t entries);

// What "Remove Duplicates" did.
Utf16 DuplicatesRemovedMessage(size_t removed);
// When a List command could not change the list.
Utf16 NothingRemovedMessage(const Outcome& outcome);

// A file or folder a drop could not read, and why.
struct PathNotRead {
  Utf16 path;
  Outcome outcome;
};
// How many of the folders a drop could not read its message names, with their reasons.
inline constexpr size_t kUnlistedFoldersNamed = 5;
// Of a folder's path longer than these two and one, the message shows so many characters from
// its beginning and from its end, with an ellipsis between them.
inline constexpr size_t kShownFolderHead = 50;
inline constexpr size_t kShownFolderTail = 60;
// What a drop could not read, in one message however much it was: each playlist file as
// "Open mp3.txt" and "Import *.m3u file" say it, then how many folders could not be read and
// the first kUnlistedFoldersNamed of them, each with its reason. Empty when it read all.
Utf16 PathsNotReadMessage(const std::vector<PathNotRead>& files,
                         const std::vector<PathNotRead>& folders);

}  // namespace orvelle
