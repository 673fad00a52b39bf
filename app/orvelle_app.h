// COrvelleApp: the application object and its start-up.
#pragma once

#include "framework/message_map.h"
#include "framework/win_app.h"

class COrvelleApp : public CWinApp {
 public:
  COrvelleApp() = default;

  BOOL InitInstance() override;
  bool OnCmdMsg(UINT commandId) override;

 private:
  static const MessageMap<COrvelleApp> messageMap;
};
