// CWinApp: the one application object, which the entry point (win_main.cpp) runs.
#pragma once

#include <windows.h>

#include <string>

#include "wnd.h"

class CCommandLineInfo;

class CWinApp {
 public:
  // The application is named after the executable's file name.
  CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;
  virtual ~CWinApp();

  virtual BOOL InitInstance() { return FALSE; }
  // The program's exit code, once InitInstance has returned.
  virtual int ExitInstance() { return 0; }
  // What OLE tells the application; what each means for it is the application's to decide.
  // The count of AfxOleLockApp has fallen back to zero.
  virtual void OnLastObjectReleased() {}
  // The process that started this copy has ended (see COleObjectFactory::RegisterAll).
  virtual void OnClientEnded() {}

  // Hands every argument of the program's command line to info (see CCommandLineInfo).
  void ParseCommandLine(CCommandLineInfo& info) const;
  // Whether OLE started this copy as an embedded or automation server.
  BOOL RunEmbedded() const;
  BOOL RunAutomated() const;

  const wchar_t* m_pszAppName = nullptr;
  HINSTANCE m_hInstance = nullptr;
  CWnd* m_pMainWnd = nullptr;

 private:
  std::wstring m_appName;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
// The string resource's text; empty when there is none.
std::wstring AfxLoadString(UINT id);
// The full path of the running executable, however long.
std::wstring AfxGetModulePath();
