#include "orvelle_app.h"

#include "auto_proxy.h"
#include "framework/message_box.h"
#include "framework/ole_init.h"
#include "framework/ole_object_factory.h"
#include "framework/type_library.h"
#include "res/resource.h"
#include "window/orvelle_dlg.h"

// Built in this order, before the entry point runs: the factory, then the application. The
// class is the coclass of app/orvelle.idl.
COleObjectFactory COrvelleDlgAutoProxy::factory(__uuidof(Application), &COrvelleDlgAutoProxy::runtimeClass,
                                                TRUE, L"Orvelle.Application");

COrvelleApp theApp;

COrvelleDlg* COrvelleApp::MainWindow() const { return dynamic_cast<COrvelleDlg*>(m_pMainWnd); }

BOOL COrvelleApp::InitInstance() {
  if (!AfxOleInit()) {
    AfxMessageBox(IDP_OLE_FAILED, MB_OK);
    return FALSE;
  }

  if (RunEmbedded() || RunAutomated()) {
    COleObjectFactory::RegisterAll();
  } else {
    COleObjectFactory::UpdateRegistryAll();
    AfxOleRegisterTypeLib();
  }

  {
    COrvelleDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
  }
  return FALSE;
}
