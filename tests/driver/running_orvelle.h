// The real Orvelle.exe started for one test in a folder of its own, and the user's actions on
// its window that the tests of its commands repeat: giving a command, choosing a file in the
// dialog it opens, answering its question.
#pragma once

#include <windows.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "res/resource.h"
#include "tests/driver/driver.h"
#include "tests/support/platform_reason.h"
#include "tests/support/playlist_bytes.h"
#include "tests/support/test_files.h"

namespace orvelle::e2e {

using Entries = std::vector<std::string>;

// A command as the user gives it: a button of the main window or an item of its menu.
struct Command {
  const char* name;
  int id;
  bool isButton;
  bool saves = false;  // its dialog asks before it replaces a file
};
inline constexpr Command kBrowse{"Browse for MP3", IDC_BROWSE_MP3, true};
inline constexpr Command kDelete{"Delete Selected MP3s", IDC_DELETE_SELECTED, true};
inline constexpr Command kClear{"Clear MP3 List", IDC_CLEAR_LIST, true};
inline constexpr Command kPlay{"Play selected MP3", IDC_PLAY_SELECTED, true};
inline constexpr Command kOpen{"Open mp3.txt", ID_FILE_OPEN_LIST, false};
inline constexpr Command kSave{"Save mp3.txt", ID_FILE_SAVE_LIST, false, true};
inline constexpr Command kImport{"Import *.m3u file", ID_FILE_IMPORT_M3U, false};
inline constexpr Command kExport{"Export M3U...", ID_FILE_EXPORT_M3U, false, true};
inline constexpr Command kRemoveMissing{"Remove Missing Files", ID_LIST_REMOVE_MISSING, false};
inline constexpr Command kRemoveDuplicates{"Remove Duplicates", ID_LIST_REMOVE_DUPLICATES, false};
inline constexpr Command kFindMoved{"Find Moved Files...", ID_LIST_FIND_MOVED, false};
inline constexpr Command kPlayAll{"Play All", ID_LIST_PLAY_ALL, false};
inline constexpr Command kKeepSorted{"Keep Sorted", ID_LIST_KEEP_SORTED, false};
inline constexpr Command kPlayInMediaPlayer{"Play in Windows Media Player", ID_LIST_PLAY_IN_WMP, false};
inline constexpr Command kMoveUp{"Move Up", ID_LIST_MOVE_UP, false};
inline constexpr Command kMoveDown{"Move Down", ID_LIST_MOVE_DOWN, false};
inline constexpr Command kSort{"Sort", ID_LIST_SORT, false};
inline constexpr Command kShuffle{"Shuffle", ID_LIST_SHUFFLE, false};
inline constexpr Command kReopenLast{"Reopen Last Playlist", ID_FILE_REOPEN_LAST, false};
inline constexpr Command kQuitCommand{"Quit", ID_FILE_QUIT, false};
inline constexpr Command kCut{"Cut", ID_EDIT_CUT, false};
inline constexpr Command kCopy{"Copy", ID_EDIT_COPY, false};
inline constexpr Command kPaste{"Paste", ID_EDIT_PASTE, false};
std::ostream& operator<<(std::ostream& out, const Command& command);

// A name for a parameterized test case made of text: letters and digits only, each word
// capitalised ("Open mp3.txt" gives "OpenMp3Txt").
std::string TestName(const std::string& text);
// Names each case after what its parameter prints (its operator<<).
struct NamedAfterParameter {
  template <class Info>
  std::string operator()(const Info& info) const {
    std::ostringstream text;
    text << info.param;
    return TestName(text.str());
  }
};

using test::PlatformReason;
using test::TextPlaylistBytes;

// Types the full path into the command's file dialog and presses OK; a save onto a file that
// is there is asked about and answered Yes, as a user who meant that file answers.
void NameFile(const Program& program, const FileDialogWindow& dialog, const Command& command,
              const std::string& path);

// Which of the system's message box icons a box shows: "question", "exclamation", "error",
// "information", or "none" when it shows none of them.
std::string IconOf(const MessageBoxWindow& box);

// What a message box shows, compared in one go.
struct MessageBoxLook {
  std::string caption;
  std::string text;
  std::string icon;
  std::vector<int> buttons;
  int defaultButton = 0;
  HWND owner = nullptr;
  bool operator==(const MessageBoxLook& other) const;
};
std::ostream& operator<<(std::ostream& out, const MessageBoxLook& look);
MessageBoxLook LookOf(const MessageBoxWindow& box);
// How the program's yes/no questions and its warnings look: its title as the caption.
MessageBoxLook Question(const std::string& text, HWND owner);
MessageBoxLook Warning(const std::string& text, HWND owner);

// What the main window's list shows, to compare before and after an action.
struct ListState {
  Entries entries;
  int selection = LB_ERR;
  bool operator==(const ListState& other) const;
};
std::ostream& operator<<(std::ostream& out, const ListState& state);

// Orvelle.exe started in a temporary folder of its own, and ended by force if a test leaves
// it running. The folder goes after the program.
class RunningOrvelle {
 public:
  RunningOrvelle();
  // Started with these arguments after its path on the command line (UTF-8; paths quoted as
  // the caller wants them), in its folder.
  explicit RunningOrvelle(const std::string& arguments);
  // Started as a user starts it again: with the settings an earlier copy kept.
  struct KeptSettings {};
  explicit RunningOrvelle(KeptSettings);
  // Each copy keeps its working lists (%LOCALAPPDATA%\Orvelle) in a folder of its own test
  // folder, so that no other test's copy meets them; copies started with the same UserFiles
  // share one, as one user's copies do, from one start to the next. The folder goes with
  // the object.
  class UserFiles {
   public:
    UserFiles();
    // In a folder the caller made and removes (UTF-8): one on a disk of the test's choice.
    explicit UserFiles(const std::string& folder);
    // The folder the copies take as %LOCALAPPDATA%, and its Orvelle folder, in UTF-8.
    const std::string& Path() const { return path_; }
    std::string OrvelleFolder() const { return path_ + "\\Orvelle"; }

   private:
    std::optional<test::TemporaryFolder> folder_;
    std::string path_;
  };
  explicit RunningOrvelle(const UserFiles& files, const std::string& arguments = "");
  // What a program started beside this copy takes as its user's files, as another copy of the
  // same user does (a second start with paths hands them to this copy's window).
  std::vector<Program::Variable> SameUser() const { return {{"LOCALAPPDATA", userFilesPath_}}; }

  // The test's folder, and the file of that name in it, in UTF-8.
  const std::string& FolderPath() const { return folderPath_; }
  std::string File(const std::string& name) const { return folderPath_ + "\\" + name; }
  Program& Process() { return program_; }
  const Program& Process() const { return program_; }
  HWND Window() const { return window_; }
  HWND List() const { return list_; }

  Entries ListEntries() const { return e2e::ListEntries(list_); }
  int Selection() const { return ListSelection(list_); }
  ListState Shown() const { return {ListEntries(), Selection()}; }
  // The list once it shows `expected`, or as it shows when the wait runs out: the program
  // may still be at work when the dialog that started it has gone.
  Entries ListOnceItShows(const Entries& expected) const;
  // Clicks the entry and waits until it is selected.
  void Select(int index) const;

  void Give(const Command& command) const;
  // Gives the command and waits for the file dialog it opens.
  FileDialogWindow DialogOf(const Command& command) const;
  // Gives the command, types the name into its file dialog and presses OK (see NameFile).
  void ChooseFile(const Command& command, const std::string& name) const;
  // Gives the command and waits for the message box it shows.
  MessageBoxWindow AskedBy(const Command& command) const;
  MessageBoxWindow WaitForMessageBox() const { return e2e::WaitForMessageBox(program_); }

  // Opens a text playlist file holding the entries, written into the folder for this, and
  // waits until the list shows them.
  void Load(const Entries& entries) const;

 private:
  // Each copy starts at the template's place and with its list kept sorted, whatever an
  // earlier test's copy kept, unless it is started with the settings kept.
  NoKeptSettings noKeptSettings_;
  test::TemporaryFolder folder_;
  std::string folderPath_;
  UserFiles ownUserFiles_;
  std::string userFilesPath_;
  Program program_;
  HWND window_;
  HWND list_;
};

}  // namespace orvelle::e2e
