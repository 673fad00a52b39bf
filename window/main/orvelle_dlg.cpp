/*
 * Routes the main window's messages, prepares the window before it shows, and keeps the link
 * through which automation proxies reach it. A message first passes the busy check, then the
 * recent-files check, and only then the message map, which picks the handler. Set-up runs in two
 * stages: the constructor loads what needs no window handle, and OnInitDialog does what needs the
 * window and its controls. Proxies hold weak links to one shared pointer that owns nothing, so
 * replacing that pointer cuts them all off at once.
 */
#include "orvelle_dlg.h"

#include <commctrl.h>

#include "about_box.h"
#include "framework/dpi.h"
#include "framework/paint_dc.h"
#include "framework/win_app.h"
#include "handed_paths.h"
#include "res/resource.h"

using Map = MessageMap<COrvelleDlg>;

// One handler may serve several routes: the Delete button and the Delete key in the list both
// reach OnDeleteSelected, so a change there alters both. Recent-file commands have no entry here,
// because OnWndMsg takes them before the table is asked.
const Map COrvelleDlg::messageMap{
    Map::SysCommand<&COrvelleDlg::OnSysCommand>(),
    Map::Paint<&COrvelleDlg::OnPaint>(),
    Map::QueryDragIcon<&COrvelleDlg::OnQueryDragIcon>(),
    Map::Close<&COrvelleDlg::OnClose>(),
    Map::Clicked<IDC_BROWSE_MP3, &COrvelleDlg::OnBrowseMp3>(),
    Map::Clicked<IDC_DELETE_SELECTED, &COrvelleDlg::OnDeleteSelected>(),
    Map::Command<ID_FILE_QUIT, &COrvelleDlg::OnOK>(),
    Map::Command<ID_FILE_SAVE_LIST, &COrvelleDlg::OnSaveList>(),
    Map::Command<ID_FILE_IMPORT_M3U, &COrvelleDlg::OnImportM3u>(),
    Map::Command<ID_HELP_ABOUT, &COrvelleDlg::OnAbout>(),
    Map::Clicked<IDC_CLEAR_LIST, &COrvelleDlg::OnClearList>(),
    Map::Command<ID_FILE_OPEN_LIST, &COrvelleDlg::OnOpenList>(),
    Map::Clicked<IDC_PLAY_SELECTED, &COrvelleDlg::OnPlaySelected>(),
    Map::Command<ID_FILE_EXPORT_M3U, &COrvelleDlg::OnExportM3u>(),
    Map::Control<LBN_DBLCLK, IDC_PLAYLIST, &COrvelleDlg::OnDblclkPlaylist>(),
    Map::Control<CPlaylistListBox::kDeletePressed, IDC_PLAYLIST, &COrvelleDlg::OnDeleteSelected>(),
    Map::DropFiles<&COrvelleDlg::OnDropFiles>(),
    Map::Message<kOpenStartPaths, &COrvelleDlg::OnOpenStartPaths>(),
    Map::Message<kOfferRestore, &COrvelleDlg::OnOfferRestore>(),
    Map::Command<ID_FILE_REOPEN_LAST, &COrvelleDlg::OnReopenLastList>(),
    Map::Message<WM_QUERYENDSESSION, &COrvelleDlg::OnQueryEndSession>(),
    Map::Message<WM_ENDSESSION, &COrvelleDlg::OnEndSession>(),
    Map::Message<orvelle::WorkingListKeeper::kWrittenMessage, &COrvelleDlg::OnWorkingListWritten>(),
    Map::Message<afx::FileDropTarget::kDroppedMessage, &COrvelleDlg::OnFilesDroppedOnTheList>(),
    Map::Message<WM_COPYDATA, &COrvelleDlg::OnCopyData>(),
    Map::GetMinMaxInfo<&COrvelleDlg::OnGetMinMaxInfo>(),
    Map::Size<&COrvelleDlg::OnSize>(),
    Map::Message<kMaximiseAgain, &COrvelleDlg::OnMaximiseAgain>(),
    Map::Destroy<&COrvelleDlg::OnDestroy>(),
    Map::DrawItem<IDC_BANNER, &COrvelleDlg::OnDrawBanner>(),
    Map::DpiChanged<&COrvelleDlg::OnDpiChanged>(),
    Map::Command<ID_LIST_REMOVE_MISSING, &COrvelleDlg::OnRemoveMissing>(),
    Map::Command<ID_LIST_REMOVE_DUPLICATES, &COrvelleDlg::OnRemoveDuplicates>(),
    Map::Command<ID_LIST_FIND_MOVED, &COrvelleDlg::OnFindMoved>(),
    Map::Command<ID_LIST_PLAY_ALL, &COrvelleDlg::OnPlayAll>(),
    Map::Command<ID_LIST_KEEP_SORTED, &COrvelleDlg::OnKeepSorted>(),
    Map::Command<ID_LIST_PLAY_IN_WMP, &COrvelleDlg::OnPlayInMediaPlayer>(),
    Map::Command<ID_LIST_MOVE_UP, &COrvelleDlg::OnMoveUp>(),
    Map::Command<ID_LIST_MOVE_DOWN, &COrvelleDlg::OnMoveDown>(),
    Map::Command<ID_LIST_SORT, &COrvelleDlg::OnSort>(),
    Map::Command<ID_LIST_SHUFFLE, &COrvelleDlg::OnShuffle>(),
    Map::Command<ID_EDIT_CUT, &COrvelleDlg::OnCut>(),
    Map::Command<ID_EDIT_COPY, &COrvelleDlg::OnCopy>(),
    Map::Command<ID_EDIT_PASTE, &COrvelleDlg::OnPaste>(),
    Map::Command<ID_EDIT_UNDO, &COrvelleDlg::OnUndo>(),
    Map::Command<ID_EDIT_REDO, &COrvelleDlg::OnRedo>(),
    Map::Control<CPlaylistListBox::kMoveUpPressed, IDC_PLAYLIST, &COrvelleDlg::OnMoveUp>(),
    Map::Control<CPlaylistListBox::kMoveDownPressed, IDC_PLAYLIST, &COrvelleDlg::OnMoveDown>(),
    Map::Control<CPlaylistListBox::kEntryDropped, IDC_PLAYLIST, &COrvelleDlg::OnEntryDropped>(),
    Map::Message<WM_INITMENUPOPUP, &COrvelleDlg::OnInitMenuPopup>(),
    Map::Message<orvelle::LongWork::kProgressMessage, &COrvelleDlg::OnLongWorkProgress>(),
    Map::Message<orvelle::LongWork::kEndedMessage, &COrvelleDlg::OnLongWorkEnded>(),
    Map::Message<orvelle::LongWork::kPieceMessage, &COrvelleDlg::OnLongWorkPiece>(),
    Map::Message<orvelle::LongWork::kIdleMessage, &COrvelleDlg::OnLongWorkIdle>(),
    Map::Message<orvelle::TrackReading::kReadMessage, &COrvelleDlg::OnTracksRead>(),
    Map::Message<orvelle::TrackReading::kEndedMessage, &COrvelleDlg::OnTrackReadingEnded>(),
};

namespace {

// A Link's source that observes the window without owning it.
std::shared_ptr<COrvelleDlg> LinkTo(COrvelleDlg* window) { return {window, [](COrvelleDlg*) {}}; }

}  // namespace

// The link is made with the object, so a proxy can attach before the window exists. Its deleter
// does nothing: letting go of m_link empties the Links given out but never deletes the window.
COrvelleDlg::COrvelleDlg()
    : CDialog(IDD_PLAYLIST_DIALOG),
      m_hAppIcon(::LoadIconW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDI_APPICON))),
      m_link(LinkTo(this)) {
  LoadAccelTable(IDR_PLAYLIST_ACCELERATORS);
  // The template's status bar is a common control: its class must be there before it is made.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
  ::InitCommonControlsEx(&controls);
}

// The count, not m_pProxy, tells whether a proxy is attached. If A and then B attach, the count is
// 2 and m_pProxy is B; once B detaches, the count is 1 and m_pProxy is null although A is still
// there.
COrvelleDlg::Link COrvelleDlg::AttachProxy(COrvelleDlgAutoProxy* proxy) {
  ++m_attachedProxies;
  m_pProxy = proxy;
  return m_link;
}

// Must come once for each AttachProxy, and through the Link that gave. The count has no floor: a
// call after DetachProxies would take it to -1, which the emptied Link prevents.
void COrvelleDlg::DetachProxy(COrvelleDlgAutoProxy* proxy) {
  --m_attachedProxies;
  if (m_pProxy == proxy) m_pProxy = nullptr;
}

// Replacing m_link drops the old pointer's ownership, so the Links made from it expire, while
// proxies that attach later get Links to the new one.
void COrvelleDlg::DetachProxies() {
  m_link = LinkTo(this);
  m_attachedProxies = 0;
  m_pProxy = nullptr;
}

// The order matters: a recent file chosen during long work must wait or be refused like other
// commands, so the busy check comes before the one that would open it. True means the message is
// dealt with and goes no further.
bool COrvelleDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (WaitedWhileBusy(message, wParam, lParam)) return true;
  if (message == WM_COMMAND && TookRecentFileCommand(wParam)) return true;
  return messageMap.Dispatch(*this, message, wParam, lParam, result);
}

void COrvelleDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PLAYLIST, m_playlist);
}

BOOL COrvelleDlg::OnInitDialog() {
  CDialog::OnInitDialog();

  CMenu systemMenu = GetSystemMenu();
  if (systemMenu.m_hMenu) {
    std::wstring aboutEntry = AfxLoadString(IDS_ABOUT_ENTRY);
    // The separator goes in only along with the text, so a string that fails to load leaves no
    // bare line at the menu's end.
    if (!aboutEntry.empty()) {
      systemMenu.AppendMenu(MF_SEPARATOR);
      systemMenu.AppendMenu(MF_STRING, IDM_ABOUT, aboutEntry.c_str());
    }
  }

  // The choice of player first: the List menu shows it with the order.
  TakeKeptPlayerChoice();
  TakeKeptOrder();
  ShowRecentFiles();
  // The sizes the title bar and the task-bar button take at this DPI, not the icon's 32 px.
  m_titleBarIcons.ShowOn(m_hWnd, afx::DpiOfWindow(m_hWnd));
  // Dropped on the list or anywhere on the window: the list does not take them itself.
  DragAcceptFiles();
  TakeFileDragsOnTheList();
  // Posted, not called, so that no question or file reading holds up the set-up. Only one is
  // posted, because the start paths follow the restore offer by themselves.
  if (m_keepWorkingList) PostMessage(kOfferRestore);
  else if (!m_pathsToOpen.empty()) PostMessage(kOpenStartPaths);
  // From here on HandToTheRunningCopy in a later copy can find this window. Until then that copy
  // looks again every 50 ms, for about 5 seconds at most.
  if (m_takesHandedPaths) orvelle::PathTaker::Mark(m_hWnd);
  SetUpResizing();
  StartTrackReading();
  // The list comes first in the tab order; the focus starts on "&Close" all the same, where
  // Enter and Esc ask the quit question.
  ::SetFocus(::GetDlgItem(m_hWnd, IDOK));
  // FALSE tells Windows that the focus is already set; TRUE would move it to the first control in
  // the tab order, the list.
  return FALSE;
}

void COrvelleDlg::OnSysCommand(UINT command, LPARAM) {
  m_reMaximise = false;  // the user's own restore, move or size stays as the user made it
  // Windows uses the low four bits of a system command itself, so they are masked off: 0xF012
  // compares as 0xF010. IDM_ABOUT must therefore have those bits clear, or it would never match.
  if ((command & 0xFFF0) == IDM_ABOUT) OnAbout();
  else Default();
}

void COrvelleDlg::OnPaint() {
  if (!IsIconic()) {
    Default();
    return;
  }
  CPaintDC dc(this);
  SendMessage(WM_ICONERASEBKGND, WPARAM(dc.GetSafeHdc()), 0);
  const int iconWidth = ::GetSystemMetrics(SM_CXICON);
  const int iconHeight = ::GetSystemMetrics(SM_CYICON);
  RECT client;
  GetClientRect(&client);
  // The added 1 puts an odd spare pixel on the left and top: a 35-pixel client with a 32-pixel
  // icon gives (35 - 32 + 1) / 2 = 2, leaving 1 on the right.
  const int x = (client.right - client.left - iconWidth + 1) / 2;
  const int y = (client.bottom - client.top - iconHeight + 1) / 2;
  dc.DrawIcon(x, y, m_hAppIcon);
}

HCURSOR COrvelleDlg::OnQueryDragIcon() { return m_hAppIcon; }

void COrvelleDlg::OnAbout() {
  CAboutBox about;
  about.DoModal();
}
