// CWinApp: the one application object, which the entry point (win_main.cpp) runs.
#pragma once

#include <windows.h>

#include <string>

class CCommandLineInfo;
class CWnd;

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
  // Inside a catch block: a handler of `message` in a window or dialog procedure threw, and
  // the procedure gives the system this result instead (see AfxProcessWndProcException).
  // Whom to tell is the application's to decide; by default nobody, and the result is what
  // the system takes for a failure (-1 for WM_CREATE, 0 otherwise; WM_PAINT leaves the
  // window painted).
  virtual LRESULT ProcessWndProcException(const MSG& message);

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

// No exception crosses a window or dialog procedure into the system: inside the catch block
// of a procedure, what the application makes of the exception being handled, which a handler
// of `message` for `window` threw (see CWinApp::ProcessWndProcException); 0 without an
// application, or when that throws too.
LRESULT AfxProcessWndProcException(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
