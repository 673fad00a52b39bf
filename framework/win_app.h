// CWinApp: the one application object, and the entry point that runs it.
#pragma once

#include <windows.h>

#include <string>

#include "wnd.h"

// The framework's help command.
constexpr UINT ID_HELP = 0xE146;

class CWinApp {
 public:
  // Without a name, the application is named after the executable's file name.
  explicit CWinApp(const char* appName = nullptr);
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;
  virtual ~CWinApp();

  virtual BOOL InitInstance() { return FALSE; }
  // A command the main window left unhandled; true when the application handled it.
  virtual bool OnCmdMsg(UINT) { return false; }
  // The program has no help file, so help shows nothing.
  void OnHelp() {}

  // Controls draw with the three-dimensional look on every 32-bit Windows already.
  BOOL Enable3dControls() { return TRUE; }
  // Whether OLE started this copy as an embedded or automation server.
  BOOL RunEmbedded() const;
  BOOL RunAutomated() const;

  const char* m_pszAppName = nullptr;
  HINSTANCE m_hInstance = nullptr;
  CWnd* m_pMainWnd = nullptr;

 private:
  std::string appName_;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
// The string resource's text; empty when there is none.
std::string AfxLoadString(UINT id);
// The full path of the running executable, however long.
std::string AfxGetModulePath();

int AfxWinMain(HINSTANCE instance, HINSTANCE, LPSTR, int);
