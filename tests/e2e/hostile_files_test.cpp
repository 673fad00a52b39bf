// Files that are not what "Open mp3.txt" and "Import *.m3u file" expect, chosen in the real
// window: binary noise, NUL bytes inside lines, bare CR line ends, one line of 50 MB, a
// million lines, more entries than memory holds, a file too large to read, a folder, a file
// another process holds, a drive that has gone. Whatever the file, the program stays up, tells
// the user when it could not read the file, adds only what the file holds, and goes on
// working: the user adds an entry, saves the list and quits.
//
// A line with a NUL byte in it is left out whole: it names no file, and cutting it at the NUL
// would add an entry the file does not hold. So is a line of more than a mebibyte: no path is
// that long, and taking it whole would cost the list many times its size.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <numeric>
#include <random>

#include "tests/driver/user_steps.h"
#include "tests/support/text_conversion.h"

namespace orvelle::e2e {
namespace {

using namespace std::string_literals;

constexpr Duration kBigFilePatience{180000};

// Added through "Browse for MP3" before and after the hostile file. Both sort after
// everything the files here make the program add.
const std::string kBefore = "Z:\\orvelle-before\\before.mp3";
const std::string kAfter = "Z:\\orvelle-before\\zz-after.mp3";

// A file of the test's own for the command: ".txt" for "Open", ".m3u" for "Import".
struct Reader {
  Command command;
  const char* extension;
};
const Reader kOpenReader{kOpen, ".txt"};
const Reader kImportReader{kImport, ".m3u"};
bool IsImport(const Reader& reader) { return reader.command.id == kImport.id; }
void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.command; }
std::string ReaderName(const ::testing::TestParamInfo<Reader>& info) {
  return IsImport(info.param) ? "Imported" : "Opened";
}

// The lines of a saved playlist file, up to its terminating empty line.
Entries SavedEntries(const std::string& bytes) {
  Entries entries;
  size_t start = 0;
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    if (end == start) break;
    entries.push_back(bytes.substr(start, end - start));
  }
  return entries;
}

// Equal bytes, or where they part: a 50 MB mismatch is not printed whole.
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  const auto parted = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  const size_t at = size_t(parted.first - actual.begin());
  auto around = [at](const std::string& bytes) {
    const size_t from = at < 40 ? 0 : at - 40;
    return ::testing::PrintToString(bytes.substr(from, 80));
  };
  return ::testing::AssertionFailure()
         << actual.size() << " bytes where " << expected.size() << " were expected, parting at "
         << at << ": " << around(actual) << " where " << around(expected) << " was expected";
}

std::string FileNameOf(const std::string& path) { return path.substr(path.find_last_of('\\') + 1); }

// The user's whole visit: adds an entry, reads the hostile file with the command, adds
// another, saves and quits. Gives the saved file's bytes.
class HostileFileTest : public ::testing::Test {
 protected:
  std::string Write(const Reader& reader, const std::string& name, const std::string& bytes) {
    const std::string path = app_.File(name + reader.extension);
    WriteBytes(path, bytes);
    return path;
  }

  void Begin() { ChooseFile(app_, kBrowse, kBefore); }

  // Names the file in the command's dialog and tells how long the program then took.
  void Read(const Reader& reader, const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    ChooseFile(app_, reader.command, path);
    WaitUntilIdle(app_, kBigFilePatience);
    const auto took =
        std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start);
    std::cout << reader.command << " of " << ReadableSize(path) << ": window answers again after "
              << took.count() << " ms\n";
  }

  std::string Finish(Duration patience = kWait) {
    ChooseFile(app_, kBrowse, kAfter, patience);
    const std::string saved = app_.File("saved.txt");
    ChooseFile(app_, kSave, saved);
    Quit(app_, patience);
    return ReadBytes(saved);
  }

  static std::string ReadableSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(test::FromUtf8(path).c_str(), GetFileExInfoStandard, &data))
      return "a file";
    const ULONGLONG size = (ULONGLONG(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return "a file of " + std::to_string(size) + " bytes";
  }

  RunningOrvelle app_;
};

// --- Files the program can read: exactly their entries are added ------------------------

struct ReadableCase {
  const char* name;
  std::string (*bytes)();
  // What the command adds from it, in the list's order; `folder` is where the file is.
  Entries (*added)(const Reader& reader, const std::string& folder);
};

std::string NulInsideLines() {
  return "C:\\a.mp3\r\n"
         "\0C:\\b.mp3\r\n"
         "C:\\c.mp3\0\r\n"
         "C:\\d.mp3\0.txt\r\n"
         "C:\\e\0f.mp3\n"
         "C:\\g.mp3\r\n"s;
}
Entries NulInsideLinesAdded(const Reader&, const std::string&) {
  return {"C:\\a.mp3", "C:\\g.mp3"};
}

// A text playlist ends at its first empty line; an M3U file skips empty lines.
std::string CarriageReturnsOnly() { return "C:\\c.mp3\rC:\\a.mp3\rC:\\b.mp3\r\rC:\\z.mp3\r"; }
Entries CarriageReturnsOnlyAdded(const Reader& reader, const std::string&) {
  if (IsImport(reader)) return {"C:\\a.mp3", "C:\\b.mp3", "C:\\c.mp3", "C:\\z.mp3"};
  return {"C:\\a.mp3", "C:\\b.mp3", "C:\\c.mp3"};
}

std::string Empty() { return ""; }
Entries NothingAdded(const Reader&, const std::string&) { return {}; }

// A line of a mebibyte is taken whole; one a byte longer is left out.
std::string LineOfAMebibyte() { return "C:\\" + std::string((1u << 20) - 7, 'x') + ".mp3"; }
std::string LinesAroundAMebibyte() {
  return LineOfAMebibyte() + "\r\n" + "C:\\y" + LineOfAMebibyte().substr(3) + "\r\n" +
         "C:\\z.mp3\r\n";
}
Entries LinesAroundAMebibyteAdded(const Reader&, const std::string&) {
  return {LineOfAMebibyte(), "C:\\z.mp3"};
}

// One line of 50 MB without a line end: far more than a mebibyte.
std::string OneLineOf50Mb() { return "C:\\" + std::string(50u << 20, 'x') + ".mp3"; }

// A million short names in shuffled order; the list sorts them.
constexpr unsigned kMillion = 1000000;
std::string ShortName(unsigned number) {
  std::string digits = std::to_string(number);
  return "t" + std::string(7 - digits.size(), '0') + digits + ".mp3";
}
std::string AMillionShortLines() {
  std::vector<unsigned> order(kMillion);
  std::iota(order.begin(), order.end(), 0u);
  std::shuffle(order.begin(), order.end(), std::mt19937(20240611));
  std::string bytes;
  bytes.reserve(size_t(kMillion) * 14);
  for (unsigned number : order) bytes += ShortName(number) + "\r\n";
  return bytes;
}
// An M3U file's relative names are taken in the file's own folder.
Entries AMillionShortLinesAdded(const Reader& reader, const std::string& folder) {
  Entries names;
  names.reserve(kMillion);
  for (unsigned number = 0; number < kMillion; ++number)
    names.push_back(IsImport(reader) ? folder + "\\" + ShortName(number) : ShortName(number));
  return names;
}

void PrintTo(const ReadableCase& row, std::ostream* out) { *out << row.name; }

const ReadableCase kSmallFiles[] = {
    {"NulInsideLines", NulInsideLines, NulInsideLinesAdded},
    {"CarriageReturnsOnly", CarriageReturnsOnly, CarriageReturnsOnlyAdded},
    {"Empty", Empty, NothingAdded},
    {"LinesAroundAMebibyte", LinesAroundAMebibyte, LinesAroundAMebibyteAdded},
};
const ReadableCase kBigFiles[] = {
    {"OneLineOf50Mb", OneLineOf50Mb, NothingAdded},
    {"AMillionShortLines", AMillionShortLines, AMillionShortLinesAdded},
};

class ReadableFile : public HostileFileTest,
                     public ::testing::WithParamInterface<std::tuple<ReadableCase, Reader>> {};

TEST_P(ReadableFile, AddsExactlyItsEntriesAndTheProgramGoesOn) {
  const auto& [row, reader] = GetParam();
  const std::string path = Write(reader, row.name, row.bytes());
  Begin();

  Read(reader, path);
  const std::string saved = Finish(kBigFilePatience);

  Entries expected = row.added(reader, app_.FolderPath());
  // Lists of a million would print for ever: the file is compared instead.
  expected.push_back(kBefore);
  expected.push_back(kAfter);
  EXPECT_TRUE(SameBytes(saved, TextPlaylistBytes(expected)));
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<ReadableCase, Reader>>& info) {
  return std::get<0>(info.param).name +
         std::string(IsImport(std::get<1>(info.param)) ? "Imported" : "Opened");
}
INSTANTIATE_TEST_SUITE_P(Hostile, ReadableFile,
                         ::testing::Combine(::testing::ValuesIn(kSmallFiles),
                                            ::testing::Values(kOpenReader, kImportReader)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(HostileBig, ReadableFile,
                         ::testing::Combine(::testing::ValuesIn(kBigFiles),
                                            ::testing::Values(kOpenReader, kImportReader)),
                         CaseName);

// --- Binary noise: every entry comes from one line of the file ----------------------------

// The file's lines as the two readers split them: CR LF, LF and CR each end one.
Entries LinesOf(const std::string& bytes) {
  Entries lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

// Whether the entry is made of the line alone: each of its names, in order, out of the line.
// An imported entry is the line taken in the file's folder, or on its drive when the line
// begins with a separator, with its separators, "." and ".." folded and the blanks and dots
// at its end dropped.
bool ComesFrom(const std::string& entry, const std::string& line, const std::string& folder) {
  std::string rest = entry;
  if (rest.compare(0, folder.size() + 1, folder + "\\") == 0)
    rest.erase(0, folder.size() + 1);
  else if (rest.compare(0, 2, folder, 0, 2) == 0)
    rest.erase(0, 2);
  size_t at = 0;
  size_t from = 0;
  while (from <= rest.size()) {
    const size_t end = std::min(rest.find('\\', from), rest.size());
    const std::string name = rest.substr(from, end - from);
    at = line.find(name, at);
    if (at == std::string::npos) return false;
    at += name.size();
    from = end + 1;
  }
  return true;
}

class BinaryNoise : public HostileFileTest, public ::testing::WithParamInterface<Reader> {};

TEST_P(BinaryNoise, AddsOnlyLinesOfTheFile) {
  const Reader& reader = GetParam();
  const unsigned seed = 977;
  std::mt19937 random(seed);
  std::string noise(64 << 10, '\0');
  for (char& byte : noise) byte = char(random());
  const std::string path = Write(reader, "noise", noise);
  Begin();

  Read(reader, path);
  Entries added = SavedEntries(Finish());

  for (const std::string& ours : {kBefore, kAfter}) {
    const auto found = std::find(added.begin(), added.end(), ours);
    ASSERT_NE(found, added.end()) << ours << " is no longer in the list";
    added.erase(found);
  }
  Entries lines = LinesOf(noise);
  if (!IsImport(reader)) {
    // Up to the first empty line, every line without a NUL, each once.
    lines.erase(std::find(lines.begin(), lines.end(), std::string()), lines.end());
    lines.erase(std::remove_if(
                    lines.begin(), lines.end(),
                    [](const std::string& line) { return line.find('\0') != std::string::npos; }),
                lines.end());
    std::sort(lines.begin(), lines.end());
    std::sort(added.begin(), added.end());
    EXPECT_TRUE(added == lines) << added.size() << " entries from noise of seed " << seed
                                << " where its " << lines.size() << " readable lines were expected";
    return;
  }
  for (const std::string& entry : added) {
    EXPECT_EQ(entry.find('\0'), std::string::npos);
    const bool fromALine = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find('\0') == std::string::npos && ComesFrom(entry, line, app_.FolderPath());
    });
    EXPECT_TRUE(fromALine) << ::testing::PrintToString(entry)
                           << " is in no line of the noise of seed " << seed;
  }
  EXPECT_LE(added.size(), lines.size());
}

INSTANTIATE_TEST_SUITE_P(Hostile, BinaryNoise, ::testing::Values(kOpenReader, kImportReader),
                         ReaderName);

// --- Files the program cannot read: it says so and adds nothing ---------------------------

class UnreadableFile : public HostileFileTest, public ::testing::WithParamInterface<Reader> {
 protected:
  // Reads the file with the command and expects the message with the platform's reason.
  void ExpectNotOpened(const std::string& path, DWORD error) {
    ChooseFile(app_, GetParam().command, path);
    EXPECT_EQ(TakeMessage(app_, kBigFilePatience), CouldNotOpenMessage(path, ShownReason(error)));
  }
  void ExpectOnlyOurEntries() {
    EXPECT_TRUE(SameBytes(Finish(), TextPlaylistBytes({kBefore, kAfter})));
  }
};

TEST_P(UnreadableFile, HeldOpenByAnotherWithNoSharing) {
  const std::string path = Write(GetParam(), "held", "C:\\held.mp3\r\n\r\n");
  const afx::UniqueFile held(::CreateFileW(test::FromUtf8(path).c_str(), GENERIC_READ, 0, nullptr,
                                           OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(held);
  Begin();
  ExpectNotOpened(path, ERROR_SHARING_VIOLATION);
  ExpectOnlyOurEntries();
}

// Larger than a 32-bit program could hold: refused before a byte is read.
TEST_P(UnreadableFile, TooLargeToRead) {
  const std::string path = app_.File(std::string("huge") + GetParam().extension);
  {
    const afx::UniqueFile file(::CreateFileW(test::FromUtf8(path).c_str(), GENERIC_WRITE, 0,
                                             nullptr, CREATE_NEW, 0, nullptr));
    ASSERT_TRUE(file);
    LARGE_INTEGER size{};
    size.QuadPart = 600LL << 20;  // sparse: it takes no room on the disk
    ASSERT_TRUE(::SetFilePointerEx(file.Get(), size, nullptr, FILE_BEGIN));
    ASSERT_TRUE(::SetEndOfFile(file.Get()));
  }
  Begin();
  ChooseFile(app_, GetParam().command, path);
  EXPECT_EQ(TakeMessage(app_, kBigFilePatience),
            CouldNotOpenMessage(path, "The file is larger than 512 MB, too large for a playlist."));
  ExpectOnlyOurEntries();
}

// The file dialog takes a folder's name as where to look next and stays open: the program is
// never handed the folder.
TEST_P(UnreadableFile, AFolderNamedInsteadOfAFile) {
  const std::string folder = app_.File(std::string("folder") + GetParam().extension);
  ASSERT_TRUE(::CreateDirectoryW(test::FromUtf8(folder).c_str(), nullptr));
  Begin();
  const FileDialogWindow dialog = FileDialogOf(app_, GetParam().command);
  dialog.TypeFileName(folder);
  Click(dialog.Handle(), IDOK);
  constexpr int kLookIn = 0x471;
  WaitFor("the dialog to show what the folder holds",
          [&] { return WindowText(Control(dialog.Handle(), kLookIn)) == FileNameOf(folder); });
  EXPECT_TRUE(IsShown(dialog.Handle()));
  dialog.Cancel();
  ExpectOnlyOurEntries();
}

// Drive Q: shows a folder that fault_drives.sh maps; taking the folder away leaves a drive
// letter with nothing behind it, as when a disk is pulled out.
TEST_P(UnreadableFile, OnADriveThatHasGone) {
  const std::string behind = WinePathOfUnixPath(ORVELLE_FAULT_DRIVES_UNIX_DIR "/gone");
  ::CreateDirectoryW(test::FromUtf8(behind).c_str(),
                     nullptr);  // gone already if the test ran before
  if (!FileExists("Q:\\"))
    GTEST_SKIP() << "no drive Q: (tests/e2e/fault_drives.sh maps it, which needs root)";
  const std::string path = std::string("Q:\\list") + GetParam().extension;
  WriteBytes(path, "#EXTM3U\r\nC:\\Music\\there.mp3\r\n");
  const Entries there = IsImport(GetParam()) ? Entries{"C:\\Music\\there.mp3"}
                                             : Entries{"#EXTM3U", "C:\\Music\\there.mp3"};
  Begin();
  ChooseFile(app_, GetParam().command, path);
  WaitFor("the entries of the drive",
          [&] { return ListCount(app_.List()) == int(there.size()) + 1; });
  ASSERT_TRUE(::DeleteFileW(test::FromUtf8(path).c_str()));
  ASSERT_TRUE(::RemoveDirectoryW(test::FromUtf8(behind).c_str()));

  // Which error a pulled disk gives is the platform's affair; the program passes it on.
  const afx::UniqueFile probe(::CreateFileW(test::FromUtf8(path).c_str(), GENERIC_READ,
                                            FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  const DWORD error = ::GetLastError();
  ASSERT_FALSE(probe);
  ExpectNotOpened(path, error);

  Entries expected = there;
  expected.push_back(kBefore);
  expected.push_back(kAfter);
  EXPECT_TRUE(SameBytes(Finish(), TextPlaylistBytes(expected)));
}

// A file within the size the program reads, of more entries than a 32-bit program can hold:
// 480 MB of short lines, some 25 million entries (400 MB of ordinary lines, 8.6 million
// entries, fit). Running out of memory on the way leaves the list as it was, and is told as
// soon as the file is read.
class UnreadableBigFile : public UnreadableFile {};

TEST_P(UnreadableBigFile, MoreEntriesThanFitInMemory) {
  const std::string path = app_.File(std::string("many") + GetParam().extension);
  {
    const afx::UniqueFile file(::CreateFileW(test::FromUtf8(path).c_str(), GENERIC_WRITE, 0,
                                             nullptr, CREATE_NEW, 0, nullptr));
    ASSERT_TRUE(file);
    std::string block;
    for (int line = 10000000; block.size() < (1u << 20); ++line)
      block += "C:\\M\\" + std::to_string(line) + ".mp3\r\n";
    for (int written_mb = 0; written_mb < 480; ++written_mb) {
      DWORD written = 0;
      ASSERT_TRUE(::WriteFile(file.Get(), block.data(), DWORD(block.size()), &written, nullptr));
    }
  }
  Begin();
  ExpectNotOpened(path, ERROR_NOT_ENOUGH_MEMORY);
  ExpectOnlyOurEntries();
}

INSTANTIATE_TEST_SUITE_P(HostileBig, UnreadableBigFile,
                         ::testing::Values(kOpenReader, kImportReader), ReaderName);

INSTANTIATE_TEST_SUITE_P(Hostile, UnreadableFile, ::testing::Values(kOpenReader, kImportReader),
                         ReaderName);

}  // namespace
}  // namespace orvelle::e2e
