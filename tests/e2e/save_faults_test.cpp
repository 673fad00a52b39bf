// "Save mp3.txt" (and "Export M3U...", which writes the same way) when the file cannot be
// written, chosen in the real window: a drive that is read-only, a file the system will not let
// anyone replace, and the program killed in the middle of saving. Nothing is lost: the program says the
// playlist was not saved, the old file is byte for byte what it was, no temporary file is left
// behind, and the list is as it was. A full disk is the subject of full_disk_test.cpp.
//
// The tests run as root, for whom Unix permissions stop no write. Wine keeps a file's
// read-only attribute as missing write permissions, so it does not stop root either: a
// read-only mount and an immutable file (fault_drives.sh) are the refusals Wine really
// passes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>

#include "platform/file_io.h"
#include "tests/driver/user_steps.h"
#include "tests/support/text_conversion.h"

namespace orvelle::e2e {
namespace {

// A playlist of a few hundred entries, in the list's order.
Entries SomeEntries() {
  Entries entries;
  for (int i = 0; i < 300; ++i)
    entries.push_back("C:\\Music\\A folder of some length\\Track " + std::to_string(1000 + i) +
                      ".mp3");
  return entries;
}

// A folder of the test's own on a drive, removed again afterwards.
class FolderOn {
 public:
  explicit FolderOn(const std::string& drive)
      : path_(drive + "orvelle-test-" + std::to_string(::GetCurrentProcessId())) {
    if (!::CreateDirectoryW(test::FromUtf8(path_).c_str(), nullptr)) Fail("cannot make " + path_);
  }
  ~FolderOn() {
    for (const std::string& name : FilesIn(path_))
      ::DeleteFileW(test::FromUtf8(path_ + "\\" + name).c_str());
    ::RemoveDirectoryW(test::FromUtf8(path_).c_str());
  }
  FolderOn(const FolderOn&) = delete;
  FolderOn& operator=(const FolderOn&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// What the command writes for the entries: a text playlist, or an M3U file (both by hand).
std::string WrittenBy(const Command& command, const Entries& entries) {
  if (command.id != kExport.id) return TextPlaylistBytes(entries);
  std::string bytes = "#EXTM3U\r\n";
  for (const std::string& entry : entries) bytes += entry + "\r\n";
  return bytes;
}

// Where a refused save goes, and the error the system refuses it with.
struct Target {
  std::string path;
  DWORD error;
};

class RefusedSave : public ::testing::Test {
 protected:
  void SetUp() override {
    app_.Load(SomeEntries());
    app_.Select(5);
  }

  // Saves to the path and expects the message; then the file, the folder and the list are
  // as they were.
  void ExpectRefused(const Target& target, const Command& command = kSave) {
    const std::string folder = target.path.substr(0, target.path.find_last_of('\\'));
    const bool existed = FileExists(target.path);
    const std::string old = existed ? ReadBytes(target.path) : std::string();
    const std::vector<std::string> files = FilesIn(folder);
    const ListState shown = app_.Shown();

    Choose(command, target.path);

    EXPECT_EQ(TakeMessage(app_), NotSavedMessage(target.path, ShownReason(target.error)));
    EXPECT_EQ(FileExists(target.path), existed);
    EXPECT_EQ(ReadBytes(target.path), old);
    EXPECT_EQ(FilesIn(folder), files) << "the save left a file behind";
    EXPECT_EQ(app_.Shown(), shown);
    // And the program goes on: the same list saves where it can be written.
    const std::string elsewhere = app_.File("elsewhere.txt");
    Choose(command, elsewhere);
    Quit(app_);
    EXPECT_EQ(ReadBytes(elsewhere), WrittenBy(command, SomeEntries()));
  }

  // Names the file in the command's dialog, replacing one that is there as a user agrees to;
  // Export's with its full paths, which WrittenBy writes.
  void Choose(const Command& command, const std::string& path) {
    const FileDialogWindow dialog = FileDialogOf(app_, command);
    if (command.id == kExport.id) dialog.ChooseFilter(1);
    NameFile(app_.Process(), dialog, command, path);
  }

  RunningOrvelle app_;
};

// A player, OneDrive or an antivirus holding the file open: the save tries again for a while,
// then says so, and the file is as it was.
TEST_F(RefusedSave, OverAFileAnotherProgramHolds) {
  const std::string path = app_.File("held.txt");
  const std::string old = "C:\\old\\kept.mp3\r\n\r\n";
  WriteBytes(path, old);
  const std::vector<std::string> files = FilesIn(app_.FolderPath());
  const afx::UniqueFile held(::CreateFileW(test::FromUtf8(path).c_str(), GENERIC_READ,
                                           FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(held);
  for (const Command& command : {kSave, kExport}) {
    Choose(command, path);
    const std::string message = TakeMessage(app_);
    EXPECT_EQ(message.rfind("The playlist was not saved to \"" + path + "\".\n\nAnother program", 0), 0u)
        << message;
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(FilesIn(app_.FolderPath()), files) << "the save left a file behind";
  }
}

class RefusedSaveOnAFaultDrive : public RefusedSave {
 protected:
  void SetUp() override {
    if (!FileExists("W:\\immutable.txt"))
      GTEST_SKIP()
          << "no drives V: and W: (tests/e2e/fault_drives.sh makes them, which needs root)";
    RefusedSave::SetUp();
  }
};

// V: shows the disk of W: read-only: the old file is written through W:, saved over through V:.
// Wine reports the read-only mount as a denied access.
TEST_F(RefusedSaveOnAFaultDrive, OnAReadOnlyDrive) {
  const FolderOn folder("W:\\");
  const std::string name = folder.Path().substr(3) + "\\mp3.txt";
  WriteBytes("W:\\" + name, "C:\\old\\kept.mp3\r\n\r\n");
  ExpectRefused({"V:\\" + name, ERROR_ACCESS_DENIED});
}

// The new content is written and flushed beside it, and then the system refuses to replace
// the file: the temporary file must go again.
TEST_F(RefusedSaveOnAFaultDrive, OverAFileTheSystemWillNotReplace) {
  ExpectRefused({"W:\\immutable.txt", ERROR_ACCESS_DENIED});
}

TEST_F(RefusedSaveOnAFaultDrive, ExportOnAReadOnlyDrive) {
  const FolderOn folder("W:\\");
  const std::string name = folder.Path().substr(3) + "\\playlist.m3u8";
  WriteBytes("W:\\" + name, "#EXTM3U\r\nC:\\old\\kept.mp3\r\n");
  ExpectRefused({"V:\\" + name, ERROR_ACCESS_DENIED}, kExport);
}

TEST_F(RefusedSaveOnAFaultDrive, ExportOverAFileTheSystemWillNotReplace) {
  ExpectRefused({"W:\\immutable.txt", ERROR_ACCESS_DENIED}, kExport);
}

// The temporary file's name is longer than the file's own: a file whose name is as long as
// the system allows is saved all the same.
TEST(SaveUnderALongName, AsLongAsTheSystemAllowsIsSaved) {
  RunningOrvelle app;
  app.Load(SomeEntries());
  std::string path = app.File("");
  path += std::string(MAX_PATH - 1 - path.size() - 4, 'n') + ".txt";
  ASSERT_EQ(path.size(), size_t(MAX_PATH - 1));

  ChooseFile(app, kSave, path);
  Quit(app);

  EXPECT_EQ(ReadBytes(path), TextPlaylistBytes(SomeEntries()));
  const std::string name = path.substr(path.find_last_of('\\') + 1);
  EXPECT_EQ(FilesIn(app.FolderPath()), (std::vector<std::string>{"loaded.txt", name}));
}

// Windows refuses to replace a read-only file; Wine, as root, replaces it. Either way the
// file is then whole, old or new, and nothing is left beside it.
TEST(SaveOverAReadOnlyFile, EitherRefusesOrReplacesItWhole) {
  RunningOrvelle app;
  app.Load(SomeEntries());
  const std::string path = app.File("mp3.txt");
  const std::string old = "C:\\old\\kept.mp3\r\n\r\n";
  WriteBytes(path, old);
  ASSERT_TRUE(::SetFileAttributesW(test::FromUtf8(path).c_str(), FILE_ATTRIBUTE_READONLY));
  const std::vector<std::string> files = FilesIn(app.FolderPath());

  ChooseFile(app, kSave, path);
  // A message about the save shows before the dialog of the next command.
  app.Give(kBrowse);
  const HWND shown = app.Process().WaitForDialog("a message or the next dialog", [](HWND dialog) {
    return IsMessageBox(dialog) || IsFileDialog(dialog);
  });

  if (IsMessageBox(shown)) {
    std::cout << "the read-only file was not replaced\n";
    EXPECT_EQ(TakeMessage(app), NotSavedMessage(path, ShownReason(ERROR_ACCESS_DENIED)));
    EXPECT_EQ(ReadBytes(path), old);
    WaitForFileDialog(app.Process()).Cancel();
  } else {
    std::cout << "the platform replaced the read-only file\n";
    FileDialogWindow(shown).Cancel();
    EXPECT_EQ(ReadBytes(path), TextPlaylistBytes(SomeEntries()));
  }
  EXPECT_EQ(FilesIn(app.FolderPath()), files);
  ::SetFileAttributesW(test::FromUtf8(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// --- Killed while saving ------------------------------------------------------------------

constexpr int kKills = 50;
constexpr int kEntries = 100000;
constexpr Duration kLongWork{120000};

// 100,000 entries in the list's order; `place` tells two such lists apart.
std::string BigPlaylistBytes(const std::string& place) {
  Entries entries;
  entries.reserve(kEntries);
  for (int i = 0; i < kEntries; ++i)
    entries.push_back(place + "\\Artist " + std::to_string(100 + i / 1000) + "\\Track " +
                      std::to_string(100000 + i) + ".mp3");
  return TextPlaylistBytes(entries);
}

// The file's size, or none when there is no such file.
std::optional<ULONGLONG> SizeOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(test::FromUtf8(path).c_str(), GetFileExInfoStandard, &data))
    return std::nullopt;
  return (ULONGLONG(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

unsigned KillSeed() {
  if (const char* given = std::getenv("ORVELLE_KILL_SEED"))
    return unsigned(std::strtoul(given, nullptr, 10));
  return std::random_device()();
}

std::string Describe(const std::string& bytes, const std::string& old_bytes,
                     const std::string& new_bytes) {
  auto common = [&](const std::string& other) {
    return std::mismatch(bytes.begin(), bytes.end(), other.begin(), other.end()).first -
           bytes.begin();
  };
  return std::to_string(bytes.size()) + " bytes, the first " + std::to_string(common(old_bytes)) +
         " as the old file, the first " + std::to_string(common(new_bytes)) + " as the new one";
}

// The program opens 100,000 entries and saves them over an older file of as many; the test
// kills it at a random moment of the save. Afterwards the file is whole, old or new, and at
// most the killed save's temporary file lies beside it, which the next save removes.
TEST(KilledWhileSaving, LeavesTheOldOrTheNewFileWholeAndTheNextSaveClearsUp) {
  const test::TemporaryFolder temporaryFolder;
  const std::string folder = test::Utf8(temporaryFolder.WidePath());
  const std::string list = folder + "\\list.txt";
  const std::string target = folder + "\\mp3.txt";
  const std::string temporary = test::Utf8(TemporaryFileFor(test::FromUtf8(target)));
  const std::string new_bytes = BigPlaylistBytes("C:\\New music");
  const std::string old_bytes = BigPlaylistBytes("C:\\Older music");  // another size
  WriteBytes(list, new_bytes);
  const unsigned seed = KillSeed();
  std::cout << "kill moments from seed " << seed << " (ORVELLE_KILL_SEED repeats them)\n";
  std::mt19937 random(seed);

  // Starts the program with the new list and saves it over the old file; returns once the
  // program is writing its temporary file, or has even replaced the file already. A
  // temporary file a killed save left is cut to nothing when the next save begins.
  auto start_save = [&](RunningOrvelle& app) {
    ChooseFile(app, kOpen, list);
    if (SizeOf(target) != old_bytes.size()) WriteBytes(target, old_bytes);
    const auto leftover = SizeOf(temporary);
    const FileDialogWindow dialog = FileDialogOf(app, kSave, kLongWork);
    dialog.TypeFileName(target);
    dialog.OkAskingToReplace(app.Process()).Press(IDYES);
    const auto deadline = std::chrono::steady_clock::now() + kLongWork;
    while (SizeOf(temporary) == leftover && SizeOf(target) == old_bytes.size()) {
      if (std::chrono::steady_clock::now() > deadline) Fail("the program does not save");
      ::Sleep(1);
    }
  };

  // How long the program writes: from its temporary file's appearing to the file replaced.
  Duration writing{};
  {
    ::DeleteFileW(test::FromUtf8(temporary).c_str());
    RunningOrvelle app;
    start_save(app);
    const auto appeared = std::chrono::steady_clock::now();
    WaitFor(
        "the saved file", [&] { return SizeOf(target) == new_bytes.size(); }, kLongWork);
    writing = std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - appeared);
    Quit(app, kLongWork);
    ASSERT_EQ(ReadBytes(target), new_bytes);
  }
  std::cout << "writing takes " << writing.count() << " ms; kills fall up to "
            << writing.count() * 3 / 2 << " ms after the temporary file appears\n";

  std::map<std::string, int> outcomes;
  for (int kill = 0; kill < kKills; ++kill) {
    RunningOrvelle app;
    start_save(app);
    const Duration delay{
        std::uniform_int_distribution<long long>(0, writing.count() * 3 / 2)(random)};
    ::Sleep(DWORD(delay.count()));
    const afx::UniqueKernelHandle process(
        ::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, app.Process().Id()));
    ASSERT_TRUE(process && ::TerminateProcess(process.Get(), 9));
    ASSERT_EQ(::WaitForSingleObject(process.Get(), 10000), WAIT_OBJECT_0);

    const std::string bytes = ReadBytes(target);
    const bool old_kept = bytes == old_bytes;
    ASSERT_TRUE(old_kept || bytes == new_bytes)
        << "kill " << kill << ", " << delay.count() << " ms in: the file holds "
        << Describe(bytes, old_bytes, new_bytes);
    std::vector<std::string> allowed{"list.txt", "mp3.txt"};
    const bool left = FileExists(temporary);
    if (left) allowed.push_back("mp3.txt.orvelle-tmp");
    ASSERT_EQ(FilesIn(folder), allowed) << "kill " << kill;
    ++outcomes[std::string(old_kept ? "old file" : "new file") +
               (left ? " and a temporary file" : "")];
  }
  for (const auto& [outcome, count] : outcomes)
    std::cout << count << " kills left the " << outcome << "\n";

  // What a killed save leaves, if no kill above happened to: half the new content.
  if (!FileExists(temporary)) WriteBytes(temporary, new_bytes.substr(0, new_bytes.size() / 2));
  RunningOrvelle app;
  ChooseFile(app, kOpen, list);
  ChooseFile(app, kSave, target, kLongWork);
  Quit(app, kLongWork);
  EXPECT_EQ(ReadBytes(target), new_bytes);
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"list.txt", "mp3.txt"}));
}

}  // namespace
}  // namespace orvelle::e2e
