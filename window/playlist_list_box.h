// CPlaylistListBox: the main window's list, which takes keys and double clicks as a playlist
// does. Its styles stay as the resource gives them; it subclasses the control instead.
#pragma once

#include "framework/list_box.h"
#include "framework/message_map.h"

class CPlaylistListBox : public CListBox {
 protected:
  bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  // The list takes Enter itself, which the dialog manager would take for the default button.
  UINT OnGetDlgCode(const MSG* message);
  // Delete removes the selected entry, as "Delete Selected MP3s" does; Enter on the selected
  // entry is the keyboard's double click, and with nothing selected it does nothing.
  void OnKeyDown(UINT key, UINT repeats, UINT flags);
  // A double click on no entry is no double click: the window plays only the entry clicked.
  void OnLButtonDblClk(UINT flags, POINT point);

 private:
  static const MessageMap<CPlaylistListBox> messageMap;
};
