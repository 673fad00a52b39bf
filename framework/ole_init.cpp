// OLE's start-up and shut-down.
#include "ole_init.h"

#include <objbase.h>

#include "ole_object_factory.h"

namespace {

bool oleReady = false;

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
