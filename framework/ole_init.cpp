// OLE's start-up and shut-down.
#include "ole_init.h"

#include <objbase.h>

#include "ole_object_factory.h"

namespace {

bool oleReady = false;

}  // namespace

HRESULT AfxOleInit() {
  const HRESULT result = ::OleInitialize(nullptr);
  oleReady = SUCCEEDED(result);
  return result;
}

void AfxOleTerm() {
  COleObjectFactory::RevokeAll();
  if (oleReady) ::OleUninitialize();
  oleReady = false;
}
