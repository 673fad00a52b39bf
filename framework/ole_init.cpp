// OLE's start-up and shut-down, and the count of what clients hold.
#include "ole_init.h"

#include <objbase.h>

#include "ole_object_factory.h"
#include "win_app.h"

namespace {

bool oleReady = false;
LONG liveObjects = 0;

}  // namespace

BOOL AfxOleInit() {
  oleReady = SUCCEEDED(::OleInitialize(nullptr));
  return oleReady;
}

void AfxOleTerm() {
  COleObjectFactory::RevokeAll();
  if (oleReady) ::OleUninitialize();
  oleReady = false;
}

void AfxOleLockApp() { ::InterlockedIncrement(&liveObjects); }

void AfxOleUnlockApp() {
  if (::InterlockedDecrement(&liveObjects) != 0) return;
  if (CWinApp* app = AfxGetApp()) app->OnLastObjectReleased();
}
