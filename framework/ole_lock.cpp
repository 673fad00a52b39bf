#include "ole_lock.h"

#include <windows.h>

#include "win_app.h"

namespace {

LONG liveObjects = 0;

}  // namespace

void AfxOleLockApp() { ::InterlockedIncrement(&liveObjects); }

void AfxOleUnlockApp() {
  if (::InterlockedDecrement(&liveObjects) != 0) return;
  if (CWinApp* app = AfxGetApp()) app->OnLastObjectReleased();
}
