// COrvelleDlgAutoProxy: the object automation clients create. It has no methods; while it
// lives the copy runs, and while it is attached to the main window a confirmed quit only
// hides that window (see COrvelleDlg::AttachProxy).
#pragma once

#include "framework/cmd_target.h"
#include "framework/ole_object_factory.h"
#include "window/orvelle_dlg.h"

class COrvelleDlgAutoProxy : public CCmdTarget {
 public:
  COrvelleDlgAutoProxy();
  ~COrvelleDlgAutoProxy() override;

  static const CRuntimeClass runtimeClass;
  static COleObjectFactory factory;

  // The main window this object stands for; empty once the window has gone or has let go
  // of its proxies.
  COrvelleDlg::Link m_pWindow;

 protected:
  const IID* DispatchInterfaceId() const override;
};
