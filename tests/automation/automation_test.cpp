// Orvelle.exe as an automation server, used by a real COM client: this test program asks COM
// for "Orvelle.Application" as any automation client does, and watches the copies that OLE
// starts for it, their windows and how they end.
#include <windows.h>
#include <ocidl.h>
#include <oleauto.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "automation_fixture.h"
#include "win32/unique_handle.h"

namespace orvelle::automation_test {
namespace {

TEST_F(AutomationTest, EachObjectStartsACopyOfItsOwnThatEndsWithIt) {
  Process user = Process::Start(OrvelleExePath());
  ShownMainWindow(user);

  ComRef<IDispatch> first, second;
  Process firstCopy = CopyStartedBy([&] { first = CreateObject(); });
  Process secondCopy = CopyStartedBy([&] { second = CreateObject(); });
  ShownMainWindow(firstCopy);
  ShownMainWindow(secondCopy);

  // Neither object went to the user's copy: with nothing attached, a confirmed quit ends it.
  QuitAnsweringYes(user, QuitWay::QuitCommand);
  ExpectEndsCleanly(user);

  // Released while its window shows and nobody asked to quit, an object ends its own copy only.
  first.Reset();
  ExpectEndsCleanly(firstCopy);
  EXPECT_TRUE(secondCopy.IsRunning());
  second.Reset();
  ExpectEndsCleanly(secondCopy);
}

// Its members and type information: see playlist_client_test.cpp.
TEST_F(AutomationTest, DispatchInterfaceRefusesNamesAndMembersItLacks) {
  ComRef<IDispatch> object;
  Process copy = CopyStartedBy([&] { object = CreateObject(); });

  // Names an automation client would try, one at a time and several together.
  const std::vector<std::vector<std::wstring>> nameLists = {
      {L"Quit"}, {L"Application"}, {L"Name"}, {L"Pause", L"Track"}};
  for (const std::vector<std::wstring>& names : nameLists) {
    std::vector<LPOLESTR> pointers;
    for (const std::wstring& name : names) pointers.push_back(const_cast<LPOLESTR>(name.c_str()));
    std::vector<DISPID> ids(names.size(), 1234);
    EXPECT_EQ(object->GetIDsOfNames(IID_NULL, pointers.data(), UINT(pointers.size()), LOCALE_USER_DEFAULT,
                                    ids.data()),
              DISP_E_UNKNOWNNAME)
        << std::string(names[0].begin(), names[0].end());
    for (DISPID id : ids) EXPECT_EQ(id, DISPID_UNKNOWN);
  }

  struct Call {
    DISPID member;
    WORD kind;
    bool withArgument;
  };
  const Call calls[] = {{99, DISPATCH_PROPERTYGET, false},
                        {100, DISPATCH_METHOD, false},
                        {101, DISPATCH_METHOD | DISPATCH_PROPERTYGET, true},
                        {DISPID_EVALUATE, DISPATCH_METHOD, false},
                        {102, DISPATCH_PROPERTYPUT, true}};
  for (const Call& call : calls) {
    VARIANT argument;
    ::VariantInit(&argument);
    argument.vt = VT_I4;
    argument.lVal = 7;
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{};
    if (call.withArgument) {
      parameters.rgvarg = &argument;
      parameters.cArgs = 1;
    }
    if (call.kind == DISPATCH_PROPERTYPUT) {
      parameters.rgdispidNamedArgs = &putId;
      parameters.cNamedArgs = 1;
    }
    VARIANT result;
    ::VariantInit(&result);
    EXCEPINFO exception{};
    UINT argumentError = 0;
    EXPECT_EQ(object->Invoke(call.member, IID_NULL, LOCALE_USER_DEFAULT, call.kind, &parameters,
                             call.kind == DISPATCH_PROPERTYPUT ? nullptr : &result, &exception, &argumentError),
              DISP_E_MEMBERNOTFOUND)
        << "member " << call.member << ", kind " << call.kind;
    EXPECT_EQ(result.vt, VT_EMPTY);
    ::VariantClear(&result);
  }
  EXPECT_TRUE(copy.IsRunning());
}

// Its own dual interface reaches the client through the type library marshaller.
TEST_F(AutomationTest, AnswersOnlyItsOwnInterfaces) {
  ComRef<IDispatch> object;
  Process copy = CopyStartedBy([&] { object = CreateObject(); });
  ComRef<IUnknown> identity;
  ASSERT_EQ(object->QueryInterface(IID_IUnknown, identity.Out()), S_OK);

  struct Asked {
    const char* name;
    IID iid;
    bool answered;
  };
  const Asked interfaces[] = {
      {"IUnknown", IID_IUnknown, true},
      {"IDispatch", IID_IDispatch, true},
      {"IOrvelleApplication", kOrvelleInterface, true},
      {"ISupportErrorInfo", IID_ISupportErrorInfo, true},
      {"IPersist", IID_IPersist, false},
      {"IClassFactory", IID_IClassFactory, false},
      {"IConnectionPointContainer", IID_IConnectionPointContainer, false},
      {"IProvideClassInfo", IID_IProvideClassInfo, false},
      {"IOleObject", IID_IOleObject, false},
  };
  for (const Asked& asked : interfaces) {
    ComRef<IUnknown> answer;
    HRESULT result = object->QueryInterface(asked.iid, answer.Out());
    if (asked.answered) {
      EXPECT_EQ(result, S_OK) << asked.name;
      ASSERT_TRUE(answer) << asked.name;
      // Whatever it was reached through, it is the same object.
      ComRef<IUnknown> answerIdentity;
      EXPECT_EQ(answer->QueryInterface(IID_IUnknown, answerIdentity.Out()), S_OK) << asked.name;
      EXPECT_EQ(answerIdentity.Get(), identity.Get()) << asked.name;
    } else {
      EXPECT_EQ(result, E_NOINTERFACE) << asked.name;
      EXPECT_FALSE(answer) << asked.name;
    }
  }
  EXPECT_TRUE(copy.IsRunning());
}

TEST_F(AutomationTest, CreationForAnInterfaceItLacksFailsAndEndsTheCopy) {
  ComRef<IClassFactory> factory;
  Process copy = CopyStartedBy([&] {
    ASSERT_HRESULT_SUCCEEDED(
        ::CoGetClassObject(OrvelleClass(), CLSCTX_LOCAL_SERVER, nullptr, IID_IClassFactory, factory.Out()));
  });
  ASSERT_TRUE(factory);
  ShownMainWindow(copy);
  ComRef<IUnknown> object;
  const HRESULT created = factory->CreateInstance(nullptr, IID_IPersist, object.Out());
  EXPECT_FALSE(object);
  // The object it made went at once, and with it the copy's last reason to run. Wine sends a
  // call's reply from a thread of its RPC runtime after the call has returned in the copy, so
  // a copy that ends at once may take the reply with it: then the call fails as calls into a
  // copy that is gone fail. Either way the copy ends by itself, and cleanly.
  EXPECT_TRUE(created == E_NOINTERFACE || created == HRESULT_FROM_WIN32(RPC_S_CALL_FAILED))
      << "CreateInstance gave " << std::hex << created;
  ExpectEndsCleanly(copy);
}

class QuitWhileHeld : public AutomationTest, public ::testing::WithParamInterface<QuitWay> {};

TEST_P(QuitWhileHeld, HidesTheWindowUntilTheObjectIsReleased) {
  ComRef<IDispatch> object;
  Process copy = CopyStartedBy([&] { object = CreateObject(); });
  ShownMainWindow(copy);

  QuitAnsweringYes(copy, GetParam());
  ExpectHiddenAndRunning(copy);

  object.Reset();
  ExpectEndsCleanly(copy);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, QuitWhileHeld,
                         ::testing::Values(QuitWay::QuitCommand, QuitWay::EscapeKey, QuitWay::TitleBarClose),
                         [](const ::testing::TestParamInfo<QuitWay>& info) { return NameOf(info.param); });

// Two objects a client made from the one class factory it holds: both live in one copy.
struct TwoObjectsCase {
  const char* name;
  bool quitFirst;          // quit while both live, or after the first release
  bool releaseLaterFirst;  // the later object is the one the window took last
};

class TwoObjectsInOneCopy : public AutomationTest, public ::testing::WithParamInterface<TwoObjectsCase> {};

TEST_P(TwoObjectsInOneCopy, QuitHidesWhileEitherLivesAndTheLastReleaseEndsTheCopy) {
  const TwoObjectsCase& test = GetParam();
  ComRef<IClassFactory> factory;
  Process copy = CopyStartedBy([&] {
    ASSERT_HRESULT_SUCCEEDED(
        ::CoGetClassObject(OrvelleClass(), CLSCTX_LOCAL_SERVER, nullptr, IID_IClassFactory, factory.Out()));
  });
  ASSERT_TRUE(factory);
  const std::set<DWORD> running = OrvelleProcessIds();
  ComRef<IDispatch> earlier, later;
  ASSERT_HRESULT_SUCCEEDED(factory->CreateInstance(nullptr, IID_IDispatch, earlier.Out()));
  ASSERT_HRESULT_SUCCEEDED(factory->CreateInstance(nullptr, IID_IDispatch, later.Out()));
  EXPECT_EQ(OrvelleProcessIds(), running) << "a creation through the held factory started a copy";
  factory.Reset();  // without a lock on the server, the factory keeps nothing alive
  ShownMainWindow(copy);

  ComRef<IDispatch>& releasedFirst = test.releaseLaterFirst ? later : earlier;
  ComRef<IDispatch>& releasedLast = test.releaseLaterFirst ? earlier : later;
  if (test.quitFirst) {
    QuitAnsweringYes(copy, QuitWay::QuitCommand);
    ExpectHiddenAndRunning(copy);
    releasedFirst.Reset();
    EXPECT_FALSE(copy.EndsWithin(kSettle)) << "the copy ended while an object lives";
  } else {
    releasedFirst.Reset();
    EXPECT_FALSE(copy.EndsWithin(kSettle)) << "the copy ended while an object lives";
    QuitAnsweringYes(copy, QuitWay::EscapeKey);
    ExpectHiddenAndRunning(copy);
  }
  releasedLast.Reset();
  ExpectEndsCleanly(copy);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, TwoObjectsInOneCopy,
                         ::testing::Values(TwoObjectsCase{"ReleaseEarlierThenQuit", false, false},
                                           TwoObjectsCase{"ReleaseLaterThenQuit", false, true},
                                           TwoObjectsCase{"QuitThenReleaseEarlier", true, false},
                                           TwoObjectsCase{"QuitThenReleaseLater", true, true}),
                         [](const ::testing::TestParamInfo<TwoObjectsCase>& info) { return info.param.name; });

// A client process that ends by force while it holds its objects, so COM never hears of
// their release.
struct DeadClientCase {
  const char* name;
  int objects;
  bool quitBeforeDeath;
};

class ClientDiesHolding : public AutomationTest, public ::testing::WithParamInterface<DeadClientCase> {};

TEST_P(ClientDiesHolding, CopyDoesNotRunHiddenForEver) {
  const DeadClientCase& test = GetParam();
  const std::string eventName = "OrvelleAutomationTestReady-" + std::to_string(::GetCurrentProcessId());
  afx::UniqueKernelHandle ready(::CreateEventA(nullptr, TRUE, FALSE, eventName.c_str()));
  ASSERT_TRUE(ready);
  std::optional<Process> client;
  Process copy = CopyStartedBy([&] {
    client.emplace(Process::Start(DyingClientPath(), std::to_string(test.objects) + " " + eventName));
    WaitUntil([&] { return ::WaitForSingleObject(ready.Get(), 0) == WAIT_OBJECT_0 || !client->IsRunning(); });
  });
  ASSERT_EQ(::WaitForSingleObject(ready.Get(), 0), WAIT_OBJECT_0)
      << "the client did not get its objects; it ended with " << client->ExitCode();
  HWND window = ShownMainWindow(copy);

  if (test.quitBeforeDeath) {
    QuitAnsweringYes(copy, QuitWay::QuitCommand);
    ExpectHiddenAndRunning(copy);
    client->Kill();
  } else {
    client->Kill();
    // The user still has the window in front of them: it stays until they quit.
    EXPECT_FALSE(copy.EndsWithin(kSettle));
    EXPECT_TRUE(::IsWindowVisible(window));
    // Nothing holds the window any more: the first Yes ends it.
    QuitAnsweringYes(copy, QuitWay::QuitCommand);
  }
  ExpectEndsCleanly(copy);
}

INSTANTIATE_TEST_SUITE_P(WhileShownOrHidden, ClientDiesHolding,
                         ::testing::Values(DeadClientCase{"OneObjectWindowShown", 1, false},
                                           DeadClientCase{"TwoObjectsWindowShown", 2, false},
                                           DeadClientCase{"TwoObjectsWindowHidden", 2, true}),
                         [](const ::testing::TestParamInfo<DeadClientCase>& info) { return info.param.name; });

// The registry as an ordinary start finds it: the entries missing, or left by another copy.
struct RegistryCase {
  const char* name;
  bool stale;
};

class OrdinaryStart : public AutomationTest, public ::testing::WithParamInterface<RegistryCase> {};

#ifdef _WIN64
// The default value of a key of the user's classes as a 32-bit program reads them; empty when
// there is none.
std::string DefaultValueIn32BitView(const std::string& key) {
  afx::UniqueRegistryKey classes;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Classes", 0, KEY_READ | KEY_WOW64_32KEY,
                      classes.Put()) != ERROR_SUCCESS)
    return {};
  return DefaultValue(classes.Get(), key);
}
#endif

TEST_P(OrdinaryStart, RefreshesTheRegistryEntriesAndEndsOnQuit) {
  const std::string classKey = ClassKey();
  for (const std::string& root : {std::string(), std::string("Software\\Classes\\")}) {
    HKEY hive = root.empty() ? HKEY_CLASSES_ROOT : HKEY_CURRENT_USER;
    if (GetParam().stale) {
      SetDefaultValue(hive, root + "Orvelle.Application\\CLSID", "{00000000-0000-0000-0000-000000000001}");
      SetDefaultValue(hive, root + classKey + "\\LocalServer32", "\"C:\\gone\\Orvelle.exe\" /Automation");
      SetDefaultValue(hive, root + LibraryKey() + "\\1.0\\0\\" + test::kTypeLibrarySystem, "C:\\gone\\Orvelle.exe");
#ifdef _WIN64
      SetDefaultValue(hive, root + LibraryKey() + "\\1.0\\0\\win32", "C:\\gone\\Orvelle.exe");
#endif
      SetDefaultValue(hive, root + InterfaceKey() + "\\ProxyStubClsid32", "{00000000-0000-0000-0000-000000000002}");
    } else {
      for (const std::string& key : {std::string("Orvelle.Application"), classKey, LibraryKey(), InterfaceKey()})
        DeleteKey(hive, root + key);
    }
  }
  ASSERT_FALSE(RegisteredForThisBuild());

  Process user = Process::Start(OrvelleExePath());
  ShownMainWindow(user);  // the entries are written before the window shows
  EXPECT_TRUE(RegisteredForThisBuild());
  EXPECT_EQ(DefaultValue(HKEY_CLASSES_ROOT, classKey + "\\ProgID"), "Orvelle.Application");
  CLSID found{};
  EXPECT_EQ(::CLSIDFromProgID(L"Orvelle.Application", &found), S_OK);
  EXPECT_EQ(GuidText(found), GuidText(kOrvelleClass));
  EXPECT_EQ(DefaultValue(HKEY_CLASSES_ROOT, classKey + "\\TypeLib"), GuidText(kOrvelleLibrary));
  EXPECT_EQ(DefaultValue(HKEY_CLASSES_ROOT, InterfaceKey() + "\\ProxyStubClsid"), kTypeLibraryMarshaller);
  EXPECT_EQ(DefaultValue(HKEY_CLASSES_ROOT, LibraryKey() + "\\1.0\\FLAGS"), "0");
#ifdef _WIN64
  // A 32-bit client bound to the interface finds its marshaller and the library, for its own
  // system, in its view of the registry.
  EXPECT_EQ(Lower(DefaultValueIn32BitView(LibraryKey() + "\\1.0\\0\\win32")), Lower(OrvelleExePath()));
  EXPECT_EQ(DefaultValueIn32BitView(InterfaceKey() + "\\ProxyStubClsid32"), kTypeLibraryMarshaller);
  EXPECT_EQ(DefaultValueIn32BitView(InterfaceKey() + "\\TypeLib"), GuidText(kOrvelleLibrary));
#endif
  QuitAnsweringYes(user, QuitWay::QuitCommand);
  ExpectEndsCleanly(user);

  // COM starts the class from these entries, and carries its interface by the type library.
  ComRef<IDispatch> object;
  Process copy = CopyStartedBy([&] { object = CreateObject(); });
  ComRef<IUnknown> own;
  EXPECT_EQ(object->QueryInterface(kOrvelleInterface, own.Out()), S_OK);
  own.Reset();
  object.Reset();
  ExpectEndsCleanly(copy);
}

INSTANTIATE_TEST_SUITE_P(MissingOrStale, OrdinaryStart,
                         ::testing::Values(RegistryCase{"Missing", false}, RegistryCase{"Stale", true}),
                         [](const ::testing::TestParamInfo<RegistryCase>& info) { return info.param.name; });

}  // namespace
}  // namespace orvelle::automation_test
