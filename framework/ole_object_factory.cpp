// The class factories: their list, their class objects for COM, and what they register.
#include "ole_object_factory.h"

#include "class_registration.h"
#include "client_watch.h"
#include "cmd_target.h"
#include "com_error.h"
#include "ole_lock.h"

namespace {

// Head of the list linked through m_pNextFactory. It is null before any constructor runs, so
// factories may be globals in any source file.
COleObjectFactory* firstFactory = nullptr;

}  // namespace

// Each factory puts itself at the front: A made before B gives the list B, A.
COleObjectFactory::COleObjectFactory(REFCLSID clsid, const CRuntimeClass* runtimeClass,
                                     BOOL multipleInstances, const wchar_t* progId)
    : m_clsid(clsid),
      m_pRuntimeClass(runtimeClass),
      m_multipleInstances(multipleInstances),
      m_progId(progId),
      m_pNextFactory(firstFactory) {
  firstFactory = this;
}

COleObjectFactory::~COleObjectFactory() {
  // Walks the links, not the factories, so that unlinking the first factory changes firstFactory
  // itself without a special case.
  for (COleObjectFactory** link = &firstFactory; *link; link = &(*link)->m_pNextFactory) {
    if (*link == this) {
      *link = m_pNextFactory;
      break;
    }
  }
}

HRESULT COleObjectFactory::UpdateRegistry() const { return afx::RegisterServerClass(m_clsid, m_progId); }

HRESULT COleObjectFactory::UpdateRegistryAll() {
  HRESULT first = S_OK;
  for (const COleObjectFactory* factory = firstFactory; factory; factory = factory->m_pNextFactory) {
    const HRESULT updated = factory->UpdateRegistry();
    if (SUCCEEDED(first)) first = updated;
  }
  return first;
}

HRESULT COleObjectFactory::RegisterAll() {
  afx::WatchClient();
  HRESULT first = S_OK;
  for (COleObjectFactory* factory = firstFactory; factory; factory = factory->m_pNextFactory) {
    // With multiple instances every object starts a copy of its own: one creation a copy.
    DWORD use = factory->m_multipleInstances ? REGCLS_SINGLEUSE : REGCLS_MULTIPLEUSE;
    const HRESULT registered = ::CoRegisterClassObject(factory->m_clsid, &factory->m_classFactory,
                                                       CLSCTX_LOCAL_SERVER, use, &factory->m_registration);
    if (SUCCEEDED(first)) first = registered;
  }
  return first;
}

void COleObjectFactory::RevokeAll() {
  afx::StopWatchingClient();
  for (COleObjectFactory* factory = firstFactory; factory; factory = factory->m_pNextFactory) {
    // Zero marks a factory that is not registered. Clearing the cookie lets RevokeAll run again
    // without revoking twice.
    if (factory->m_registration) ::CoRevokeClassObject(factory->m_registration);
    factory->m_registration = 0;
  }
}

HRESULT STDMETHODCALLTYPE COleObjectFactory::ClassFactory::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  // Nothing is counted here: AddRef and Release return constants, because the class object is a
  // member of its factory.
  if (iid == IID_IUnknown || iid == IID_IClassFactory) {
    *object = static_cast<IClassFactory*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE COleObjectFactory::ClassFactory::CreateInstance(IUnknown* outer, REFIID iid,
                                                                          void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (outer) return CLASS_E_NOAGGREGATION;
  CCmdTarget* created = nullptr;
  try {
    created = owner_.m_pRuntimeClass->m_pfnCreateObject();
  } catch (...) {  // nothing crosses into COM
    return afx::CurrentExceptionResult();
  }
  if (!created) return E_OUTOFMEMORY;
  // The extra reference makes an object whose interface was refused go again at once.
  created->ExternalAddRef();
  HRESULT result = created->ExternalQueryInterface(iid, object);
  created->ExternalRelease();
  return result;
}

HRESULT STDMETHODCALLTYPE COleObjectFactory::ClassFactory::LockServer(BOOL lock) {
  // Locks share one count with the live objects, so taking off the last lock can itself bring
  // OnLastObjectReleased.
  if (lock) AfxOleLockApp();
  else AfxOleUnlockApp();
  return S_OK;
}
