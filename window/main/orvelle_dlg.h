// COrvelleDlg: the main window, the whole user interface of the program.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "window/look/banner.h"
#include "framework/dialog.h"
#include "framework/dialog_layout.h"
#include "framework/message_map.h"
#include "window/commands/drop_contents.h"
#include "window/commands/entry_checks.h"
#include "window/commands/list_commands.h"
#include "long_work.h"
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
  // refused: the window says so, and the automation object refuses such calls.
  bool LongWorkRunning() const { return m_longWork.Busy(); }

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
  void RemoveMissingChecked(const orvelle::Outcome& checked,
                            const std::vector<std::wstring>& entries,
                            const orvelle::EntryCheck& check);
  void OnRemoveDuplicates();
  void OnFindMoved();
  // Once the entries are checked and the folder walked: the found ones in their places, and
  // what it did.
  void ReplaceMovedFound(const orvelle::Outcome& searched, const std::wstring& folder,
                         const std::vector<std::wstring>& entries,
                         const orvelle::MovedSearch& search);
  void OnPlayAll();
  // Files and folders dropped on the window, and those the program was started with.
  void OnDropFiles(HDROP drop);
  LRESULT OnOpenStartPaths(WPARAM, LPARAM);
  void AddDropped(const std::vector<std::wstring>& paths);
  // Once the drop's paths are read: the entries in one go, then what could not be read.
  void AddDropContents(const orvelle::Outcome& read, orvelle::DropContents& contents);
  // The window's side of its long work: the worker's messages, and the commands it refuses
  // meanwhile (true when it refused this message, and said so).
  LRESULT OnLongWorkProgress(WPARAM, LPARAM);
  LRESULT OnLongWorkEnded(WPARAM, LPARAM);
  bool RefusedWhileBusy(UINT message, WPARAM wParam);

 public:
  CPlaylistListBox m_playlist;
  // Full paths the window takes as dropped on it once it shows: those the program was started
  // with. Set before DoModal.
  std::vector<std::wstring> m_pathsToOpen;
  // The latest proxy to attach, or null once it has detached; owned by its clients.
  COrvelleDlgAutoProxy* m_pProxy = nullptr;
  HICON m_hAppIcon;  // shared by the system: LoadIcon's icons are never destroyed
  // The one piece of long work that may run; stopped before the window ends.
  orvelle::LongWork m_longWork;

 private:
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

  static const MessageMap<COrvelleDlg> messageMap;
};
