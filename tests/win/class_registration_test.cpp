// The registry entries that lead COM to a server, written by a copy of this test program from a
// folder whose name the ANSI code page lacks: the server is named by its whole wide path.
#include "framework/class_registration.h"

#include <gtest/gtest.h>
#include <objbase.h>

#include <cstring>
#include <optional>
#include <string>

#include "framework/win_app.h"
#include "tests/support/test_files.h"
#include "tests/support/text_conversion.h"
#include "win32/registry_text.h"
#include "win32/unique_process_information.h"

namespace {

// A class of the test's own, so that the program's registration is left alone.
// {3F1B7C2E-9A64-4D0B-8E55-61C2A7D94B13}
constexpr CLSID kTestClass = {0x3f1b7c2e, 0x9a64, 0x4d0b,
                              {0x8e, 0x55, 0x61, 0xc2, 0xa7, 0xd9, 0x4b, 0x13}};
constexpr wchar_t kTestProgId[] = L"Orvelle.RegistrationTest";
// Run with this, the program registers the test's class and ends with the registration's HRESULT.
constexpr char kRegisterSwitch[] = "--register-test-class";

std::wstring ClsidText() {
  wchar_t text[40] = {};  // 38 characters and the terminating zero
  ::StringFromGUID2(kTestClass, text, 40);
  return text;
}

std::optional<std::wstring> DefaultValue(HKEY root, const std::wstring& key) {
  return afx::ReadRegistryText(root, key.c_str());
}

// Wherever the registration may have written them.
void RemoveTestEntries() {
  for (const std::wstring& classes : {std::wstring(L"Software\\Classes\\"), std::wstring()}) {
    const HKEY root = classes.empty() ? HKEY_CLASSES_ROOT : HKEY_CURRENT_USER;
    ::RegDeleteTreeW(root, (classes + L"CLSID\\" + ClsidText()).c_str());
    ::RegDeleteTreeW(root, (classes + kTestProgId).c_str());
  }
}

// The program's exit code, or nothing when it could not be run.
std::optional<DWORD> RunAndWait(std::wstring commandLine) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  afx::UniqueProcessInformation started;
  if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, started.Put()))
    return std::nullopt;
  DWORD code = 0;
  if (::WaitForSingleObject(started.Process(), 30000) != WAIT_OBJECT_0 ||
      !::GetExitCodeProcess(started.Process(), &code))
    return std::nullopt;
  return code;
}

TEST(ClassRegistration, NamesTheServerByItsWholePathFromAFolderInAnyScript) {
  orvelle::test::TemporaryFolder folder;
  const std::wstring programFolder =
      folder.File(L"\u041a\u0438\u043d\u043e \u6771\u4eac \U0001f3b5 Cafe\u0301");
  ASSERT_TRUE(::CreateDirectoryW(programFolder.c_str(), nullptr));
  const std::wstring program = programFolder + L"\\server.exe";
  ASSERT_TRUE(::CopyFileW(AfxGetModulePath().c_str(), program.c_str(), TRUE));
  RemoveTestEntries();

  const std::wstring kRegister(kRegisterSwitch, kRegisterSwitch + std::strlen(kRegisterSwitch));
  ASSERT_EQ(RunAndWait(L"\"" + program + L"\" " + kRegister), DWORD(0));

  const std::wstring clsid = ClsidText();
  const std::wstring server = L"\"" + program + L"\" /Automation";
  const struct {
    HKEY root;
    std::wstring key, value;
  } expected[] = {
      {HKEY_CURRENT_USER, L"Software\\Classes\\CLSID\\" + clsid + L"\\LocalServer32", server},
      {HKEY_CURRENT_USER, L"Software\\Classes\\CLSID\\" + clsid + L"\\ProgID", kTestProgId},
      {HKEY_CURRENT_USER, L"Software\\Classes\\" + std::wstring(kTestProgId) + L"\\CLSID", clsid},
      // Where COM looks.
      {HKEY_CLASSES_ROOT, L"CLSID\\" + clsid + L"\\LocalServer32", server},
  };
  for (const auto& entry : expected)
    EXPECT_EQ(DefaultValue(entry.root, entry.key), entry.value) << orvelle::test::Utf8(entry.key);
  RemoveTestEntries();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], kRegisterSwitch) == 0)
    return int(afx::RegisterServerClass(kTestClass, kTestProgId));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
