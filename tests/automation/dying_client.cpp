// An automation client that dies holding its objects: it creates them from one class factory,
// signals the named event given to it, and then waits until the test ends it by force.
//   automation_dying_client OBJECTS EVENT_NAME
#include <windows.h>

#include <cstdlib>
#include <vector>

#include "com_apartment.h"
#include "win32/unique_handle.h"

using orvelle::automation_test::ComApartment;
using orvelle::automation_test::ComRef;

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const int objects = std::atoi(argv[1]);
  ComApartment apartment;
  if (FAILED(apartment.Result())) return 3;

  CLSID clsid;
  if (FAILED(::CLSIDFromProgID(L"Orvelle.Application", &clsid))) return 4;
  ComRef<IClassFactory> factory;
  if (FAILED(::CoGetClassObject(clsid, CLSCTX_LOCAL_SERVER, nullptr, IID_IClassFactory, factory.Out())))
    return 5;
  std::vector<ComRef<IDispatch>> held(size_t(objects > 0 ? objects : 0));
  for (ComRef<IDispatch>& object : held)
    if (FAILED(factory->CreateInstance(nullptr, IID_IDispatch, object.Out()))) return 6;

  afx::UniqueKernelHandle ready(::OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[2]));
  if (!ready || !::SetEvent(ready.Get())) return 7;
  // Never released: the test ends this process while it holds everything.
  for (;;) ::Sleep(INFINITE);
}
