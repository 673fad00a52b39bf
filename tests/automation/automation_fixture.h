// What every automation test does alike: the class as clients know it, its registration for
// this build, creating objects, and the copies of Orvelle.exe they start.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>
#include <string>

#include "com_apartment.h"
#include "copies.h"
#include "tests/support/build_processor.h"

namespace orvelle::automation_test {

// The class and its interface as clients know them.
inline constexpr CLSID kOrvelleClass = {0x6e0b3b8a, 0x4f1d, 0x4c84, {0x9c, 0x3e, 0x2b, 0x7a, 0x51, 0xd0, 0xc9, 0xe1}};
inline constexpr IID kOrvelleInterface = {0xc5a1f7d2, 0x8b34, 0x4e6a, {0xa1, 0xf0, 0x3d, 0x9b, 0x27, 0xe4, 0xc6, 0x10}};
// The type library that describes them, and the marshaller that carries such interfaces.
inline constexpr GUID kOrvelleLibrary = {0x0e740fbb, 0x0f61, 0x49d5, {0xb1, 0x29, 0xa5, 0x9b, 0x66, 0x85, 0x83, 0xe1}};
inline constexpr char kTypeLibraryMarshaller[] = "{00020424-0000-0000-C000-000000000046}";
inline constexpr char kQuitQuestion[] = "Are you sure you want to quit?";
// How long a copy that is meant to go on running is watched for not ending.
inline constexpr Milliseconds kSettle{1000};

inline std::string GuidText(REFGUID guid) {
  wchar_t text[40] = {};  // a GUID in braces is 38 characters
  ::StringFromGUID2(guid, text, 40);
  return std::string(text, text + wcslen(text));
}

inline std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

inline std::string ClassKey() { return "CLSID\\" + GuidText(kOrvelleClass); }

// Whether the registry leads COM to this build's Orvelle.exe.
inline std::string LibraryKey() { return "TypeLib\\" + GuidText(kOrvelleLibrary); }
inline std::string InterfaceKey() { return "Interface\\" + GuidText(kOrvelleInterface); }

// Whether the registry leads COM to this build's Orvelle.exe, for the class and for the type
// library the marshaller reads its interface from.
inline bool RegisteredForThisBuild() {
  const std::string server = DefaultValue(HKEY_CLASSES_ROOT, ClassKey() + "\\LocalServer32");
  const std::string library = DefaultValue(HKEY_CLASSES_ROOT, LibraryKey() + "\\1.0\\0\\" + test::kTypeLibrarySystem);
  return DefaultValue(HKEY_CLASSES_ROOT, "Orvelle.Application\\CLSID") == GuidText(kOrvelleClass) &&
         Lower(server).find(Lower(OrvelleExePath())) != std::string::npos &&
         Lower(library) == Lower(OrvelleExePath()) &&
         DefaultValue(HKEY_CLASSES_ROOT, InterfaceKey() + "\\ProxyStubClsid32") == kTypeLibraryMarshaller &&
         DefaultValue(HKEY_CLASSES_ROOT, InterfaceKey() + "\\TypeLib") == GuidText(kOrvelleLibrary);
}

class AutomationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_HRESULT_SUCCEEDED(apartment_.Result());
    // Every ordinary start writes the entries; a fresh prefix has none yet.
    if (!RegisteredForThisBuild()) {
      Process user = Process::Start(OrvelleExePath());
      ShownMainWindow(user);
      QuitAnsweringYes(user, QuitWay::QuitCommand);
      ASSERT_TRUE(user.EndsWithin()) << "an ordinary start did not end on quit";
      ASSERT_TRUE(RegisteredForThisBuild()) << "an ordinary start did not register the class";
    }
  }

  static CLSID OrvelleClass() {
    CLSID clsid{};
    HRESULT result = ::CLSIDFromProgID(L"Orvelle.Application", &clsid);
    if (FAILED(result)) throw std::runtime_error("no class for the ProgID: " + std::to_string(result));
    return clsid;
  }

  // A new object, reached through the interface `iid`.
  template <class Interface = IDispatch>
  static ComRef<Interface> CreateObject(REFIID iid = IID_IDispatch) {
    ComRef<Interface> object;
    HRESULT result = ::CoCreateInstance(OrvelleClass(), nullptr, CLSCTX_LOCAL_SERVER, iid, object.Out());
    if (FAILED(result)) throw std::runtime_error("CoCreateInstance failed: " + std::to_string(result));
    return object;
  }

  // Runs `request` and gives the one copy of Orvelle.exe that started meanwhile.
  template <class Request>
  static Process CopyStartedBy(Request request) {
    const std::set<DWORD> before = OrvelleProcessIds();
    request();
    std::set<DWORD> started;
    WaitUntil([&] {
      started.clear();
      for (DWORD id : OrvelleProcessIds())
        if (!before.count(id)) started.insert(id);
      return started.size() == 1;
    });
    if (started.size() != 1)
      throw std::runtime_error(std::to_string(started.size()) + " copies started instead of one");
    return Process::Open(*started.begin());
  }

  static HWND ShownMainWindow(const Process& copy) {
    HWND window = nullptr;
    WaitUntil([&] { return (window = MainWindowOf(copy.Id())) && ::IsWindowVisible(window); });
    if (!window || !::IsWindowVisible(window))
      throw std::runtime_error("no main window shows for process " + std::to_string(copy.Id()));
    return window;
  }

  // Asks to quit in `way` and answers the question with Yes.
  static void QuitAnsweringYes(const Process& copy, QuitWay way) {
    StartQuit(MainWindowOf(copy.Id()), way);
    HWND box = nullptr;
    if (!WaitUntil([&] { return (box = MessageBoxOf(copy.Id())) != nullptr; }))
      throw std::runtime_error(std::string("no question after ") + NameOf(way));
    EXPECT_EQ(MessageBoxText(box), kQuitQuestion);
    AnswerYes(box);
    if (!WaitUntil([&] { return !::IsWindow(box); })) throw std::runtime_error("the question stayed");
  }

  static void ExpectHiddenAndRunning(const Process& copy) {
    HWND window = MainWindowOf(copy.Id());
    ASSERT_NE(window, nullptr) << "the main window is gone";
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindowVisible(window); })) << "the window still shows";
    EXPECT_FALSE(WaitUntil([&] { return MessageBoxOf(copy.Id()) != nullptr; }, kSettle))
        << "the question came a second time";
    EXPECT_TRUE(copy.IsRunning()) << "the copy ended although a client holds its object";
  }

  static void ExpectEndsCleanly(const Process& copy) {
    ASSERT_TRUE(copy.EndsWithin()) << "the copy goes on running";
    EXPECT_EQ(copy.ExitCode(), 0u);
  }

  ComApartment apartment_;
  CopyReaper reaper_;  // after the apartment: copies go before COM does
};

}  // namespace orvelle::automation_test
