// Every sentence the playlist commands say to the user, the reasons for a failure among them:
// the fixed ones, and those that need the system or the window's types.
#pragma once

#include <string>
#include <vector>

#include "window/commands/drop_contents.h"
#include "window/commands/list_commands.h"
#include "platform/folder_walk.h"
#include "playlist/outcome.h"
#include "playlist/sentences.h"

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
// What it says while a playlist file is read and its entries ordered.
inline constexpr wchar_t kOpeningCaption[] = L"Opening the playlist";
inline constexpr wchar_t kEntriesRead[] = L"Entries read: ";
// What it says while what long work read goes into the list, a piece at a time.
inline constexpr wchar_t kEntriesPutIn[] = L"Entries put into the list: ";
// What it says while the list is read and put in a new order (Sort, Shuffle, Keep Sorted).
inline constexpr wchar_t kReorderingCaption[] = L"Putting the list in order";
// What it says while many entries go out of the list, a piece at a time.
inline constexpr wchar_t kRemovingCaption[] = L"Removing entries";
inline constexpr wchar_t kEntriesTakenOut[] = L"Entries taken out of the list: ";
// What it says while the entries are compared, for those that name one file.
inline constexpr wchar_t kComparingCaption[] = L"Looking for duplicates";
inline constexpr wchar_t kEntriesToCompare[] = L"Entries to compare: ";

// The two kinds "Export M3U..." offers, the relative one first; the full one's filter index.
inline constexpr wchar_t kExportFilter[] =
    L"M3U8 playlist, paths relative to it (*.m3u8)|*.m3u8|"
    L"M3U8 playlist, full paths (*.m3u8)|*.m3u8|";
inline constexpr unsigned long kExportFullPaths = 2;

// What the progress window says while the entries are checked.
inline constexpr wchar_t kCheckingCaption[] = L"Checking the list";
inline constexpr wchar_t kEntriesChecked[] = L"Entries checked: ";

// The folder dialog and the progress window of "Find Moved Files...".
inline constexpr wchar_t kFindMovedTitle[] = L"Find the moved files under this folder";
inline constexpr wchar_t kFindingCaption[] = L"Finding moved files";
inline constexpr wchar_t kFilesLookedAt[] = L"Entries and files looked at: ";

// What "Keep Sorted" and "Play in Windows Media Player" say when the registry would not keep
// the choice, before the reason.
inline constexpr wchar_t kChoiceNotKeptMessage[] =
    L"Orvelle could not keep this choice for its next start.\n\n";

// What Sort, Shuffle and "Keep Sorted" say when the list could not be put in its new order,
// before the reason.
inline constexpr wchar_t kOrderNotChangedMessage[] = L"The list's order was not changed.\n\n";

// What "Remove Duplicates" says when it found none.
inline constexpr wchar_t kNoDuplicatesMessage[] = L"The list holds no duplicate entries.";

// What Copy and Cut say when the clipboard would not take the entry, and Paste when it could
// not be read, before the reason.
inline constexpr wchar_t kNotCopiedMessage[] =
    L"The entry was not copied to the clipboard, and the list stays as it was.\n\n";
inline constexpr wchar_t kNotPastedMessage[] =
    L"Nothing was pasted: the clipboard could not be read.\n\n";

// What the window says, once, when the list cannot be kept safe in the folder of the working
// lists (see WorkingListKeeper): the reason follows.
std::wstring NotKeptSafeMessage(const std::wstring& folder);

// What the Edit menu's Undo and Redo name each step by, after "Undo " or "Redo ".
inline constexpr wchar_t kClearStep[] = L"Clear MP3 List";
inline constexpr wchar_t kDeleteStep[] = L"Delete MP3";
inline constexpr wchar_t kCutStep[] = L"Cut";
inline constexpr wchar_t kPasteStep[] = L"Paste";
inline constexpr wchar_t kOpenStep[] = L"Open mp3.txt";
inline constexpr wchar_t kImportStep[] = L"Import *.m3u file";
inline constexpr wchar_t kReopenStep[] = L"Reopen Last Playlist";
inline constexpr wchar_t kRestoreStep[] = L"Restore Playlist";
inline constexpr wchar_t kRemoveMissingStep[] = L"Remove Missing Files";
inline constexpr wchar_t kRemoveDuplicatesStep[] = L"Remove Duplicates";
inline constexpr wchar_t kFindMovedStep[] = L"Find Moved Files";
inline constexpr wchar_t kMoveUpStep[] = L"Move Up";
inline constexpr wchar_t kMoveDownStep[] = L"Move Down";
inline constexpr wchar_t kMoveStep[] = L"Move Entry";
inline constexpr wchar_t kSortStep[] = L"Sort";
inline constexpr wchar_t kShuffleStep[] = L"Shuffle";
inline constexpr wchar_t kKeepSortedStep[] = L"Keep Sorted";
// "Add File", "Add 12 Files": entries added by Browse, a drop or a script.
std::wstring AddedStepName(size_t count);
// What the progress window says while a long undo or redo reads the list and fills it again.
inline constexpr wchar_t kUndoingCaption[] = L"Undoing";
inline constexpr wchar_t kRedoingCaption[] = L"Redoing";
// What the automation object's Undo and Redo say when there is no step to take.
inline constexpr wchar_t kNothingToUndoMessage[] = L"There is nothing to undo.";
inline constexpr wchar_t kNothingToRedoMessage[] = L"There is nothing to redo.";
// What an undo or redo that failed says, before the reason.
inline constexpr wchar_t kNotUndoneMessage[] = L"Orvelle could not take this step.\n\n";

// The sentences built of counts, paths and reasons alone (ReasonText, CouldNotOpenMessage,
// RemoveMissingQuestion, ...) come from playlist/sentences.h; here are those that need the
// system or the window's own types.

// What went wrong when "Play All" did not start the player: its playlist could not be
// written, or the player could not be started.
std::wstring PlayAllFailedMessage(const PlayAllStart& start);

// What a drop could not read, in one message however much it was: PathsNotReadMessage
// (playlist/sentences.h) of the drop's files and folders.
std::wstring DropNotReadMessage(const std::vector<UnreadableFile>& files,
                                const std::vector<UnlistedFolder>& folders);

}  // namespace orvelle
