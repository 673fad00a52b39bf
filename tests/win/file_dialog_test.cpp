// CFileDialog choosing a thousand files at once, shown by this test's own thread and answered
// from another as a user answers it, in both of its dialogs: the system's current one, and the
// older one it falls back to where the system has no other (Windows XP), for which Wine writes
// the names without looking at the buffer's size.
#include <gtest/gtest.h>
#include <ole2.h>

#include <algorithm>
#include <exception>
#include <thread>

#include "framework/file_dialog.h"
#include "tests/driver/file_dialogs.h"
#include "tests/support/text_conversion.h"
#include "tests/support/test_files.h"

namespace orvelle {
namespace {

struct DialogSearch {
  HWND found;
};

BOOL CALLBACK FindFileDialog(HWND window, LPARAM lParam) {
  if (!::IsWindowVisible(window) || !e2e::IsFileDialog(window)) return TRUE;
  reinterpret_cast<DialogSearch*>(lParam)->found = window;
  return FALSE;
}

class ManyFiles : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr))); }
  void TearDown() override { ::OleUninitialize(); }
};

TEST_P(ManyFiles, AThousandTypedNamesComeBackWholeAsFullPaths) {
  const bool itemDialog = GetParam();
  test::TemporaryFolder folder;
  std::vector<std::wstring> expected;
  std::string typed;
  for (int i = 0; i < 1000; ++i) {
    const std::string name = std::to_string(1000 + i) + " - A track with a name of some length.mp3";
    test::WriteBytes(folder.File(name), "");
    expected.push_back(test::FromUtf8(folder.File(name)));
    typed += "\"" + name + "\" ";
  }
  ASSERT_GT(typed.size(), 32768u) << "the names would fit the room of one path";

  // The user, at the dialog this thread shows; a failure cancels it, so that DoModal returns.
  const DWORD windowThread = ::GetCurrentThreadId();
  std::exception_ptr failure;
  bool sawItemDialog = false;
  std::thread user([&] {
    HWND dialog = nullptr;
    try {
      dialog = e2e::WaitFor("the file dialog", [&] {
        DialogSearch search{nullptr};
        ::EnumThreadWindows(windowThread, &FindFileDialog, LPARAM(&search));
        return search.found;
      });
      const e2e::FileDialogWindow files(dialog);
      sawItemDialog = files.IsItemDialog();
      files.OpenFolder(folder.Path());
      files.TypeFileName(typed);
      files.Ok();
    } catch (...) {
      failure = std::current_exception();
      if (dialog) ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }
  });
  CFileDialog chooser(TRUE, L"mp3", nullptr, OFN_ALLOWMULTISELECT | OFN_EXPLORER,
                      L"MP3 Music(*.mp3)|*.mp3|", nullptr, itemDialog ? TRUE : FALSE);
  const INT_PTR answer = chooser.DoModal();
  user.join();
  if (failure) std::rethrow_exception(failure);

  EXPECT_EQ(sawItemDialog, itemDialog);
  EXPECT_EQ(answer, IDOK);
  std::vector<std::wstring> chosen = chooser.GetPathNames();
  std::sort(chosen.begin(), chosen.end());
  EXPECT_TRUE(chosen == expected) << chosen.size() << " paths, the first "
                                  << (chosen.empty() ? "" : test::Utf8(chosen[0]));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ManyFiles, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "TheCurrentDialog" : "TheOlderDialog");
                         });

}  // namespace
}  // namespace orvelle
