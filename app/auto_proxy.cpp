// The automation object's life: made for a client, attached to the main window, gone with
// its last reference.
#include "auto_proxy.h"

#include "framework/ole_lock.h"
#include "framework/type_library.h"
#include "orvelle_app.h"

namespace {

CCmdTarget* CreateProxy() { return new COrvelleDlgAutoProxy; }

}  // namespace

const CRuntimeClass COrvelleDlgAutoProxy::runtimeClass{&CreateProxy};

COrvelleDlgAutoProxy::COrvelleDlgAutoProxy()
    : afx::DualInterface<IOrvelleApplication>(static_cast<CCmdTarget&>(*this)) {
  // The executable carries the interface's type library; without it the object would still
  // keep the copy running, with an IDispatch that knows no member.
  if (!EnableDualAutomation(static_cast<IOrvelleApplication*>(this),
                            afx::ModuleTypeInfo(__uuidof(IOrvelleApplication))))
    EnableAutomation();
  AfxOleLockApp();
  if (COrvelleDlg* window = theApp.MainWindow()) m_pWindow = window->AttachProxy(this);
}

COrvelleDlgAutoProxy::~COrvelleDlgAutoProxy() {
  if (std::shared_ptr<COrvelleDlg> window = m_pWindow.lock()) window->DetachProxy(this);
  AfxOleUnlockApp();
}
