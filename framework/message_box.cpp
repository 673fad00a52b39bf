#include "message_box.h"

#include "modal_ui.h"
#include "ui_answers.h"
#include "win_app.h"
#include "wnd.h"

int AfxMessageBox(const wchar_t* text, UINT type) {
  if (afx::UiAnswerer* answerer = afx::InstalledUiAnswerer())
    return answerer->AnswerMessageBox(text, type);
  CWinApp* app = AfxGetApp();
  CWnd* main = AfxGetMainWnd();
  HWND owner = main && ::IsWindow(main->m_hWnd) ? main->m_hWnd : nullptr;
  afx::ModalUiScope open;
  return ::MessageBoxW(owner, text, app ? app->m_pszAppName : L"", type);
}

int AfxMessageBox(const std::wstring& text, UINT type) { return AfxMessageBox(text.c_str(), type); }

int AfxMessageBox(UINT stringId, UINT type) { return AfxMessageBox(AfxLoadString(stringId), type); }
