/*
 * Makes the program an automation server: it enters its classes in the registry, offers their
 * factories to COM and counts the locks held on it. AfxOleInit comes first; RegisterAll then
 * offers every linked factory and starts a watch on the parent process, and AfxOleTerm takes both
 * back before it closes OLE. A client's request goes through ClassFactory::CreateInstance to a new
 * CCmdTarget, which answers through its Dispatch member. An embedded or automated copy ends when
 * its last lock goes, a hidden one also when the parent process ends.
 */
#include "ole.h"

#include <objbase.h>
#include <tlhelp32.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/unique_handle.h"
#include "win_app.h"

namespace {

struct WaitTraits {  // a wait on the thread pool; unregistering waits for a running callback
  using Handle = HANDLE;
  static Handle Invalid() { return nullptr; }
  static void Release(Handle wait) { ::UnregisterWaitEx(wait, INVALID_HANDLE_VALUE); }
};
struct WindowClassTraits {
  using Handle = ATOM;
  static Handle Invalid() { return 0; }
  static void Release(Handle atom) { ::UnregisterClassA(MAKEINTATOM(atom), ::GetModuleHandleA(nullptr)); }
};

// Watches the process that started this copy and tells the program's thread, through a
// message-only window, once it has ended.
class ClientWatch {
 public:
  ClientWatch() = default;
  ClientWatch(const ClientWatch&) = delete;
  ClientWatch& operator=(const ClientWatch&) = delete;

  // False when the process cannot be watched: the copy then goes on as if it were not there.
  bool Start();

 private:
  static constexpr UINT kClientEnded = WM_APP;

  static void CALLBACK OnProcessEnded(void* window, BOOLEAN timedOut);
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // Released in reverse order: the wait first, so that no callback posts to a window that is gone.
  afx::UniqueKernelHandle client_;
  // Declared before the window so that it goes after it: a class cannot be unregistered while a
  // window of it exists.
  afx::UniqueHandle<WindowClassTraits> windowClass_;
  afx::UniqueWindow window_;
  afx::UniqueHandle<WaitTraits> wait_;
};

bool oleReady = false;
// Locks held through AfxOleLockApp and LockServer; the drop to zero is what may end the program.
LONG liveObjects = 0;
// Head of the list the factories form through next_. Set at compile time, so a factory with static
// storage in another file can link itself in at any point of startup.
COleObjectFactory* firstFactory = nullptr;
// Not owned: EnableAutomation enters an object and its destructor takes it out.
std::vector<CCmdTarget*> automationObjects;
// Set from RegisterAll to RevokeAll, and only if the watch could start.
std::unique_ptr<ClientWatch> clientWatch;

// Finds this process in a snapshot of all of them and reads its parent from there; 0 when the
// snapshot fails or has no such entry.
DWORD ParentProcessId() {
  afx::UniqueFile snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return 0;
  PROCESSENTRY32 entry{};
  // Process32First fails unless the size is filled in.
  entry.dwSize = sizeof(entry);
  for (BOOL more = ::Process32First(snapshot.Get(), &entry); more;
       more = ::Process32Next(snapshot.Get(), &entry)) {
    if (entry.th32ProcessID == ::GetCurrentProcessId()) return entry.th32ParentProcessID;
  }
  return 0;
}

bool ClientWatch::Start() {
  const DWORD parent = ParentProcessId();
  // SYNCHRONIZE is the one right that waiting on the process takes.
  client_.Reset(parent ? ::OpenProcess(SYNCHRONIZE, FALSE, parent) : nullptr);
  if (!client_) return false;

  const HINSTANCE instance = ::GetModuleHandleA(nullptr);
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = &ClientWatch::WindowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = "AfxOleClientWatch";
  windowClass_.Reset(::RegisterClassExA(&windowClass));
  if (!windowClass_) return false;
  window_.Reset(::CreateWindowExA(0, MAKEINTATOM(windowClass_.Get()), "", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                  nullptr, instance, nullptr));
  if (!window_) return false;

  HANDLE wait = nullptr;
  // The callback gets the window as its context. An ended process stays signalled, so without
  // WT_EXECUTEONLYONCE the wait would fire again and again.
  if (!::RegisterWaitForSingleObject(&wait, client_.Get(), &ClientWatch::OnProcessEnded, window_.Get(),
                                     INFINITE, WT_EXECUTEONLYONCE))
    return false;
  wait_.Reset(wait);
  return true;
}

// On a thread of the pool: only posts, everything else happens on the program's thread.
void CALLBACK ClientWatch::OnProcessEnded(void* window, BOOLEAN) {
  ::PostMessageA(static_cast<HWND>(window), kClientEnded, 0, 0);
}

// Runs on the thread that called Start, since that one created the window, and only while it
// dispatches messages.
LRESULT CALLBACK ClientWatch::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kClientEnded) return ::DefWindowProcA(window, message, wParam, lParam);
  // Should a handler let other objects go, those are not called any more.
  const std::vector<CCmdTarget*> alive = automationObjects;
  // Walks the copy, because a handler that destroys objects changes the list itself; the search in
  // the list skips those already gone.
  for (CCmdTarget* object : alive)
    if (std::find(automationObjects.begin(), automationObjects.end(), object) != automationObjects.end())
      object->OnClientEnded();
  // Hidden after a confirmed quit, the copy has no one left to serve.
  CWnd* main = AfxGetMainWnd();
  if (main && main->m_hWnd && !::IsWindowVisible(main->m_hWnd)) ::EndDialog(main->m_hWnd, IDCANCEL);
  return 0;
}

// Creates the key where it is missing. The null name stands for the key's default value, and the
// size counts the terminating null: "abc" is stored as 4 bytes.
bool SetDefaultValue(HKEY root, const std::string& subKey, const std::string& value) {
  HKEY opened = nullptr;
  if (::RegCreateKeyExA(root, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                        nullptr, &opened, nullptr) != ERROR_SUCCESS)
    return false;
  afx::UniqueRegistryKey key(opened);
  return ::RegSetValueExA(key.Get(), nullptr, 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(value.c_str()),
                          DWORD(value.size() + 1)) == ERROR_SUCCESS;
}

// Asks for the size first, then for the data. A missing key, a failed read or a type other than
// REG_SZ gives an empty string.
std::string DefaultValue(HKEY root, const std::string& subKey) {
  HKEY opened = nullptr;
  if (::RegOpenKeyExA(root, subKey.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return {};
  afx::UniqueRegistryKey key(opened);
  DWORD size = 0, type = 0;
  if (::RegQueryValueExA(key.Get(), nullptr, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      type != REG_SZ)
    return {};
  std::string value(size, '\0');
  if (::RegQueryValueExA(key.Get(), nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value.data()),
                         &size) != ERROR_SUCCESS)
    return {};
  // Stored text may or may not end in a null: "abc" comes back as 4 bytes or 3, and is cut to 3
  // either way.
  value.resize(strnlen(value.c_str(), size));
  return value;
}

struct ClassEntry {
  std::string key;
  std::string value;
};

}  // namespace

BOOL AfxOleInit() {
  // S_FALSE, for a thread already initialised, counts as success too and needs its OleUninitialize
  // just the same.
  oleReady = SUCCEEDED(::OleInitialize(nullptr));
  return oleReady;
}

void AfxOleTerm() {
  // Factories are revoked while OLE is still up.
  COleObjectFactory::RevokeAll();
  if (oleReady) ::OleUninitialize();
  oleReady = false;
}

void AfxOleLockApp() { ::InterlockedIncrement(&liveObjects); }

void AfxOleUnlockApp() {
  // Only the step to zero goes on, and below it only a copy started for automation ends; one the
  // user started stays.
  if (::InterlockedDecrement(&liveObjects) != 0) return;
  CWinApp* app = AfxGetApp();
  if (!app || !(app->RunEmbedded() || app->RunAutomated())) return;
  // The last client let go of this copy: it ends without asking anyone.
  if (CWnd* main = app->m_pMainWnd; main && main->m_hWnd) ::EndDialog(main->m_hWnd, IDCANCEL);
}

std::string ClsidText(REFCLSID clsid) {
  // The text takes 38 characters and a null, so 40 are enough.
  wchar_t wide[40] = {};
  ::StringFromGUID2(clsid, wide, 40);
  // Braces, hyphens and hex digits are all ASCII, so narrowing each character loses nothing.
  return std::string(wide, wide + wcslen(wide));
}

COleObjectFactory::COleObjectFactory(REFCLSID clsid, const CRuntimeClass* runtimeClass,
                                     BOOL multipleInstances, const char* progId)
    : clsid_(clsid),
      runtimeClass_(runtimeClass),
      multipleInstances_(multipleInstances),
      progId_(progId),
      next_(firstFactory) {
  firstFactory = this;
}

COleObjectFactory::~COleObjectFactory() {
  // The link is the pointer that leads to the factory, be it the head or another's next_, so
  // removing the first needs no case of its own.
  for (COleObjectFactory** link = &firstFactory; *link; link = &(*link)->next_) {
    if (*link == this) {
      *link = next_;
      break;
    }
  }
}

BOOL COleObjectFactory::UpdateRegistry() const {
  const std::string clsid = ClsidText(clsid_);
  const std::string progId = progId_;
  // The quotes keep a path with spaces in one piece when COM runs this command line.
  const std::string server = "\"" + AfxGetModulePath() + "\" /Automation";
  const ClassEntry entries[] = {
      {progId, progId},
      {progId + "\\CLSID", clsid},
      {"CLSID\\" + clsid, progId},
      {"CLSID\\" + clsid + "\\ProgID", progId},
      {"CLSID\\" + clsid + "\\LocalServer32", server},
  };
  // Per user, which needs no administrator rights; Windows shows these through
  // HKEY_CLASSES_ROOT. Where it does not (Wine), write them there too.
  BOOL ok = TRUE;
  HKEY opened = nullptr;
  if (::RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Classes", 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_CREATE_SUB_KEY | KEY_SET_VALUE, nullptr, &opened, nullptr) != ERROR_SUCCESS)
    return FALSE;
  afx::UniqueRegistryKey userClasses(opened);
  // &= does not stop at a failure: the remaining entries are still written.
  for (const ClassEntry& entry : entries) ok &= SetDefaultValue(userClasses.Get(), entry.key, entry.value);
  bool shown = true;
  // Reads every entry back through the merged view; a single difference has all of them written
  // there.
  for (const ClassEntry& entry : entries) shown &= DefaultValue(HKEY_CLASSES_ROOT, entry.key) == entry.value;
  if (!shown)
    for (const ClassEntry& entry : entries) ok &= SetDefaultValue(HKEY_CLASSES_ROOT, entry.key, entry.value);
  return ok;
}

BOOL COleObjectFactory::UpdateRegistryAll(BOOL registerClasses) {
  if (!registerClasses) return TRUE;  // nothing in the program ever removes the entries
  BOOL ok = TRUE;
  for (const COleObjectFactory* factory = firstFactory; factory; factory = factory->next_)
    ok &= factory->UpdateRegistry();
  return ok;
}

BOOL COleObjectFactory::RegisterAll() {
  if (!clientWatch) {
    clientWatch = std::make_unique<ClientWatch>();
    // A watch that failed is dropped, so a later call tries afresh.
    if (!clientWatch->Start()) clientWatch.reset();
  }
  BOOL ok = TRUE;
  for (COleObjectFactory* factory = firstFactory; factory; factory = factory->next_) {
    // With multiple instances every object starts a copy of its own: one creation a copy.
    DWORD use = factory->multipleInstances_ ? REGCLS_SINGLEUSE : REGCLS_MULTIPLEUSE;
    ok &= SUCCEEDED(::CoRegisterClassObject(factory->clsid_, &factory->classFactory_,
                                            CLSCTX_LOCAL_SERVER, use, &factory->registration_));
  }
  return ok;
}

void COleObjectFactory::RevokeAll() {
  // The watch goes first; its release waits for a callback under way.
  clientWatch.reset();
  for (COleObjectFactory* factory = firstFactory; factory; factory = factory->next_) {
    if (factory->registration_) ::CoRevokeClassObject(factory->registration_);
    // Zero marks it as revoked, so a second call passes over it.
    factory->registration_ = 0;
  }
}

HRESULT STDMETHODCALLTYPE COleObjectFactory::ClassFactory::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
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
  // An object here cannot become part of another one.
  if (outer) return CLASS_E_NOAGGREGATION;
  CCmdTarget* created = owner_.runtimeClass_->m_pfnCreateObject();
  if (!created) return E_OUTOFMEMORY;
  // The extra reference makes an object whose interface was refused go again at once.
  created->ExternalAddRef();
  // On success the client holds a reference of its own, which outlasts the release that follows.
  HRESULT result = created->ExternalQueryInterface(iid, object);
  created->ExternalRelease();
  return result;
}

// Shares its count with AfxOleLockApp, so a client's last unlock can end the program.
HRESULT STDMETHODCALLTYPE COleObjectFactory::ClassFactory::LockServer(BOOL lock) {
  if (lock) AfxOleLockApp();
  else AfxOleUnlockApp();
  return S_OK;
}

void CCmdTarget::EnableAutomation() {
  // Entered once, however often this is called.
  if (!automation_) automationObjects.push_back(this);
  automation_ = true;
}

CCmdTarget::~CCmdTarget() {
  automationObjects.erase(std::remove(automationObjects.begin(), automationObjects.end(), this),
                          automationObjects.end());
}

ULONG CCmdTarget::ExternalAddRef() { return ULONG(::InterlockedIncrement(&references_)); }

ULONG CCmdTarget::ExternalRelease() {
  // The count is kept in a local because OnFinalRelease may destroy the object; no member is
  // touched after it.
  LONG left = ::InterlockedDecrement(&references_);
  if (left == 0) OnFinalRelease();
  return ULONG(left);
}

HRESULT CCmdTarget::ExternalQueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  const IID* own = DispatchInterfaceId();
  // IUnknown is answered even without EnableAutomation; IDispatch and the class's own interface
  // only after it. All get the same pointer.
  if (iid == IID_IUnknown || (automation_ && (iid == IID_IDispatch || (own && iid == *own)))) {
    *object = static_cast<IDispatch*>(&dispatch_);
    ExternalAddRef();
    return S_OK;
  }
  return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE CCmdTarget::Dispatch::QueryInterface(REFIID iid, void** object) {
  // Passed on to the object, so that the reference is counted there.
  return owner_.ExternalQueryInterface(iid, object);
}

HRESULT STDMETHODCALLTYPE CCmdTarget::Dispatch::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;  // no type library
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CCmdTarget::Dispatch::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return DISP_E_BADINDEX;
}

HRESULT STDMETHODCALLTYPE CCmdTarget::Dispatch::GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID,
                                                              DISPID* ids) {
  // Every name is marked unknown, as the failure code requires; a null array is passed over.
  for (UINT i = 0; ids && i < count; ++i) ids[i] = DISPID_UNKNOWN;
  return DISP_E_UNKNOWNNAME;
}

HRESULT STDMETHODCALLTYPE CCmdTarget::Dispatch::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*,
                                                       VARIANT*, EXCEPINFO*, UINT*) {
  return DISP_E_MEMBERNOTFOUND;
}
