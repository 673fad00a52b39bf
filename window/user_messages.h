// Every sentence the playlist commands say to the user, the reasons for a failure among them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drop_contents.h"
#include "platform/folder_walk.h"
#include "playlist/outcome.h"

namespace orvelle {

// Asked before the list is emptied, and before the window ends.
inline constexpr wchar_t kClearListQuestion[] = L"Are you sure you want to clear the MP3 list?";
inline constexpr wchar_t kQuitQuestion[] = L"Are you sure you want to quit?";
// A command that would change the list while long work runs.
inline constexpr wchar_t kBusyMessage[] =
    L"Orvelle is still busy: its progress window shows how far it has come. Wait until it is "
    L"done, or press Cancel in it, and then try again.";
// What the progress window says while a drop's folders are read.
inline constexpr wchar_t kAddingMusicCaption[] = L"Adding music";
inline constexpr wchar_t kAudioFilesFound[] = L"Audio files found: ";

// The two kinds "Export M3U..." offers, the relative one first; the full one's filter index.
inline constexpr wchar_t kExportFilter[] =
    L"M3U8 playlist, paths relative to it (*.m3u8)|*.m3u8|"
    L"M3U8 playlist, full paths (*.m3u8)|*.m3u8|";
inline constexpr unsigned long kExportFullPaths = 2;

// Why an operation failed, in the program's words; for a failed call, the system's own, or
// its error code when the system has no words for it.
std::wstring ReasonText(const Outcome& outcome);

// What did not happen, an empty line and the reason, for the message box of a failed command.
// A path is shown whole, whatever its script.
std::wstring CouldNotOpenMessage(const std::wstring& path, const Outcome& outcome);
std::wstring NotSavedMessage(const std::wstring& path, const Outcome& outcome);
// For a file or folder dialog that could not be shown, or whose choice could not be read.
std::wstring DialogNotOpenedMessage(const Outcome& outcome);
// For files chosen or dropped all at once that could not be added.
std::wstring NotAddedMessage(const Outcome& outcome);
// When the call that starts it failed, the reason names the program at programPath; when there
// was none to start, the reason says so.
std::wstring PlayerNotStartedMessage(std::wstring_view programPath, const Outcome& outcome);

// What "Remove Missing Files" asks, or says when it has nothing to ask: `missing` of `count`
// entries name no file, and `unchecked` could not be checked (the first of them named with
// its reason), which stay.
std::wstring RemoveMissingQuestion(size_t missing, size_t count, size_t unchecked,
                                   const std::wstring& firstUnchecked, const Outcome& why);
// What stays because it could not be checked: empty when nothing did, otherwise two line ends
// and its words.
std::wstring UncheckedNote(size_t unchecked, const std::wstring& firstUnchecked,
                           const Outcome& why);
// When "Find Moved Files..." could not change the list.
std::wstring NothingReplacedMessage(const Outcome& outcome);
std::wstring NoneMissingMessage(size_t unchecked, const std::wstring& firstUnchecked,
                                const Outcome& why);
// What the progress window says while the entries are checked.
inline constexpr wchar_t kCheckingCaption[] = L"Checking the list";
inline constexpr wchar_t kEntriesChecked[] = L"Entries checked: ";

// What "Find Moved Files..." says once done: how many of the `missing` entries it found
// under the folder, how many had several candidates there, how many are still missing; and
// what it could not check or read.
std::wstring MovedFilesMessage(const std::wstring& folder, size_t missing, size_t found,
                               size_t several);
inline constexpr wchar_t kFindMovedTitle[] = L"Find the moved files under this folder";
inline constexpr wchar_t kFindingCaption[] = L"Finding moved files";
inline constexpr wchar_t kFilesLookedAt[] = L"Entries and files looked at: ";

// What "Remove Duplicates" did.
inline constexpr wchar_t kNoDuplicatesMessage[] = L"The list holds no duplicate entries.";
std::wstring DuplicatesRemovedMessage(size_t removed);
// When a List command could not change the list.
std::wstring NothingRemovedMessage(const Outcome& outcome);
// When "Play All" could not write the list for the player into the folder.
std::wstring NotPlayedMessage(const std::wstring& folder, const Outcome& outcome);

// How many of the folders a drop could not read its message names, with their reasons.
inline constexpr size_t kUnlistedFoldersNamed = 5;
// Of a folder's path longer than these two and one, the message shows so many characters from
// its beginning and from its end, with an ellipsis between them.
inline constexpr size_t kShownFolderHead = 50;
inline constexpr size_t kShownFolderTail = 60;
// What a drop could not read, in one message however much it was: each playlist file as
// "Open mp3.txt" and "Import *.m3u file" say it, then how many folders could not be read and
// the first kUnlistedFoldersNamed of them, each with its reason. Empty when it read all.
std::wstring DropNotReadMessage(const std::vector<UnreadableFile>& files,
                                const std::vector<UnlistedFolder>& folders);

}  // namespace orvelle
