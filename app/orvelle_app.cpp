#include "orvelle_app.h"

#include "auto_proxy.h"
#include "framework/command_line_info.h"
#include "framework/message_box.h"
#include "framework/ole_init.h"
#include "framework/ole_object_factory.h"
#include "platform/full_path.h"
#include "res/resource.h"
#include "window/orvelle_dlg.h"

// Built in this order, before the entry point runs: the factory, then the application.
// {6E0B3B8A-4F1D-4C84-9C3E-2B7A51D0C9E1}
COleObjectFactory COrvelleDlgAutoProxy::factory(
    {0x6e0b3b8a, 0x4f1d, 0x4c84, {0x9c, 0x3e, 0x2b, 0x7a, 0x51, 0xd0, 0xc9, 0xe1}},
    &COrvelleDlgAutoProxy::runtimeClass, TRUE, L"Orvelle.Application");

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
  if (startedByOle) COleObjectFactory::RegisterAll();
  else COleObjectFactory::UpdateRegistryAll();

  {
    COrvelleDlg dialog;
    // The paths it was started with are a drop on the window, named from the current folder;
    // a copy that OLE started takes none.
    if (!startedByOle) {
      for (const std::wstring& name : commandLine.m_fileNames)
        if (!name.empty()) dialog.m_pathsToOpen.push_back(orvelle::FullPathName(name).value_or(name));
    }
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
  }
  return FALSE;
}
