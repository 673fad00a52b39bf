// CDialog: a dialog from a template, run modally, whose messages reach the derived class's
// message map and virtual operations.
#pragma once

#include "wnd.h"

class CDialog;

// What DoDataExchange is given: the dialog whose controls are bound.
class CDataExchange {
 public:
  explicit CDataExchange(CDialog* dialog) : m_pDlgWnd(dialog) {}
  CDialog* m_pDlgWnd;
};

// Binds a wrapper member to the dialog's control with this id, and subclasses the control:
// its messages go through the wrapper's OnWndMsg first (see CWnd::SubclassWindow).
void DDX_Control(CDataExchange* pDX, int controlId, CWnd& control);

class CDialog : public CWnd {
 public:
  // The application's main window, when there is one and it is not this dialog, owns it.
  explicit CDialog(UINT templateId) : m_templateId(templateId) {}

  // Runs the dialog until EndDialog; IDOK or IDCANCEL as its base OnOK or OnCancel ended it,
  // -1 when it could not be made or its OnInitDialog threw. What a handler of its messages
  // throws goes to CWinApp::ProcessWndProcException.
  virtual INT_PTR DoModal();
  // The keys of this accelerator table resource give their commands to the dialog while it
  // runs; called before DoModal.
  void LoadAccelTable(UINT tableId);
  // Ends the modal loop with this result, without any question.
  void EndDialog(INT_PTR result) { ::EndDialog(m_hWnd, result); }

 protected:
  virtual BOOL OnInitDialog();
  virtual void OnOK() { EndDialog(IDOK); }
  virtual void OnCancel() { EndDialog(IDCANCEL); }
  virtual void DoDataExchange(CDataExchange*) {}

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  UINT m_templateId;
  HACCEL m_hAccelTable = nullptr;
};
