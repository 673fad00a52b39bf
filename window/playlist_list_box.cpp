#include "playlist_list_box.h"

#include "playlist_box.h"

using Map = MessageMap<CPlaylistListBox>;

const Map CPlaylistListBox::messageMap{
    Map::KeyDown<&CPlaylistListBox::OnKeyDown>(),
    Map::LButtonDblClk<&CPlaylistListBox::OnLButtonDblClk>(),
};

bool CPlaylistListBox::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  return messageMap.Dispatch(*this, message, wParam, lParam, result);
}

void CPlaylistListBox::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_DELETE) orvelle::PlaylistBox(*this).RemoveSelected();
  else Default();
}

void CPlaylistListBox::OnLButtonDblClk(UINT, POINT point) {
  BOOL outside = TRUE;
  ItemFromPoint(point, outside);
  if (!outside) Default();
}
