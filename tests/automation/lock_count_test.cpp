// The count of what clients hold of a copy, inside one process: the application hears each
// time it falls back to zero, and never while anything is still held. And the class object
// COM hands a client: making the object can fail in every way, and the client gets a code
// for it, never a crash, with nothing counted for it.
#include <windows.h>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "com_apartment.h"
#include "framework/cmd_target.h"
#include "framework/ole_lock.h"
#include "framework/ole_object_factory.h"
#include "framework/win_app.h"

namespace {

using orvelle::automation_test::ComApartment;
using orvelle::automation_test::ComRef;

// A class of the test's own. {5B8E2C41-7D36-4F0A-9E21-C4A7B3D8F615}
constexpr CLSID kTestClass = {0x5b8e2c41, 0x7d36, 0x4f0a, {0x9e, 0x21, 0xc4, 0xa7, 0xb3, 0xd8, 0xf6, 0x15}};

enum class Making { kGivesNothing, kRunsOutOfMemory, kThrowsSomethingElse, kWorks };
Making making = Making::kWorks;

class Made : public CCmdTarget {
 public:
  Made() { EnableAutomation(); }
};

CCmdTarget* MakeObject() {
  switch (making) {
    case Making::kGivesNothing: return nullptr;
    case Making::kRunsOutOfMemory: throw std::bad_alloc();
    case Making::kThrowsSomethingElse: throw std::runtime_error("the object's constructor failed");
    case Making::kWorks: break;
  }
  return new Made;  // deletes itself on its last release
}
const CRuntimeClass kTestRuntimeClass{&MakeObject};

class CountingApp : public CWinApp {
 public:
  void OnLastObjectReleased() override { ++releases; }
  int releases = 0;
};

TEST(LockCount, ApplicationHearsEachTimeTheCountFallsBackToZero) {
  CountingApp app;
  struct Step {
    bool lock;
    int releasesAfter;
  };
  const Step steps[] = {
      {true, 0}, {true, 0}, {false, 0}, {true, 0}, {false, 0}, {false, 1},  // several held at once
      {true, 1}, {false, 2},                                                // and once more
  };
  int index = 0;
  for (const Step& step : steps) {
    if (step.lock) AfxOleLockApp();
    else AfxOleUnlockApp();
    EXPECT_EQ(app.releases, step.releasesAfter) << "after step " << index;
    ++index;
  }
}

TEST(ClassFactory, AnObjectThatCannotBeMadeIsTheClientsErrorAndHoldsNothing) {
  ComApartment apartment;
  ASSERT_HRESULT_SUCCEEDED(apartment.Result());
  CountingApp app;
  COleObjectFactory factory(kTestClass, &kTestRuntimeClass, FALSE, L"Orvelle.ClassFactoryTest");
  ASSERT_EQ(COleObjectFactory::RegisterAll(), S_OK);
  ComRef<IClassFactory> classObject;
  ASSERT_EQ(::CoGetClassObject(kTestClass, CLSCTX_LOCAL_SERVER, nullptr, IID_IClassFactory,
                               classObject.Out()),
            S_OK);

  struct Case {
    const char* name;
    Making making;
    HRESULT created;
  };
  const Case cases[] = {
      {"gives nothing", Making::kGivesNothing, E_OUTOFMEMORY},
      {"runs out of memory", Making::kRunsOutOfMemory, E_OUTOFMEMORY},
      {"throws something else", Making::kThrowsSomethingElse, E_UNEXPECTED},
      {"works", Making::kWorks, S_OK},
  };
  for (const Case& c : cases) {
    making = c.making;
    ComRef<IUnknown> object;
    EXPECT_EQ(classObject->CreateInstance(nullptr, IID_IUnknown, object.Out()), c.created) << c.name;
    EXPECT_EQ(bool(object), c.created == S_OK) << c.name;
  }
  // A lock a client takes and gives back is heard as ever: nothing that failed was counted.
  EXPECT_EQ(classObject->LockServer(TRUE), S_OK);
  EXPECT_EQ(classObject->LockServer(FALSE), S_OK);
  EXPECT_EQ(app.releases, 1);

  classObject.Reset();
  COleObjectFactory::RevokeAll();
}

}  // namespace
