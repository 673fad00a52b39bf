#include "orvelle_app.h"

#include <optional>

#include "auto_proxy.h"
#include "framework/command_line_info.h"
#include "framework/message_box.h"
#include "framework/ole_init.h"
#include "framework/ole_object_factory.h"
#include "framework/type_library.h"
#include "platform/full_path.h"
#include "res/resource.h"
#include "start_up_messages.h"
#include "window/main/handed_paths.h"
#include "window/main/orvelle_dlg.h"

// Built in this order, before the entry point runs: the factory, then the application. The
// class is the coclass of app/orvelle.idl.
COleObjectFactory COrvelleDlgAutoProxy::factory(__uuidof(Application), &COrvelleDlgAutoProxy::runtimeClass,
                                                TRUE, COrvelleDlgAutoProxy::kProgId);

COrvelleApp theApp;

namespace {

// How Windows starts the program again after it restarted for an update.
constexpr wchar_t kRestoreSwitch[] = L"/Restore";

// The switches OLE starts a server with, and /Restore.
struct OrvelleCommandLine : CCommandLineInfo {
  void ParseParam(const wchar_t* param, BOOL flag, BOOL last) override {
    if (flag && ::lstrcmpiW(param, kRestoreSwitch + 1) == 0) restore = true;
    else CCommandLineInfo::ParseParam(param, flag, last);
  }
  bool restore = false;
};

}  // namespace

COrvelleDlg* COrvelleApp::MainWindow() const { return dynamic_cast<COrvelleDlg*>(m_pMainWnd); }

BOOL COrvelleApp::InitInstance() {
  // An empty card reader or optical drive met by a walk, a check or a drop is a failed call
  // for Orvelle to report, never the system's "No Disk" box, which a worker's call would
  // raise over the window.
  ::SetErrorMode(::GetErrorMode() | SEM_FAILCRITICALERRORS);
  if (const HRESULT started = AfxOleInit(); FAILED(started)) {
    AfxMessageBox(orvelle::OleNotStartedMessage(started), MB_OK | MB_ICONSTOP);
    m_exitCode = int(started);
    return FALSE;
  }

  OrvelleCommandLine commandLine;
  ParseCommandLine(commandLine);
  const bool startedByOle = commandLine.m_bRunEmbedded || commandLine.m_bRunAutomated;
  if (startedByOle) {
    // A copy that cannot offer its class has no client to serve, and no user asked for its
    // window: it ends, and its client hears from COM that the server failed.
    if (const HRESULT offered = COleObjectFactory::RegisterAll(); FAILED(offered)) {
      m_exitCode = int(offered);
      return FALSE;
    }
  } else {
    // The entries are for scripts later on: without them the window works all the same.
    const HRESULT classRegistered = COleObjectFactory::UpdateRegistryAll();
    const HRESULT libraryRegistered = AfxOleRegisterTypeLib();
    const std::wstring notRegistered =
        orvelle::NotRegisteredMessage(COrvelleDlgAutoProxy::kProgId, classRegistered, libraryRegistered);
    if (!notRegistered.empty()) AfxMessageBox(notRegistered, MB_OK | MB_ICONWARNING);
  }

  // The copy whose window takes the paths later copies are started with; never one OLE started.
  std::optional<orvelle::PathTaker> pathTaker;
  if (!startedByOle) pathTaker = orvelle::PathTaker::Claim();
  {
    COrvelleDlg dialog;
    // The paths it was started with are a drop on the window, named from the current folder;
    // a copy that OLE started takes none. With another copy taking paths, they go to its
    // window, and this copy ends.
    if (!startedByOle) {
      dialog.KeepWorkingList(commandLine.restore);
      // After an update's restart Windows starts the program again with this switch, where
      // the user lets it restart apps: its list comes back without a question.
      ::RegisterApplicationRestart(kRestoreSwitch, RESTART_NO_CRASH | RESTART_NO_HANG);
      std::vector<std::wstring> paths;
      for (const std::wstring& name : commandLine.m_fileNames)
        if (!name.empty()) paths.push_back(orvelle::FullPathName(name).value_or(name));
      if (!pathTaker && !paths.empty() && orvelle::HandToTheRunningCopy(paths)) return FALSE;
      if (pathTaker) dialog.TakePathsOfLaterCopies();
      dialog.OpenOnStart(std::move(paths));
    }
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
  }
  return FALSE;
}
