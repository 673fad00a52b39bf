// A text playlist of many entries opened through the real window: the file is read and its
// entries ordered off the window's thread with the progress window up, then they go into the
// list a piece at a time, the window answering throughout; the whole list arrives in order.
// Many of them taken out again go a piece at a time too.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tests/driver/message_boxes.h"
#include "tests/driver/running_orvelle.h"
#include "tests/driver/user_steps.h"
#include "tests/support/text_conversion.h"

namespace orvelle::e2e {
namespace {

// The resource id of the progress window's count line.
constexpr int kCountLine = 1040;
constexpr char kReading[] = "Entries read: ";
constexpr char kPuttingIn[] = "Entries put into the list: ";
constexpr Duration kAnswerBound{2000};

// Entries enough for the reading and the putting in to take more than the half second after
// which the progress window shows.
constexpr int kEntries = 400000;

std::string Entry(int i) {
  // Paths of one folder tree, in an order no sort kept: the file is shuffled by its numbers.
  const int n = int((unsigned(i) * 2654435761u) % unsigned(kEntries));
  return "C:\\Music\\Artist " + std::to_string(n % 997) + "\\Album " + std::to_string(n % 31) +
         "\\Track " + std::to_string(n) + ".mp3";
}

// The entries in the list's order, as Save writes them.
std::string SavedInListOrder(const std::vector<std::string>& entries) {
  std::vector<std::wstring> expected;
  expected.reserve(entries.size());
  for (const std::string& entry : entries) expected.push_back(test::FromUtf8(entry));
  std::sort(expected.begin(), expected.end(), [](const std::wstring& a, const std::wstring& b) {
    const int order = ::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1);
    return order != CSTR_EQUAL ? order == CSTR_LESS_THAN : a < b;
  });
  Entries inOrder;
  inOrder.reserve(expected.size());
  for (const std::wstring& entry : expected) inOrder.push_back(test::Utf8(entry));
  return TextPlaylistBytes(inOrder);
}

class LargeOpen : public ::testing::Test {
 protected:

  // The progress window's count line, or nothing when it cannot be read now: the window has
  // gone meanwhile, or (seen once under Wine, on two busy processors) the line did not answer
  // with its window still there. A sample missed is no sample; the checks below still need
  // every stage seen.
  static std::string CountShown(HWND progress) {
    try {
      return WindowText(Control(progress, kCountLine));
    } catch (const std::exception& missed) {
      if (Exists(progress)) std::printf("a count not read: %s\n", missed.what());
      return {};
    }
  }

  RunningOrvelle app_;
};

TEST_F(LargeOpen, ReadsOffTheWindowsThreadAndPutsTheEntriesInAPieceAtATime) {
  std::string text;
  for (int i = 0; i < kEntries; ++i) text += Entry(i) + "\r\n";
  const std::string path = app_.File("big.txt");
  WriteBytes(path, text);

  app_.ChooseFile(kOpen, path);
  const HWND progress = WaitFor("the progress window of the open", [&] { return LongWorkWindowOf(app_); });
  double longest = 0;
  bool sawReading = false, sawPuttingIn = false, cancelGreyedWhilePuttingIn = true;
  while (Exists(progress)) {
    longest = std::max(longest, AnswerTime(app_.Window(), kAnswerBound));
    if (!Exists(progress) || !IsShown(progress)) continue;
    const std::string count = CountShown(progress);
    if (count.rfind(kReading, 0) == 0) sawReading = true;
    if (count.rfind(kPuttingIn, 0) != 0) continue;
    sawPuttingIn = true;
    if (::IsWindowEnabled(Control(progress, IDCANCEL))) cancelGreyedWhilePuttingIn = false;
  }
  std::printf("longest answer of the window while %d entries were opened: %.1f ms\n", kEntries,
              longest);
  EXPECT_TRUE(sawReading) << "the progress window never said how many entries were read";
  EXPECT_TRUE(sawPuttingIn) << "the progress window never said the entries were going in";
  EXPECT_TRUE(cancelGreyedWhilePuttingIn) << "Cancel could be pressed while the list was filling";

  ASSERT_EQ(ListCount(app_.List()), kEntries);
  // In the list's order, compared through the saved file: reading 400,000 entries one by one
  // from another process would take minutes.
  std::vector<std::string> entries;
  for (int i = 0; i < kEntries; ++i) entries.push_back(Entry(i));
  EXPECT_TRUE(SaveAndRead(app_, app_.File("saved.txt")) == SavedInListOrder(entries))
      << "the saved list is not the file's entries in the list's order";
  app_.Process().ExpectNoOtherDialog();
}

// Many entries taken out of the long list, a piece at a time: each of many files listed once
// and every fourth twice, then Remove Duplicates, then Clear. The window answers throughout,
// and what is left is exact.
TEST_F(LargeOpen, ManyEntriesGoOutAPieceAtATime) {
  std::vector<std::string> files;
  for (int i = 0; i < kEntries; ++i) files.push_back(Entry(i));
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  std::string text;
  for (size_t i = 0; i < files.size(); ++i) {
    text += files[i] + "\r\n";
    if (i % 4 == 0) text += files[i] + "\r\n";
  }
  const int listed = int(files.size() + (files.size() + 3) / 4);
  const std::string path = app_.File("twice.txt");
  WriteBytes(path, text);
  app_.ChooseFile(kOpen, path);
  WaitFor("the opened entries", [&] { return ListCount(app_.List()) == listed; }, Duration{60000});
  WaitUntilIdle(app_, Duration{60000});

  app_.Give(kRemoveDuplicates);
  double longest = 0;
  std::string said;
  while (said.empty()) {
    longest = std::max(longest, AnswerTime(app_.Window(), kAnswerBound));
    const std::vector<HWND> shown = app_.Process().OtherDialogs();
    if (std::any_of(shown.begin(), shown.end(), IsMessageBox)) said = TakeMessage(app_);
  }
  std::printf("longest answer while Remove Duplicates took out %d of %d entries: %.1f ms\n",
              listed - int(files.size()), listed, longest);
  const std::string removed = std::to_string(listed - int(files.size()));
  EXPECT_EQ(said, removed +
                      " duplicate entries were removed.");
  EXPECT_EQ(ListCount(app_.List()), int(files.size()));
  EXPECT_TRUE(SaveAndRead(app_, app_.File("saved.txt")) == SavedInListOrder(files))
      << "the saved list is not each entry once, in the list's order";

  app_.AskedBy(kClear).Press(IDYES);
  longest = 0;
  while (ListCount(app_.List()) > 0) longest = std::max(longest, AnswerTime(app_.Window(), kAnswerBound));
  std::printf("longest answer while Clear took out %d entries: %.1f ms\n", int(files.size()), longest);
  WaitUntilIdle(app_, kWait);
  EXPECT_EQ(ListCount(app_.List()), 0);
  app_.Process().ExpectNoOtherDialog();
}

}  // namespace
}  // namespace orvelle::e2e
