// Importing real M3U files from disk, with the system's own ANSI code page, into the playlist
// as the window shows it.
#include "platform/m3u_import.h"

#include <gtest/gtest.h>

#include "platform/system_error.h"
#include "utf16_script_names.h"
#include "tests/native/utf16_bytes.h"
#include "tests/support/test_files.h"
#include "tests/support/text_conversion.h"
#include "window/list/playlist_box.h"

namespace orvelle {
namespace {

using Entries = std::vector<std::wstring>;
using test::ReadBytes;
using test::ScriptName;
using test::ScriptNames;
using test::Utf8;
using test::WriteBytes;

// The fixtures as they are, copied into a "lists" folder so that "..\\" lands in the test's own.
class ImportM3u : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so no test goes on without the folder
  // that CopyOfFixture and the tests themselves write into.
  void SetUp() override {
    ASSERT_EQ(::GetACP(), 1252u) << "the expected entries assume code page 1252";
    ASSERT_TRUE(::CreateDirectoryW(lists_.c_str(), nullptr));
  }

  // The empty wide literal in front of ORVELLE_FIXTURES makes the joined literal wide. A missing
  // fixture fails the test but still leaves an empty copy behind, so the caller always gets a full
  // path back.
  std::wstring CopyOfFixture(const std::wstring& name) const {
    const std::string bytes = ReadBytes(L"" ORVELLE_FIXTURES L"\\" + name);
    EXPECT_FALSE(bytes.empty()) << "missing fixture " << Utf8(name);
    WriteBytes(lists_ + L"\\" + name, bytes);
    return lists_ + L"\\" + name;
  }

  // The vector starts with a stale entry, so an import that appended instead of replacing would
  // fail every comparison. EXPECT is used because ASSERT cannot stand in a function that returns a
  // value.
  Entries Import(const std::wstring& path) const {
    Entries entries{L"left over"};
    const Outcome outcome = ImportM3uFile(path, entries);
    EXPECT_TRUE(outcome) << Utf8(outcome.reason);
    return entries;
  }

  // Must stay declared before lists_, whose initializer calls it: members are initialized in the
  // order they are declared.
  test::TemporaryFolder folder_;
  const std::wstring lists_ = folder_.File(L"lists");
};

TEST_F(ImportM3u, ReadsUtf8PathsWhole) {
  EXPECT_EQ(Import(CopyOfFixture(L"beets-playlist_windows.m3u8")),
            (Entries{L"x:\\This\\is\\\xE5\\path\\to_a_file.mp3",
                     L"x:\\This\\is\\another\\path\\t\xF6_a_file.mp3"}));
}

// None of these four characters exists in code page 1252, so a detour through it would lose them.
// The lists_ prefix shows that the entry was resolved against the folder of the copy, not of the
// original fixture.
TEST_F(ImportM3u, KeepsCharactersTheCodePageLacks) {
  const std::wstring spring = L"\u6625\u306f\u3086\u304f";
  EXPECT_EQ(Import(CopyOfFixture(L"playlistsnet-PlaylistVLC.m3u")),
            Entries{lists_ + L"\\Aimer\\" + spring + L" - marie\\01 - " + spring + L".flac"});
}

// Code page 1252 gives F6 and F8 the same values as Unicode does, which is why the expected text
// can spell them as plain escapes.
TEST_F(ImportM3u, TakesAnsiFilesAsTheyStand) {
  EXPECT_EQ(Import(CopyOfFixture(L"playlistsnet-LatinEncoding.m3u")),
            Entries{L"M:\\R\xF6yksopp feat. Susanne Sundf\xF8r - Running To The Sea.mp3"});
}

TEST_F(ImportM3u, ReadsUtf16) {
  EXPECT_EQ(Import(CopyOfFixture(L"navidrome-bom-test-utf16.m3u")),
            Entries{lists_ + L"\\test.mp3"});
}

TEST_F(ImportM3u, ResolvesRelativePathsAgainstTheFileEvenWhenNamedRelatively) {
  const std::wstring file = CopyOfFixture(L"amarok-test.m3u");
  // The first call returns the size with the terminating null, the second the length without it,
  // so the resize trims the null off.
  std::wstring current(::GetCurrentDirectoryW(0, nullptr), L'\0');
  current.resize(::GetCurrentDirectoryW(DWORD(current.size()), current.data()));
  ASSERT_FALSE(current.empty());
  ASSERT_TRUE(::SetCurrentDirectoryW(folder_.WidePath().c_str()));
  // The current directory belongs to the whole process, so it is put back before any ASSERT can
  // leave the test early.
  const Entries entries = Import(L"lists\\amarok-test.m3u");
  ::SetCurrentDirectoryW(current.c_str());
  ASSERT_EQ(entries.size(), 10u);
  EXPECT_EQ(entries.front(), folder_.WidePath() + L"\\audio\\Platz 01.mp3");
  EXPECT_EQ(entries.back(), folder_.WidePath() + L"\\audio\\Platz 10.mp3");
  // The full path, read from the restored directory, must give the same ten entries as the
  // relative one did.
  EXPECT_EQ(Import(file), entries);
}

TEST_F(ImportM3u, ReadsLongLinesAndCarriageReturnEndsWhole) {
  // 9 characters of folder, 991 of name and 4 of extension make 1004, far beyond MAX_PATH. The
  // last entry, b.mp3, has no line end at all and must still be read.
  const std::string longPath = "C:\\Music\\" + std::string(991, 'L') + ".mp3";
  ASSERT_EQ(longPath.size(), 1004u);
  const std::wstring file = lists_ + L"\\long.m3u";
  WriteBytes(file, "#EXTM3U\r#EXTINF:1,x\r" + longPath + "\rb.mp3");
  EXPECT_EQ(Import(file), (Entries{test::Wide(longPath), lists_ + L"\\b.mp3"}));
}

// The same list in each way an M3U file is written, under a name in another script: paths
// relative to the file and full ones, to files named in every script.
struct EncodingCase {
  const char* name;
  const wchar_t* extension;
  std::string (*bytes)(const std::wstring& text);
};
// GoogleTest finds this by the type's namespace and prints the case's name in failures instead of
// the struct's raw bytes.
void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

// wchar_t is 16 bits wide on Windows, so copying unit by unit keeps surrogate pairs intact.
std::string Utf16FileBytes(const std::wstring& text, bool bigEndian) {
  return test::Utf16FileBytes(std::u16string(text.begin(), text.end()), bigEndian);
}

class ImportEncoded : public ImportM3u, public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(ImportEncoded, NamesFilesInEveryScript) {
  std::wstring text = L"#EXTM3U\r\n";
  Entries expected;
  // Each script adds two entries in file order: for a name N, "..\N.mp3" climbs out of lists and
  // becomes N.mp3 in the test's folder, while the full path N\N.mp3 must come back unchanged. None
  // of these files is created, so the import may not depend on their existence.
  for (const ScriptName& script : ScriptNames()) {
    const std::wstring full = folder_.File(script.name + L"\\" + script.name + L".mp3");
    text += L"#EXTINF:1," + script.name + L"\r\n..\\" + script.name + L".mp3\r\n" + full + L"\r\n";
    expected.insert(expected.end(), {folder_.File(script.name + L".mp3"), full});
  }
  const std::wstring file =
      lists_ + L"\\\u041f\u043b\u0435\u0439\u043b\u0438\u0441\u0442" + GetParam().extension;
  WriteBytes(file, GetParam().bytes(text));
  EXPECT_EQ(Import(file), expected);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Ways, ImportEncoded,
    ::testing::Values(
        EncodingCase{"Utf8WithTheMark", L".m3u",
                     [](const std::wstring& text) { return "\xef\xbb\xbf" + Utf8(text); }},
        EncodingCase{"Utf8WithoutTheMark", L".m3u",
                     [](const std::wstring& text) { return Utf8(text); }},
        EncodingCase{"M3u8WithoutTheMark", L".m3u8",
                     [](const std::wstring& text) { return Utf8(text); }},
        EncodingCase{"Utf16LittleEndian", L".m3u",
                     [](const std::wstring& text) { return Utf16FileBytes(text, false); }},
        EncodingCase{"Utf16BigEndian", L".m3u",
                     [](const std::wstring& text) { return Utf16FileBytes(text, true); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Bytes that are no UTF-8 are ANSI in an .m3u file; an .m3u8 file is UTF-8 by its name.
TEST_F(ImportM3u, AnM3u8NameInAnyCaseMeansUtf8) {
  // In UTF-8, E9 opens a three-byte sequence that the following dot cannot continue, so decoding
  // yields U+FFFD; code page 1252 reads the same byte as U+00E9.
  const std::string bytes = "C:\\caf\xe9.mp3\r\n";
  const struct {
    const wchar_t* name;
    std::wstring entry;
  } cases[] = {
      {L"list.m3u", L"C:\\caf\xe9.mp3"},
      {L"list.m3u8", L"C:\\caf\xfffd.mp3"},
      {L"LIST.M3U8", L"C:\\caf\xfffd.mp3"},
      {L"list.M3u8", L"C:\\caf\xfffd.mp3"},
      {L"list.m3u8.m3u", L"C:\\caf\xe9.mp3"},
  };
  // Windows normally takes the three spellings of list.m3u8 for one file, so each is deleted
  // before the next is written. In list.m3u8.m3u only the last extension counts.
  for (const auto& c : cases) {
    const std::wstring file = lists_ + L"\\" + c.name;
    WriteBytes(file, bytes);
    EXPECT_EQ(Import(file), Entries{c.entry}) << Utf8(c.name);
    ::DeleteFileW(file.c_str());
  }
}

// The lists folder exists and only the file is absent, hence "file not found" rather than "path
// not found". The stale entry must be gone even though the import failed.
TEST_F(ImportM3u, AFileThatCannotBeReadGivesNothingAndTheReason) {
  Entries entries{L"left over"};
  const Outcome outcome = ImportM3uFile(lists_ + L"\\missing.m3u", entries);
  EXPECT_FALSE(outcome);
  EXPECT_EQ(outcome.failure, Failure::kSystem);
  EXPECT_EQ(outcome.error, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(outcome.reason, SystemErrorText(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(entries, Entries{});
}

TEST_F(ImportM3u, ImportingTwiceAddsEveryPathTwiceAtItsSortedPlace) {
  HWND parent = ::CreateWindowExW(0, L"STATIC", L"test", WS_POPUP, 0, 0, 400, 300, nullptr,
                                  nullptr, nullptr, nullptr);
  ASSERT_NE(parent, nullptr);
  CListBox list;
  // LBS_SORT is the style that lets a list box place added strings in order. For a child window
  // the menu argument carries the control's identifier.
  list.m_hWnd = ::CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | LBS_SORT, 0, 0, 300, 200, parent,
                                  HMENU(1012), nullptr, nullptr);
  const PlaylistBox playlist(list);
  // This entry sorts between the imported ones, so they have to land on both sides of it rather
  // than at the end.
  playlist.AddAll({L"D:\\Muzyka\\Andrea Bocelli\\02 Middle.mp3"});

  const std::wstring file = CopyOfFixture(L"playlistsnet-PlaylistExt.m3u");
  for (int i = 0; i < 2; ++i) playlist.AddAll(Import(file));

  // One entry from before plus three from each of two imports makes seven, with equal paths side
  // by side and none dropped as a duplicate.
  EXPECT_EQ(playlist.Entries(), (Entries{L"D:\\Muzyka\\Andrea Bocelli\\01 Con Te Partiro.mp3",
                                         L"D:\\Muzyka\\Andrea Bocelli\\01 Con Te Partiro.mp3",
                                         L"D:\\Muzyka\\Andrea Bocelli\\02 Middle.mp3",
                                         L"D:\\Muzyka\\Andrea Bocelli\\04 Chiara.mp3",
                                         L"D:\\Muzyka\\Andrea Bocelli\\04 Chiara.mp3",
                                         L"D:\\Muzyka\\Andrea Bocelli\\04 E Chiove.mp3",
                                         L"D:\\Muzyka\\Andrea Bocelli\\04 E Chiove.mp3"}));
  ::DestroyWindow(parent);
}

}  // namespace
}  // namespace orvelle
