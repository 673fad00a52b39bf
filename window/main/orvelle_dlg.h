// COrvelleDlg: the main window, the whole user interface of the program.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "window/look/banner.h"
#include "framework/dialog.h"
#include "framework/dialog_layout.h"
#include "framework/file_drop_target.h"
#include "framework/file_dialog.h"
#include "framework/message_map.h"
#include "window/commands/drop_contents.h"
#include "window/commands/entry_checks.h"
#include "window/commands/list_commands.h"
#include "busy_rule.h"
#include "long_work.h"
#include "working_list_keeper.h"
#include "status_bar.h"
#include "track_reading.h"
#include "playlist/m3u_writer.h"
#include "platform/recent_files.h"
#include "playlist/sorted_blocks.h"
#include "playlist/undo_history.h"
#include "window/list/list_reordering.h"
#include "window/list/listed_texts.h"
#include "window/list/playlist_box.h"
#include "window/list/playlist_list_box.h"
#include "window/look/title_bar_icons.h"

class COrvelleDlgAutoProxy;

class COrvelleDlg : public CDialog {
 public:
  COrvelleDlg();

  // The window and the automation objects that stand for it, one link. A proxy attaches when
  // it is made and detaches when it goes; it reaches the window only through the Link that
  // AttachProxy gives it (its m_pWindow), and the window never writes into a proxy. The
  // window counts who is attached: while any proxy is, a confirmed quit only hides the
  // window. DetachProxies lets go of them all at once, when their client has ended: every
  // Link given out so far then reads empty, as all do once the window has gone, and a proxy
  // that goes later finds nothing to detach from.
  using Link = std::weak_ptr<COrvelleDlg>;
  Link AttachProxy(COrvelleDlgAutoProxy* proxy);
  void DetachProxy(COrvelleDlgAutoProxy* proxy);
  void DetachProxies();

  // While long work runs (a walk of dropped folders, ...), commands that change the list are
  // refused (see busy_rule.h): the window says so, and the automation object refuses such calls.
  bool LongWorkRunning() const { return m_longWork.Busy(); }
  bool Refuses(orvelle::PlaylistCommand command) const;
  // The window's long work, for an automation call that waits for the work it started.
  orvelle::LongWork& LongWork() { return m_longWork; }

  // The list the window shows.
  orvelle::PlaylistBox Playlist() const {
    return orvelle::PlaylistBox(m_playlist, m_playlist.KeepsSorted());
  }
  // Whether the list keeps itself sorted (the List menu's "Keep Sorted"; Playlist() tells
  // it). Turned on, it sorts the list once, through the runner (see StartReordering), and
  // keeps itself sorted once it is; turned off, the list stays as it stands. Kept for the next
  // start. `then` hears whether the list was sorted (when it was not, nothing changed) and
  // whether the choice was kept (when it was not, the list's order changed all the same). The
  // failure when the sorting could not start.
  using KeptSorted = std::function<void(const orvelle::Outcome& sorting, const orvelle::Outcome& kept)>;
  orvelle::Outcome SetKeepsSorted(bool sorted, KeptSorted then);
  const CListBox& PlaylistControl() const { return m_playlist; }
  // Who plays an entry (the List menu's "Play in Windows Media Player"), as the user last
  // chose it; the automation object's Play and PlayAll follow it too.
  orvelle::PlayerChoice PlayerChoice() const { return m_playerChoice; }
  // What is known of each entry's track, for the #EXTINF lines of an export: none when the
  // user turned them off in the Export dialog (or, given, when this export goes without).
  orvelle::TrackInfoOf ExportedTracks() const;
  orvelle::TrackInfoOf ExportedTracks(bool withTrackInformation) const;
  // The tags of the listed files, as read so far.
  const orvelle::TrackReading& Tracks() const { return m_tracks; }
  // Full paths the window takes as dropped on it once it shows: those the program was started
  // with. Before DoModal.
  void OpenOnStart(std::vector<std::wstring> paths) { m_pathsToOpen = std::move(paths); }
  // A copy the user started keeps its working list safe (see WorkingListKeeper) and, when a
  // copy before it did not end normally, offers to take that copy's list back at the start;
  // with `restoreWithoutAsking` (how Windows starts it again after an update) it takes it back
  // without a question. Before DoModal.
  void KeepWorkingList(bool restoreWithoutAsking) {
    m_keepWorkingList = true;
    m_restoreWithoutAsking = restoreWithoutAsking;
  }
  // The window takes the paths later copies are started with (handed_paths.h). Before DoModal.
  void TakePathsOfLaterCopies() { m_takesHandedPaths = true; }
  // Ends the window without a question, its long work stopped first: for a copy that OLE
  // started, once its clients are gone.
  void EndNow();

  // The long commands, for the window's handlers and the automation object alike: each starts
  // its work through the long-work runner and gives back the failure when it could not start;
  // its last function hears how it went once it is done on the window's thread (the outcome
  // is a failure when the work failed), and never when it was cancelled.
  //
  // Files and folders read, then their entries put in as one drop; what the drop read (its
  // entries given away) comes with how many entries went in.
  using DropAdded = std::function<void(const orvelle::Outcome& outcome, size_t added,
                                       const orvelle::DropContents& contents)>;
  // In the list's own order they go in from `place` on (the end when it is -1).
  // Named "Add N Files" unless `stepName` says otherwise (a paste).
  orvelle::Outcome StartDrop(const std::vector<std::wstring>& paths, DropAdded added, int place = -1,
                             const std::wstring& stepName = {});
  // A text playlist, or an M3U playlist, read, then its entries put in.
  using Opened = std::function<void(const orvelle::Outcome& outcome)>;
  orvelle::Outcome StartOpen(const std::wstring& path, bool m3u, Opened opened);
  // The entries checked: which name no file; what is to be taken out then, in pieces.
  using Checked = std::function<orvelle::Pieces(const orvelle::Outcome& outcome,
                                                const std::vector<std::wstring>& entries,
                                                const orvelle::EntryCheck& check)>;
  orvelle::Outcome StartCheck(Checked checked);
  // The entries checked and the folder walked, for Find Moved.
  using Searched = std::function<void(const orvelle::Outcome& outcome,
                                      const std::vector<std::wstring>& entries,
                                      const orvelle::MovedSearch& search)>;
  orvelle::Outcome StartMovedSearch(const std::wstring& folder, Searched searched);
  // Entries taken out of the list, a piece at a time when there are many (see ListRemoval):
  // `then` hears whether they all went, and how many did.
  // The step is named `stepName`.
  using Removed = std::function<void(const orvelle::Outcome& outcome, size_t removed)>;
  orvelle::Pieces RemoveInPieces(std::vector<size_t> indexes, Removed then, const std::wstring& stepName);
  // Every entry taken out, through the runner when that takes long.
  orvelle::Outcome StartClear(Removed then);
  // The entries that name the same file as another (see DuplicateIndexes) found off the
  // window's thread, keeping the selected one of its group, then taken out.
  orvelle::Outcome StartDuplicateRemoval(Removed then);
  // The list read, put in its new order off the window's thread, then emptied and filled
  // again in that order a piece at a time (see ListReordering); `then` hears whether it is.
  // The step is named `stepName`; the list keeps itself sorted after it as `sortedAfter` says.
  using Reordered = std::function<void(const orvelle::Outcome& outcome)>;
  orvelle::Outcome StartReordering(orvelle::NewOrder order, Reordered then,
                                   const std::wstring& stepName, bool sortedAfter);

  // The undo history (orvelle_dlg_undo.cpp): every change of the list is one step, which a
  // command begins before it changes the list (BeginStep) and hands over once done (StepDone).
  // Should the list change without a step, the history no longer fits it and is forgotten.
  struct StepStart {
    size_t changes = 0;
    long selected = -1;
    bool sorted = true;
  };
  StepStart BeginStep() const;
  // `sortedAfter`, when given, is whether the list keeps itself sorted once its command is
  // done (Keep Sorted sets it after the list is sorted).
  void StepDone(const StepStart& start, orvelle::ListStep step, std::optional<bool> sortedAfter = {});
  // Whether Undo (or Redo, with `redo`) has a step to take, and its name.
  bool CanUndo(bool redo);
  std::wstring NextStepName(bool redo) const;
  // Takes the list back through its newest step (forward through the last undone one, with
  // `redo`): at once when it changed few entries, otherwise through the runner, the whole list
  // read and filled again a piece at a time. `then` hears whether it was. The failure when it
  // could not start; only when CanUndo.
  using Undone = std::function<void(const orvelle::Outcome& outcome)>;
  orvelle::Outcome StartUndo(bool redo, Undone then);
  // The changes of one entry, each a step, for the window's commands and the automation object
  // alike: added at its sorted place or the end (Insert: at the index, in the list's own
  // order), removed, moved. The new entry's index, or -1 when the list had no room.
  int AddEntry(const std::wstring& entry);
  int InsertEntry(int index, const std::wstring& entry);
  void RemoveEntry(int index, const std::wstring& stepName);
  bool MoveEntry(int from, int to, const std::wstring& stepName);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  // The window itself.
  void OnSysCommand(UINT command, LPARAM extra);
  void OnPaint();
  HCURSOR OnQueryDragIcon();
  void OnAbout();
  // Resizing: SetUpResizing (from OnInitDialog) takes the template's layout as the smallest
  // and puts the frame where it last was; the controls follow the frame from then on, and
  // its place is kept for the next start when the window goes.
  void SetUpResizing();
  void OnGetMinMaxInfo(MINMAXINFO* limits);
  void OnSize(UINT type, int width, int height);
  LRESULT OnMaximiseAgain(WPARAM, LPARAM);
  void OnDestroy();
  // Drawing for the window's DPI: the banner, and everything again on another monitor's.
  void OnDrawBanner(const DRAWITEMSTRUCT& item);
  void OnDpiChanged(UINT dpi, const RECT& suggested);
  // Quitting.
  void OnClose();
  bool QuitAllowed();
  // The playlist commands.
  void OnBrowseMp3();
  // What Browse does with the files chosen: one is added as ever, several in one go.
  void AddBrowsed(std::vector<std::wstring> paths);
  void OnDeleteSelected();
  void OnClearList();
  void OnPlaySelected();
  void OnOpenList();
  void OnSaveList();
  void OnImportM3u();
  void OnExportM3u();
  // Plays the double-clicked entry, as "Play selected MP3" does: the click selected it.
  void OnDblclkPlaylist();
  // The List menu.
  void OnRemoveMissing();
  // Once the entries are checked: the question, and the missing ones removed on Yes.
  orvelle::Pieces RemoveMissingChecked(const orvelle::Outcome& checked,
                                       const std::vector<std::wstring>& entries,
                                       const orvelle::EntryCheck& check);
  void OnRemoveDuplicates();
  // What a removal that failed says: nothing was removed, and why.
  static void ReportRemovalFailure(const orvelle::Outcome& outcome, size_t removed);
  void OnFindMoved();
  // Once the entries are checked and the folder walked: the found ones in their places, and
  // what it did.
  void ReplaceMovedFound(const orvelle::Outcome& searched, const std::wstring& folder,
                         const std::vector<std::wstring>& entries,
                         const orvelle::MovedSearch& search);
  void OnPlayAll();
  // The list's order (orvelle_dlg_list_order.cpp): the kept choice taken at the start, the
  // List menu's check and greyed items shown as the list stands.
  void TakeKeptOrder();
  void ShowListMenuState();
  LRESULT OnInitMenuPopup(WPARAM, LPARAM);
  void OnKeepSorted();
  // The choice of player (orvelle_dlg_player_choice.cpp): taken at the start, shown in the List
  // menu (greyed where Windows Media Player is not there, which then cannot play), turned by
  // the user and kept for the next start.
  void TakeKeptPlayerChoice();
  void ShowPlayerChoice(HMENU menu);
  void OnPlayInMediaPlayer();
  // The selected entry moved by one, up (-1) or down (1), in the list's own order.
  void MoveSelectedBy(int step);
  void OnMoveUp();
  void OnMoveDown();
  // An entry the user dragged in the list to another place.
  void OnEntryDropped();
  // Sort and Shuffle: the list in its own order, of more than one entry, in a new order.
  void Reorder(orvelle::NewOrder order);
  static void ReportReorderingFailure(const orvelle::Outcome& outcome);
  void OnSort();
  void OnShuffle();
  // The Edit menu (orvelle_dlg_edit_menu.cpp): its items greyed when they cannot be given;
  // the selected entry put on the clipboard (false when none is, or it would not take it).
  void ShowEditMenuState();
  bool CopySelected();
  void OnCut();
  void OnCopy();
  void OnPaste();
  void OnUndo();
  void OnRedo();
  // The Undo and Redo items named for the steps they would take.
  void ShowUndoMenuState();
  void UndoCommand(bool redo);
  // After an undo or redo: the list's selection and order as the step left them, and the step
  // the other way on the other side of the history.
  void FinishUndo(bool redo, orvelle::ListStep reversed);
  // An undo through the runner that was cancelled gives its step back to the history.
  void PutBackCancelledUndo();
  // The newest step's selection is the list's: for a command that selects once its step is done.
  void StepSelectionIsNow();
  // Forgets the history when the list changed without a step (not while long work changes it).
  void ForgetHistoryIfChanged();
  // The File menu's recent files (orvelle_dlg_recent_files.cpp): shown as kept, the file
  // a command just used put first, and one chosen opened as its command would; true when
  // the command was one of them.
  void ShowRecentFiles();
  void RememberRecentFile(const std::wstring& path);
  bool TookRecentFileCommand(WPARAM wParam);
  // Files and folders dropped on the window, and those the program was started with.
  void OnDropFiles(HDROP drop);
  // Where a drop's entries go: in the list's own order, before the entry it fell on the upper
  // half of (after it, on its lower half); -1, at the end or their sorted places, otherwise.
  int DropPlace(HDROP drop) const;
  LRESULT OnOpenStartPaths(WPARAM, LPARAM);
  // The working list (see KeepWorkingList): the list a copy left, offered once the window
  // shows, then the paths the program was started with; "Reopen Last Playlist"; Windows
  // signing out or shutting down.
  LRESULT OnOfferRestore(WPARAM, LPARAM);
  void OpenStartPaths();
  void OnReopenLastList();
  void ShowFileMenuState();
  LRESULT OnQueryEndSession(WPARAM, LPARAM);
  LRESULT OnEndSession(WPARAM, LPARAM);
  LRESULT OnWorkingListWritten(WPARAM, LPARAM);
  // A kept list's file read and its entries put in the list's order off the window's thread;
  // `done` hands back the pieces that put them in (see FillInPieces).
  struct KeptRead {
    orvelle::Outcome outcome;
    size_t count = 0;
    orvelle::SortedBlocks sorted;
    long selected = -1;
    std::wstring selectedText;
  };
  orvelle::Outcome StartKeptListRead(const std::wstring& path,
                                     std::function<orvelle::Pieces(const orvelle::Outcome&, KeptRead&)> done);
  // The kept list's entries put in a piece at a time; its selected entry selected again when
  // they went into an empty list. `then` hears whether they all went in.
  orvelle::Pieces FillKept(KeptRead read, bool wasEmpty, Opened then, const std::wstring& stepName);
  void SelectKept(const KeptRead& read);
  // Files dragged from Explorer over the list, through OLE (see FileDropTarget): in the list's
  // own order a line shows where they would go, and they go in there.
  void TakeFileDragsOnTheList();
  LRESULT OnFilesDroppedOnTheList(WPARAM, LPARAM);
  LRESULT OnCopyData(WPARAM, LPARAM data);
  // In the list's own order they go in from `place` on (the end when it is -1).
  void AddDropped(const std::vector<std::wstring>& paths, int place = -1,
                  const std::wstring& stepName = {});
  // Opens or imports the file a file command chose, saying what went wrong.
  void OpenChosen(const std::wstring& path, bool m3u);
  // The entries, in the list's order, put into the list a piece at a time; `then` hears
  // whether they all went in (when they did not, the list is as it was).
  // The step is named `stepName`.
  orvelle::Pieces FillInPieces(orvelle::SortedBlocks sorted, Opened then, const std::wstring& stepName,
                               int place = -1);
  // Every entry read into `entries` a piece at a time (for Sort, Shuffle and a long undo).
  orvelle::Pieces ReadBlocksInPieces(std::shared_ptr<orvelle::EntryBlocks> entries);
  // Every entry read into `listed` a piece at a time, for long work that needs them.
  orvelle::Pieces ReadInPieces(std::shared_ptr<orvelle::ListedTexts> listed);
  // The outcome of long work that read the list at `changesAtStart` (see
  // PlaylistBox::Changes), or a failure when the list has changed since.
  orvelle::Outcome Unchanged(const orvelle::Outcome& outcome, size_t changesAtStart) const;
  // The window's side of its long work: the worker's messages, and the commands that wait
  // meanwhile (true when this message waits, or was refused with a word why); once the work
  // is done, the commands that waited run.
  LRESULT OnLongWorkProgress(WPARAM, LPARAM);
  LRESULT OnLongWorkEnded(WPARAM, LPARAM);
  LRESULT OnLongWorkPiece(WPARAM, LPARAM);
  LRESULT OnLongWorkIdle(WPARAM, LPARAM);
  bool WaitedWhileBusy(UINT message, WPARAM wParam, LPARAM lParam);
  // The tracks' tags read in the background, and the status bar (orvelle_dlg_tracks.cpp).
  void StartTrackReading();
  void ShowTrackTimes();
  // The Export dialog's "Track information (#EXTINF)" box, checked as the user last left it,
  // and the user's choice kept once the dialog is done.
  static void OfferTrackInformation(CFileDialog& dialog);
  static void KeepTrackInformationChoice(const CFileDialog& dialog);
  LRESULT OnTracksRead(WPARAM, LPARAM);
  LRESULT OnTrackReadingEnded(WPARAM, LPARAM);

 private:
  CPlaylistListBox m_playlist;
  orvelle::PlayerChoice m_playerChoice = orvelle::PlayerChoice::kMediaPlayer;
  orvelle::WorkingListKeeper m_workingList;
  bool m_keepWorkingList = false;
  bool m_restoreWithoutAsking = false;
  afx::FileDropTarget m_listDropTarget;
  // Posted to itself once the window shows, for the paths it was started with or handed.
  static constexpr UINT kOpenStartPaths = WM_APP + 1;
  // Posts kOpenStartPaths again once its timer comes: for paths that had to wait.
  static void CALLBACK LookAgainAtPaths(HWND window, UINT message, UINT_PTR timer, DWORD time);
  static constexpr UINT kOfferRestore = WM_APP + 2;
  std::vector<std::wstring> m_pathsToOpen;
  bool m_takesHandedPaths = false;
  // The recent files as the File menu shows them, the most recent first.
  std::vector<std::wstring> m_recentFiles;
  // Windows' recent documents, told of the recent files off the window's thread.
  orvelle::RecentDocuments m_recentDocuments;
  // The latest proxy to attach, or null once it has detached; owned by its clients.
  COrvelleDlgAutoProxy* m_pProxy = nullptr;
  HICON m_hAppIcon;  // shared by the system: LoadIcon's icons are never destroyed
  // The one piece of long work that may run; stopped before the window ends.
  orvelle::LongWork m_longWork;
  // The commands given while work that has the list alone ran, before its progress window
  // showed: the WM_COMMANDs' parameters, in the order they came.
  std::vector<std::pair<WPARAM, LPARAM>> m_commandsWaiting;

  // The title bar's and the task-bar button's icons, and the banner, at the window's DPI.
  orvelle::TitleBarIcons m_titleBarIcons;
  orvelle::Banner m_banner;
  // Owns nothing: what the attached proxies' Links observe. Replaced to let go of them all.
  std::shared_ptr<COrvelleDlg> m_link;
  int m_attachedProxies = 0;
  // Where the controls go as the frame's size or DPI changes; Recapture it when the controls
  // were laid out anew from the template.
  DialogLayout m_layout;
  // Posted to itself to maximise the window again (see OnSize).
  static constexpr UINT kMaximiseAgain = WM_APP + 60;
  // Shown maximised at the start, until the first system command or restore.
  bool m_reMaximise = false;

  // The steps the list can be undone and redone through, and the list's change count (see
  // PlaylistBox::Changes) they fit; an undo through the runner holds its step until it is done.
  orvelle::UndoHistory m_history;
  size_t m_historyChanges = 0;
  struct UndoUnderWay {
    std::shared_ptr<const orvelle::ListStep> step;
    bool redo = false;
  };
  std::optional<UndoUnderWay> m_undoUnderWay;

  // The tags of the listed files, and the status bar that shows them; stopped before the
  // window ends.
  orvelle::TrackReading m_tracks;
  orvelle::StatusBar m_statusBar;

  static const MessageMap<COrvelleDlg> messageMap;
};
