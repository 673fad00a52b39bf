// A saved file put in the place of the old one: the old file's attributes stay, a file another
// program holds is tried again for a while and then left whole, and nothing is left beside it.
#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <thread>

#include "tests/support/folder_listing.h"
#include "tests/support/test_files.h"
#include "tests/support/text_conversion.h"
#include "win32/unique_handle.h"

namespace orvelle {
namespace {

constexpr char kOld[] = "C:\\old\\kept.mp3\r\n\r\n";
constexpr char kNew[] = "C:\\new\\saved.mp3\r\n\r\n";

class FileReplacing : public ::testing::Test {
 protected:
  FileReplacing() { test::WriteBytes(path_, kOld); }
  ~FileReplacing() override { ::SetFileAttributesW(path_.c_str(), FILE_ATTRIBUTE_NORMAL); }
  // Open as a player or a sync client opens it: letting no one else write or delete it.
  afx::UniqueFile Held() const {
    return afx::UniqueFile(::CreateFileW(path_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                         OPEN_EXISTING, 0, nullptr));
  }
  std::vector<std::string> Files() const { return test::FilesIn(folder_.Path()); }

  const test::TemporaryFolder folder_;
  const std::wstring path_ = folder_.File(L"mp3.txt");
};

TEST_F(FileReplacing, KeepsTheOldFilesAttributes) {
  for (const DWORD attributes : {DWORD(FILE_ATTRIBUTE_HIDDEN), DWORD(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY),
                                 DWORD(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)}) {
    ::SetFileAttributesW(path_.c_str(), FILE_ATTRIBUTE_NORMAL);
    test::WriteBytes(path_, kOld);
    ASSERT_TRUE(::SetFileAttributesW(path_.c_str(), attributes));
    const Outcome outcome = ReplaceFileContents(path_, kNew);
    if (!outcome) {
      // Windows refuses to replace a read-only file; Wine, as root, replaces it.
      EXPECT_TRUE(attributes & FILE_ATTRIBUTE_READONLY) << attributes;
      EXPECT_EQ(outcome.error, DWORD(ERROR_ACCESS_DENIED));
      EXPECT_EQ(test::ReadBytes(path_), kOld);
    } else {
      EXPECT_EQ(test::ReadBytes(path_), kNew) << attributes;
    }
    EXPECT_EQ(::GetFileAttributesW(path_.c_str()) & attributes, attributes) << attributes;
    EXPECT_EQ(Files(), std::vector<std::string>{"mp3.txt"}) << attributes;
  }
}

TEST_F(FileReplacing, AFileHeldThroughoutStaysWholeAndTheFailureSaysItIsHeld) {
  const afx::UniqueFile held = Held();
  ASSERT_TRUE(held);
  const Outcome outcome = ReplaceFileContents(path_, kNew);
  EXPECT_EQ(outcome.failure, Failure::kFileHeld);
  EXPECT_EQ(test::ReadBytes(path_), kOld);
  EXPECT_EQ(Files(), std::vector<std::string>{"mp3.txt"});
}

TEST_F(FileReplacing, AFileHeldForAMomentIsReplacedOnceItIsLetGo) {
  afx::UniqueFile held = Held();
  ASSERT_TRUE(held);
  // Far inside the time the save tries for, so that a busy machine does not decide.
  std::thread letGo([&] {
    ::Sleep(kSecondsWhileHeld * 1000 / 5);
    held.Reset();
  });
  const Outcome outcome = ReplaceFileContents(path_, kNew);
  letGo.join();
  EXPECT_TRUE(outcome) << test::Ansi(outcome.reason);
  EXPECT_EQ(test::ReadBytes(path_), kNew);
  EXPECT_EQ(Files(), std::vector<std::string>{"mp3.txt"});
}

}  // namespace
}  // namespace orvelle
