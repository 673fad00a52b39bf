// COrvelleApp: the application object and its start-up.
#pragma once

#include "framework/win_app.h"

class COrvelleApp : public CWinApp {
 public:
  COrvelleApp() = default;

  BOOL InitInstance() override;
};
