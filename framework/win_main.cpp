// The program's entry point: the application's start-up, and the end of OLE once it is done.
#include "ole_init.h"
#include "win_app.h"

namespace {

int AfxWinMain() {
  if (CWinApp* app = AfxGetApp()) app->InitInstance();
  AfxOleTerm();
  return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return AfxWinMain(); }
