#include "auto_proxy.h"

#include "framework/ole_init.h"
#include "orvelle_app.h"

namespace {

// The object's own dispatch interface. {C5A1F7D2-8B34-4E6A-A1F0-3D9B27E4C610}
constexpr IID kOrvelleDispatch = {0xc5a1f7d2, 0x8b34, 0x4e6a,
                                  {0xa1, 0xf0, 0x3d, 0x9b, 0x27, 0xe4, 0xc6, 0x10}};

CCmdTarget* CreateProxy() { return new COrvelleDlgAutoProxy; }

}  // namespace

const CRuntimeClass COrvelleDlgAutoProxy::runtimeClass{&CreateProxy};

COrvelleDlgAutoProxy::COrvelleDlgAutoProxy() {
  EnableAutomation();
  AfxOleLockApp();
  if (COrvelleDlg* window = theApp.MainWindow()) m_pWindow = window->AttachProxy(this);
}

COrvelleDlgAutoProxy::~COrvelleDlgAutoProxy() {
  if (std::shared_ptr<COrvelleDlg> window = m_pWindow.lock()) window->DetachProxy(this);
  AfxOleUnlockApp();
}

const IID* COrvelleDlgAutoProxy::DispatchInterfaceId() const { return &kOrvelleDispatch; }
