// COrvelleDlgAutoProxy: the object automation clients create. It has no methods; while it
// lives it keeps the program running and turns a confirmed quit into hiding the window.
#pragma once

#include "framework/ole.h"

class COrvelleDlg;

class COrvelleDlgAutoProxy : public CCmdTarget {
 public:
  COrvelleDlgAutoProxy();
  ~COrvelleDlgAutoProxy() override;

  static const CRuntimeClass runtimeClass;
  static COleObjectFactory factory;

  // The main window this object stands for, or null once that window or the client is gone.
  COrvelleDlg* m_pWindow = nullptr;

  // The client is gone: a confirmed quit may end the window, whatever COM still holds.
  void OnClientEnded() override;

 protected:
  const IID* DispatchInterfaceId() const override;
};
