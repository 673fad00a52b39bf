// The program's entry point: the application's start-up, and the end of OLE once it is done.
#include "ole_init.h"
#include "win_app.h"

namespace {

int AfxWinMain() {
  CWinApp* app = AfxGetApp();
  if (app) app->InitInstance();
  const int exitCode = app ? app->ExitInstance() : 0;
  AfxOleTerm();
  return exitCode;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return AfxWinMain(); }
