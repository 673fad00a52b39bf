#include "playlist_list_box.h"

#include "playlist_box.h"

using Map = MessageMap<CPlaylistListBox>;

const Map CPlaylistListBox::messageMap{
    Map::GetDlgCode<&CPlaylistListBox::OnGetDlgCode>(),
    Map::KeyDown<&CPlaylistListBox::OnKeyDown>(),
    Map::LButtonDblClk<&CPlaylistListBox::OnLButtonDblClk>(),
};

bool CPlaylistListBox::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  return messageMap.Dispatch(*this, message, wParam, lParam, result);
}

UINT CPlaylistListBox::OnGetDlgCode(const MSG* message) {
  const UINT wanted = UINT(DefWindowProc(WM_GETDLGCODE, message ? message->wParam : 0,
                                         LPARAM(message)));
  const bool enter = message && message->message == WM_KEYDOWN && message->wParam == VK_RETURN;
  return enter ? wanted | DLGC_WANTMESSAGE : wanted;
}

void CPlaylistListBox::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_DELETE) {
    orvelle::PlaylistBox(*this).RemoveSelected();
  } else if (key == VK_RETURN) {
    // The window hears of it as of a double click, and plays the entry the same way.
    if (GetCurSel() != LB_ERR)
      ::SendMessageW(::GetParent(m_hWnd), WM_COMMAND,
                     MAKEWPARAM(::GetDlgCtrlID(m_hWnd), LBN_DBLCLK), LPARAM(m_hWnd));
  } else {
    Default();
  }
}

void CPlaylistListBox::OnLButtonDblClk(UINT, POINT point) {
  BOOL outside = TRUE;
  ItemFromPoint(point, outside);
  if (!outside) Default();
}
