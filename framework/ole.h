// OLE for the application: start-up and shut-down, the count of live automation objects,
// and the class factories that publish creatable classes.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>

// Initialises OLE for the program's one thread; false when it cannot be.
BOOL AfxOleInit();
// Undoes AfxOleInit at the end of the program; harmless when it failed.
void AfxOleTerm();

// Counts the live automation objects and the clients' locks on the server; when the count
// falls back to zero, the application hears OnLastObjectReleased.
void AfxOleLockApp();
void AfxOleUnlockApp();

// An object clients reach through COM: its reference count, and with automation enabled
// an IDispatch without methods or properties (and no type information).
class CCmdTarget {
 public:
  CCmdTarget() : dispatch_(*this) {}
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;
  virtual ~CCmdTarget() = default;

  // From now on the object answers IDispatch.
  void EnableAutomation() { automation_ = true; }

  ULONG ExternalAddRef();
  ULONG ExternalRelease();
  // IUnknown, and with automation IDispatch and the class's own dispatch interface.
  HRESULT ExternalQueryInterface(REFIID iid, void** object);

 protected:
  // The last reference went: the object deletes itself.
  virtual void OnFinalRelease() { delete this; }
  // The interface map's entry: the class's own dispatch interface, answered by IDispatch.
  virtual const IID* DispatchInterfaceId() const { return nullptr; }

 private:
  class Dispatch : public IDispatch {
   public:
    explicit Dispatch(CCmdTarget& owner) : owner_(owner) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return owner_.ExternalAddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return owner_.ExternalRelease(); }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*,
                                     EXCEPINFO*, UINT*) override;

   private:
    CCmdTarget& owner_;
  };

  Dispatch dispatch_;
  LONG references_ = 0;
  bool automation_ = false;
};

// How a factory makes an object of a class without knowing the class.
struct CRuntimeClass {
  CCmdTarget* (*m_pfnCreateObject)();
};

// Publishes one creatable class: its registry entries, and its class object while a copy
// that OLE started is running.
class COleObjectFactory {
 public:
  COleObjectFactory(REFCLSID clsid, const CRuntimeClass* runtimeClass, BOOL multipleInstances,
                    const char* progId);
  COleObjectFactory(const COleObjectFactory&) = delete;
  COleObjectFactory& operator=(const COleObjectFactory&) = delete;
  ~COleObjectFactory();

  // Writes the registry entries of every factory, for the current user.
  static BOOL UpdateRegistryAll();
  // Makes every factory's class object reachable by clients of this copy, and watches the
  // process that started the copy. Windows releases the objects of a client that died once it
  // has missed its pings for a few minutes; Wine never does. Under Wine that process is the
  // client itself (on Windows, the service that starts servers, which does not end): once it
  // has ended, the application hears OnClientEnded; COM may never release that client's objects.
  static BOOL RegisterAll();
  // Withdraws the class objects and ends the watch; AfxOleTerm does it at exit.
  static void RevokeAll();

  BOOL UpdateRegistry() const;

 private:
  CLSID clsid_;
  const CRuntimeClass* runtimeClass_;
  BOOL multipleInstances_;
  const char* progId_;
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

  ClassFactory classFactory_{*this};
  DWORD registration_ = 0;
  COleObjectFactory* next_ = nullptr;
};
