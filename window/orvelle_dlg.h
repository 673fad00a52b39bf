// COrvelleDlg: the main window, the whole user interface of the program.
#pragma once

#include <vector>

#include "framework/dialog.h"
#include "framework/list_box.h"
#include "framework/message_map.h"

class COrvelleDlgAutoProxy;

class COrvelleDlg : public CDialog {
 public:
  COrvelleDlg();
  ~COrvelleDlg() override;

  // The automation objects that clients hold point at this window. Each attaches with the
  // address of its pointer to the window, which the window clears when it goes.
  void AttachProxy(COrvelleDlgAutoProxy* proxy, COrvelleDlg** windowPointer);
  void DetachProxy(COrvelleDlgAutoProxy* proxy);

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
  // Quitting.
  void OnClose();
  bool QuitAllowed();
  // The playlist commands.
  void OnBrowseMp3();
  void OnDeleteSelected();
  void OnClearList();
  void OnPlaySelected();
  void OnOpenList();
  void OnSaveList();
  void OnImportM3u();

 public:
  CListBox m_playlist;
  // The latest automation object attached to this window, or null; owned by its clients.
  COrvelleDlgAutoProxy* m_pProxy = nullptr;
  HICON m_hAppIcon;  // shared by the system: LoadIcon's icons are never destroyed

 private:
  struct AttachedProxy {
    COrvelleDlgAutoProxy* proxy;
    COrvelleDlg** windowPointer;
  };
  std::vector<AttachedProxy> attachedProxies_;

  static const MessageMap<COrvelleDlg> messageMap;
};
