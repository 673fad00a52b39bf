/*
 * Routes the list's messages through one static map: Delete becomes the parent window's button
 * command, other keys keep their default handling, and a double click goes on only when it hits an
 * entry.
 */
#include "playlist_list_box.h"

#include "res/resource.h"

using Map = MessageMap<CPlaylistListBox>;

const Map CPlaylistListBox::messageMap{
    Map::KeyDown<&CPlaylistListBox::OnKeyDown>(),
    Map::LButtonDblClk<&CPlaylistListBox::OnLButtonDblClk>(),
};

bool CPlaylistListBox::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  return messageMap.Dispatch(*this, message, wParam, lParam, result);
}

void CPlaylistListBox::OnKeyDown(UINT key, UINT, UINT) {
  // As the button's click, so that the window refuses it as it refuses the button's.
  if (key == VK_DELETE) {
    ::SendMessageW(::GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(IDC_DELETE_SELECTED, BN_CLICKED),
                   LPARAM(m_hWnd));
  } else {
    Default();
  }
}

void CPlaylistListBox::OnLButtonDblClk(UINT, POINT point) {
  BOOL outside = TRUE;
  // The nearest entry is reported even for a point below the last one, so only the flag tells a
  // miss.
  ItemFromPoint(point, outside);
  if (!outside) Default();
}
