// CPlaylistListBox: the main window's list, which takes keys and double clicks as a playlist
// does. Its styles stay as the resource gives them; it subclasses the control instead.
#pragma once

#include "framework/list_box.h"
#include "framework/message_map.h"

class CPlaylistListBox : public CListBox {
 protected:
  bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  // Delete is the "Delete Selected MP3s" command.
  void OnKeyDown(UINT key, UINT repeats, UINT flags);
  // A double click on no entry is no double click: the window plays only the entry clicked.
  void OnLButtonDblClk(UINT flags, POINT point);

 private:
  static const MessageMap<CPlaylistListBox> messageMap;
};
