// COleObjectFactory: publishes one creatable class: its registry entries, and its class
// object while a copy that OLE started is running.
#pragma once

#include <windows.h>
#include <objbase.h>

class CCmdTarget;

// How a factory makes an object of a class without knowing the class. What the function
// throws, the class object gives its client as a code (E_OUTOFMEMORY for std::bad_alloc).
struct CRuntimeClass {
  CCmdTarget* (*m_pfnCreateObject)();
};

class COleObjectFactory {
 public:
  COleObjectFactory(REFCLSID clsid, const CRuntimeClass* runtimeClass, BOOL multipleInstances,
                    const wchar_t* progId);
  COleObjectFactory(const COleObjectFactory&) = delete;
  COleObjectFactory& operator=(const COleObjectFactory&) = delete;
  ~COleObjectFactory();

  // Writes the registry entries of every factory, for the current user; the first failure,
  // once every factory has written what it could.
  static HRESULT UpdateRegistryAll();
  // Makes every factory's class object reachable by clients of this copy, and watches the
  // process that started the copy (see client_watch.h): once it has ended, the application
  // hears OnClientEnded, whatever COM still holds of that client's objects. The first
  // failure, once every factory has tried.
  static HRESULT RegisterAll();
  // Withdraws the class objects and ends the watch; AfxOleTerm does it at exit.
  static void RevokeAll();

 private:
  HRESULT UpdateRegistry() const;

  // The class object COM hands to clients: it lives as long as the factory.
  class ClassFactory : public IClassFactory {
   public:
    explicit ClassFactory(COleObjectFactory& owner) : owner_(owner) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

   private:
    COleObjectFactory& owner_;
  };

  CLSID m_clsid;
  const CRuntimeClass* m_pRuntimeClass;
  BOOL m_multipleInstances;
  const wchar_t* m_progId;
  ClassFactory m_classFactory{*this};
  DWORD m_registration = 0;
  COleObjectFactory* m_pNextFactory = nullptr;
};
