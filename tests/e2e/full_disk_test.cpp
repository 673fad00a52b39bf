// The disk that fills up on the way: a small disk that full_disk.sh mounts and shows to Wine
// as drive R:. "Save mp3.txt" and "Export M3U..." say the playlist was not saved, and the file
// that was there before, the list and the disk are as they were; the working list kept there
// says it cannot be kept, once.
#include <gtest/gtest.h>

#include "tests/driver/running_orvelle.h"
#include "tests/driver/user_steps.h"
#include "tests/driver/working_lists.h"
#include "tests/support/text_conversion.h"

namespace orvelle::e2e {
namespace {

const std::string kMarker = "R:\\orvelle-small-disk";  // left there by full_disk.sh

ULONGLONG FreeBytes(const std::string& folder) {
  ULARGE_INTEGER free{};
  if (!::GetDiskFreeSpaceExW(test::FromUtf8(folder).c_str(), &free, nullptr, nullptr))
    Fail("cannot read the free space of " + folder);
  return free.QuadPart;
}

// A folder of this test on the small disk and a file that takes up its space, both removed
// again afterwards.
class SmallDiskFolder {
 public:
  SmallDiskFolder() : path_("R:\\orvelle-test-" + std::to_string(::GetCurrentProcessId())) {
    if (!::CreateDirectoryW(test::FromUtf8(path_).c_str(), nullptr)) Fail("cannot make " + path_);
  }
  ~SmallDiskFolder() {
    filler_.Reset();
    test::RemoveTree(test::FromUtf8(path_));
  }
  SmallDiskFolder(const SmallDiskFolder&) = delete;
  SmallDiskFolder& operator=(const SmallDiskFolder&) = delete;

  std::string File(const std::string& name) const { return path_ + "\\" + name; }

  // Fills the disk up to its last bytes, then gives `left` of them back.
  void FillLeaving(LONG left) {
    filler_.Reset(::CreateFileW(test::FromUtf8(File("filler")).c_str(), GENERIC_WRITE, 0, nullptr,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!filler_) Fail("cannot make the filler file");
    const std::string block(4096, 'f');
    DWORD written = 0;
    while (::WriteFile(filler_.Get(), block.data(), DWORD(block.size()), &written, nullptr) &&
           written == block.size()) {
    }
    if (left > 0 &&
        (::SetFilePointer(filler_.Get(), -left, nullptr, FILE_END) == INVALID_SET_FILE_POINTER ||
         !::SetEndOfFile(filler_.Get())))
      Fail("cannot give space back from the filler file");
    ::FlushFileBuffers(filler_.Get());
  }
  // Gives the whole disk back.
  void Empty() {
    filler_.Reset();
    if (!::DeleteFileW(test::FromUtf8(File("filler")).c_str())) Fail("cannot remove the filler file");
  }

 private:
  std::string path_;
  afx::UniqueFile filler_;
};

// Entries enough to take some room, each on a line of its own.
Entries SomeEntries() {
  Entries entries;
  for (int i = 0; i < 300; ++i)
    entries.push_back("C:\\Music\\A rather long folder name for the test\\Track number " +
                      std::to_string(1000 + i) + ".mp3");
  return entries;
}

struct FullDiskCase {
  const char* name;
  LONG left;        // bytes left free before the save
  const char* old;  // what the file held before, or null when there was none
  Command command = kSave;
  const char* file = "mp3.txt";
};
std::ostream& operator<<(std::ostream& out, const FullDiskCase& row) { return out << row.name; }

class SaveOntoAFullDisk : public ::testing::TestWithParam<FullDiskCase> {
 protected:
  void SetUp() override {
    if (!FileExists(kMarker))
      GTEST_SKIP() << "no small disk at R: (tests/e2e/full_disk.sh mounts it, which needs root)";
  }
};

TEST_P(SaveOntoAFullDisk, IsReportedAndLeavesTheOldFileTheListAndTheDiskAsTheyWere) {
  const FullDiskCase& row = GetParam();
  SmallDiskFolder disk;
  const std::string path = disk.File(row.file);
  if (row.old) WriteBytes(path, row.old);
  RunningOrvelle app;
  const Entries entries = SomeEntries();
  app.Load(entries);
  app.Select(5);
  const ListState before = app.Shown();
  disk.FillLeaving(row.left);
  const ULONGLONG free = FreeBytes("R:\\");
  ASSERT_LT(free, TextPlaylistBytes(entries).size()) << "the playlist would fit";

  app.ChooseFile(row.command, path);
  const MessageBoxWindow box = app.WaitForMessageBox();

  EXPECT_EQ(LookOf(box), Warning("The playlist was not saved to \"" + path + "\".\n\n" +
                                     PlatformReason(ERROR_DISK_FULL),
                                 app.Window()));
  box.Press(IDOK);
  app.Process().ExpectNoOtherDialog();
  EXPECT_EQ(app.Shown(), before);
  EXPECT_EQ(FileExists(path), row.old != nullptr);
  if (row.old) {
    EXPECT_EQ(ReadBytes(path), row.old);
  }
  EXPECT_FALSE(FileExists(path + ".orvelle-tmp"));
  EXPECT_EQ(FreeBytes("R:\\"), free) << "the save left something on the disk";
}

INSTANTIATE_TEST_SUITE_P(
    Disks, SaveOntoAFullDisk,
    ::testing::Values(FullDiskCase{"RoomForAFewLinesOverAnOldFile", 8192,
                                   "C:\\old\\kept.mp3\r\n\r\n"},
                      FullDiskCase{"RoomForAFewLinesAndNoOldFile", 8192, nullptr},
                      FullDiskCase{"NoRoomAtAllOverAnOldFile", 0, "C:\\old\\kept.mp3\r\n\r\n"},
                      FullDiskCase{"ExportWithRoomForAFewLinesOverAnOldFile", 8192,
                                   "#EXTM3U\r\nC:\\old\\kept.mp3\r\n", kExport, "playlist.m3u8"},
                      FullDiskCase{"ExportWithRoomForAFewLinesAndNoOldFile", 8192, nullptr, kExport,
                                   "playlist.m3u8"},
                      FullDiskCase{"ExportWithNoRoomAtAllOverAnOldFile", 0,
                                   "#EXTM3U\r\nC:\\old\\kept.mp3\r\n", kExport, "playlist.m3u8"}),
    NamedAfterParameter());

// The working list kept on a disk that fills up: the window says so once, however often the
// list changes meanwhile, and once there is room again the list is kept as it stands.
TEST(WorkingListOnAFullDisk, IsToldOnceAndKeptAgainOnceThereIsRoom) {
  if (!FileExists(kMarker))
    GTEST_SKIP() << "no small disk at R: (tests/e2e/full_disk.sh mounts it, which needs root)";
  SmallDiskFolder disk;
  const std::string folder = disk.File("user");
  ASSERT_TRUE(::CreateDirectoryW(test::FromUtf8(folder).c_str(), nullptr));
  const RunningOrvelle::UserFiles files(folder);
  RunningOrvelle app(files);
  app.Load(SomeEntries());
  WaitUntilKept(files, app);

  disk.FillLeaving(0);
  app.Select(5);
  const MessageBoxWindow box = app.WaitForMessageBox();
  EXPECT_EQ(LookOf(box), Warning("The playlist cannot be kept safe in \"" + files.OrvelleFolder() +
                                     "\": should Orvelle not close normally, its latest changes "
                                     "could not be brought back.\n\n" +
                                     PlatformReason(ERROR_DISK_FULL),
                                 app.Window()));
  box.Press(IDOK);
  app.Select(6);
  app.Select(7);
  app.Process().ExpectNoOtherDialog(Duration(1500));

  disk.Empty();
  app.Select(8);
  WaitUntilKept(files, app);
  Quit(app);
}

}  // namespace
}  // namespace orvelle::e2e
