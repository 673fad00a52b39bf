// Which entries name no file, checked as "Remove Missing Files" checks them: on several threads
// for a long list, every entry once, in the list's order, and stopped when asked.
#include "window/commands/entry_checks.h"

#include <gtest/gtest.h>

#include <atomic>

#include "tests/support/test_files.h"
#include "tests/support/wine_drive.h"

namespace orvelle {
namespace {

class EntryChecks : public ::testing::Test {
 protected:
  // count entries: files that are there, files that are not, shares that do not answer and
  // URLs, in turn; what the check must find.
  void Make(size_t count) {
    for (int i = 0; i < 7; ++i) test::WriteBytes(folder_.File(L"there " + std::to_wstring(i) + L".mp3"), "");
    for (size_t i = 0; i < count; ++i) {
      switch (i % 4) {
        case 0:
          entries_.push_back(folder_.File(L"there " + std::to_wstring(i % 7) + L".mp3"));
          break;
        case 1:
          entries_.push_back(folder_.File(L"gone\\" + std::to_wstring(i) + L".mp3"));
          missing_.push_back(i);
          break;
        case 2:
          entries_.push_back(L"\\\\nosuchserver\\share\\" + std::to_wstring(i) + L".mp3");
          unchecked_.push_back(i);
          break;
        default:
          entries_.push_back(L"http://radio.example/" + std::to_wstring(i));
      }
    }
  }
  static std::vector<size_t> IndexesOf(const std::vector<UncheckedEntry>& entries) {
    std::vector<size_t> indexes;
    for (const UncheckedEntry& entry : entries) indexes.push_back(entry.index);
    return indexes;
  }

  test::TemporaryFolder folder_;
  std::vector<std::wstring> entries_;
  std::vector<size_t> missing_, unchecked_;
};

TEST_F(EntryChecks, FindsEveryMissingAndUncheckableEntryInOrderShortOrLong) {
  for (size_t count : {size_t(9), size_t(10001)}) {
    entries_.clear();
    missing_.clear();
    unchecked_.clear();
    Make(count);
    size_t reports = 0;
    const EntryCheck check = CheckEntries(entries_, [&](size_t checked) {
      EXPECT_LE(checked, count);
      ++reports;
      return true;
    });
    EXPECT_EQ(check.missing, missing_) << count;
    EXPECT_EQ(IndexesOf(check.unchecked), unchecked_) << count;
    ASSERT_FALSE(check.unchecked.empty());
    EXPECT_FALSE(check.unchecked[0].outcome) << "no reason for " << check.unchecked[0].index;
    EXPECT_GT(reports, 0u);
  }
}

TEST_F(EntryChecks, StopsWhenToldTo) {
  Make(40000);
  size_t asked = 0;
  const EntryCheck check = CheckEntries(entries_, [&](size_t) { return ++asked < 2; });
  EXPECT_LT(check.missing.size(), missing_.size() / 2) << "it went on after it was told to stop";
}

// Each entry of a share that does not answer can take a minute: Cancel must not wait for a
// few hundred of them, on any of the threads.
TEST_F(EntryChecks, SeesCancelBeforeEveryEntryOnEveryThread) {
  for (size_t i = 0; i < 40000; ++i) entries_.push_back(folder_.File(L"gone\\" + std::to_wstring(i) + L".mp3"));
  constexpr size_t kAsksBeforeCancel = 10;
  constexpr size_t kThreadsAtMost = 4;  // each may be in the middle of one entry
  std::atomic<size_t> asked{0};
  const EntryCheck check =
      CheckEntries(entries_, [](size_t) { return true; }, [&] { return ++asked > kAsksBeforeCancel; });
  EXPECT_LE(check.missing.size(), kAsksBeforeCancel + kThreadsAtMost);
}

// An unplugged drive says of every file on it that its path is not found, as a folder that is
// gone does: those files may well be there once it is back.
TEST_F(EntryChecks, AFileOnADriveThatIsGoneIsNotCheckedWhileOneGoneFromAnAnsweringDriveIsMissing) {
  test::TemporaryFolder card;
  test::WriteBytes(card.File(L"on the card.mp3"), "");
  test::WineDrive drive(card.WidePath());
  const std::wstring root = drive.Root();
  const std::vector<std::wstring> entries{
      root + L"on the card.mp3",                      // 0: there until the drive goes
      root + L"Albums\\never there.mp3",             // 1
      L"\\\\?\\" + root + L"long form.mp3",          // 2
      folder_.File(L"gone.mp3"),                      // 3: missing
      folder_.File(L"no folder\\gone.mp3"),          // 4: missing
  };
  EXPECT_EQ(CheckEntries(entries, nullptr).missing, (std::vector<size_t>{1, 2, 3, 4}))
      << "with the drive there";

  drive.Unplug();
  const EntryCheck check = CheckEntries(entries, nullptr);
  EXPECT_EQ(check.missing, (std::vector<size_t>{3, 4}));
  ASSERT_EQ(IndexesOf(check.unchecked), (std::vector<size_t>{0, 1, 2}));
  for (const UncheckedEntry& entry : check.unchecked)
    EXPECT_EQ(entry.outcome.failure, Failure::kVolumeNotReached) << entry.index;
}

}  // namespace
}  // namespace orvelle
