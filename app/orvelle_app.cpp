#include "orvelle_app.h"

#include "auto_proxy.h"
#include "framework/command_line_info.h"
#include "framework/message_box.h"
#include "framework/ole_init.h"
#include "framework/ole_object_factory.h"
#include "framework/type_library.h"
#include "platform/full_path.h"
#include "res/resource.h"
#include "window/main/orvelle_dlg.h"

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

  CCommandLineInfo commandLine;
  ParseCommandLine(commandLine);
  const bool startedByOle = commandLine.m_bRunEmbedded || commandLine.m_bRunAutomated;
  if (startedByOle) {
    COleObjectFactory::RegisterAll();
  } else {
    COleObjectFactory::UpdateRegistryAll();
    AfxOleRegisterTypeLib();
  }

  {
    COrvelleDlg dialog;
    // The paths it was started with are a drop on the window, named from the current folder;
    // a copy that OLE started takes none.
    if (!startedByOle) {
      std::vector<std::wstring> paths;
      for (const std::wstring& name : commandLine.m_fileNames)
        if (!name.empty()) paths.push_back(orvelle::FullPathName(name).value_or(name));
      dialog.OpenOnStart(std::move(paths));
    }
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
  }
  return FALSE;
}
