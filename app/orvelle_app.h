// COrvelleApp: the application object, its start-up, and how a copy that OLE started ends.
#pragma once

#include "framework/win_app.h"

class COrvelleDlg;

class COrvelleApp : public CWinApp {
 public:
  COrvelleApp() = default;

  BOOL InitInstance() override;
  void OnLastObjectReleased() override;
  void OnClientEnded() override;

  // The main window while it runs, or null.
  COrvelleDlg* MainWindow() const;
};

extern COrvelleApp theApp;
