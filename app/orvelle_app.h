// COrvelleApp: the application object, its start-up, how a copy that OLE started ends, and
// what the user hears of a message handler that threw.
#pragma once

#include "framework/win_app.h"

class COrvelleDlg;

class COrvelleApp : public CWinApp {
 public:
  COrvelleApp() = default;

  BOOL InitInstance() override;
  int ExitInstance() override { return m_exitCode; }
  void OnLastObjectReleased() override;
  void OnClientEnded() override;
  LRESULT ProcessWndProcException(const MSG& message) override;

  // The main window while it runs, or null.
  COrvelleDlg* MainWindow() const;

 private:
  // What the start failed with, when it ended the program: the process's exit code.
  int m_exitCode = 0;
};

extern COrvelleApp theApp;
