#include "auto_proxy.h"

#include "framework/win_app.h"
#include "window/orvelle_dlg.h"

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
  m_pWindow = dynamic_cast<COrvelleDlg*>(AfxGetMainWnd());
  if (m_pWindow) m_pWindow->AttachProxy(this, &m_pWindow);
}

COrvelleDlgAutoProxy::~COrvelleDlgAutoProxy() {
  if (m_pWindow) m_pWindow->DetachProxy(this);
  AfxOleUnlockApp();
}

void COrvelleDlgAutoProxy::OnClientEnded() {
  if (m_pWindow) m_pWindow->DetachProxy(this);
  m_pWindow = nullptr;
}

const IID* COrvelleDlgAutoProxy::DispatchInterfaceId() const { return &kOrvelleDispatch; }
