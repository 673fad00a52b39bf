// Real files whose names are in many scripts, through the real window as a user gives them:
// browsed by their typed names, imported from M3U files in UTF-8 and UTF-16 by relative and
// absolute paths, opened from text playlists in those encodings, saved, cleared and opened
// again. Whatever the ANSI code page, every name comes through whole: these tests run once in
// the usual code page 1252 and once more in 932 (see CMakeLists.txt). play_test.cpp plays
// these names; commands_test.cpp has the program name such files in its messages.
#include <gtest/gtest.h>

#include "tests/driver/script_file_names.h"
#include "tests/support/text_conversion.h"

namespace orvelle::e2e {
namespace {

class ScriptNames : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const unsigned asked = CodePageAskedFor()) {
      ASSERT_NO_FATAL_FAILURE(RequireCodePage(asked));
    }
    MakeFolder(music_);
    for (const ScriptName& row : kScriptNames) MakeEmptyFile(music_, row.name);
  }

  // Every name's file, in the list's order.
  Entries AllPaths() const {
    Entries paths;
    for (const ScriptName& row : kScriptNames) paths.push_back(music_ + "\\" + row.name);
    return paths;
  }

  RunningOrvelle app_;
  // A folder whose own name is in two scripts.
  const std::string music_ = app_.File("Музыка 音楽");
};

TEST_F(ScriptNames, EachBrowsedByItsTypedNameIsListedWhole) {
  Entries listed;
  for (const std::string& path : AllPaths()) {
    SCOPED_TRACE(path);
    ChooseFile(app_, kBrowse, path);
    listed.push_back(path);
    ASSERT_EQ(app_.ListOnceItShows(listed), listed);
  }
  app_.Process().ExpectNoOtherDialog();
}

// --- Files that name them: read in their own encoding -------------------------------------

// Text as a playlist file may hold it: `utf8` in the encoding, with its mark.
struct Encoding {
  const char* name;
  std::string (*encode)(const std::string& utf8);
};
std::string Utf8WithoutMark(const std::string& utf8) { return utf8; }
std::string Utf8WithMark(const std::string& utf8) { return "\xEF\xBB\xBF" + utf8; }
std::string Utf16Bytes(const std::string& utf8, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const wchar_t unit : test::FromUtf8(utf8)) {
    const char low = char(unit & 0xFF), high = char(unit >> 8);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}
std::string Utf16LittleEndian(const std::string& utf8) { return Utf16Bytes(utf8, false); }
std::string Utf16BigEndian(const std::string& utf8) { return Utf16Bytes(utf8, true); }
std::ostream& operator<<(std::ostream& out, const Encoding& encoding) {
  return out << encoding.name;
}
const Encoding kUtf8WithoutMark{"Utf8WithoutMark", Utf8WithoutMark};
const Encoding kUtf8WithMark{"Utf8WithMark", Utf8WithMark};
const Encoding kUtf16LittleEndian{"Utf16LittleEndian", Utf16LittleEndian};
const Encoding kUtf16BigEndian{"Utf16BigEndian", Utf16BigEndian};

struct ReadCase {
  Command command;
  const char* file;
  Encoding encoding;
};
std::ostream& operator<<(std::ostream& out, const ReadCase& row) {
  return out << row.command.name << " " << row.file << " " << row.encoding;
}

class FileNamingThem : public ScriptNames, public ::testing::WithParamInterface<ReadCase> {
 protected:
  // What the file holds, in UTF-8: an M3U file names every other one relative to its own
  // folder, a text playlist names each by its full path.
  std::string Text() const {
    const bool isImport = GetParam().command.id == kImport.id;
    std::string text = isImport ? "#EXTM3U\r\n" : "";
    int number = 0;
    for (const ScriptName& row : kScriptNames) {
      const bool relative = isImport && number++ % 2 == 1;
      if (isImport) text += "#EXTINF:200,Artist - " + std::string(row.name) + "\r\n";
      text += (relative ? "..\\Музыка 音楽\\" : music_ + "\\") + row.name + "\r\n";
    }
    return isImport ? text : text + "\r\n";
  }
};

TEST_P(FileNamingThem, AddsEveryNameWhole) {
  const std::string lists = app_.File("Списки");
  MakeFolder(lists);
  const std::string file = lists + "\\" + GetParam().file;
  WriteBytes(file, GetParam().encoding.encode(Text()));

  ChooseFile(app_, GetParam().command, file);

  EXPECT_EQ(app_.ListOnceItShows(AllPaths()), AllPaths());
  app_.Process().ExpectNoOtherDialog();
}

INSTANTIATE_TEST_SUITE_P(Encodings, FileNamingThem,
                         ::testing::Values(ReadCase{kImport, "mix.m3u", kUtf8WithMark},
                                           ReadCase{kImport, "mix.m3u", kUtf8WithoutMark},
                                           ReadCase{kImport, "mix.m3u8", kUtf8WithoutMark},
                                           ReadCase{kImport, "mix.m3u", kUtf16LittleEndian},
                                           ReadCase{kImport, "mix.m3u", kUtf16BigEndian},
                                           // As a user's editor writes it: no mark.
                                           ReadCase{kOpen, "mp3.txt", kUtf8WithoutMark},
                                           ReadCase{kOpen, "mp3.txt", kUtf8WithMark},
                                           ReadCase{kOpen, "mp3.txt", kUtf16LittleEndian},
                                           ReadCase{kOpen, "mp3.txt", kUtf16BigEndian}),
                         NamedAfterParameter());

// An M3U8 file is UTF-8 by its name: a byte that is no UTF-8 is not read as ANSI there.
TEST_F(ScriptNames, AnM3u8FileIsUtf8EvenWhereItsBytesAreNot) {
  const std::string file = app_.File("broken.m3u8");
  WriteBytes(file, "#EXTM3U\r\nC:\\Caf\xE9.mp3\r\nC:\\Кино.mp3\r\n");

  ChooseFile(app_, kImport, file);

  const Entries expected{"C:\\Caf\uFFFD.mp3", "C:\\Кино.mp3"};
  EXPECT_EQ(app_.ListOnceItShows(expected), expected);
}

// --- Saved and opened again ---------------------------------------------------------------

// None of the code pages has every one of the names: the file is UTF-8, with its mark.
TEST_F(ScriptNames, SaveClearOpenGivesBackTheSameListSavedInUtf8WithAMark) {
  app_.Load(AllPaths());
  ASSERT_EQ(app_.ListOnceItShows(AllPaths()), AllPaths());
  const std::string file = app_.File("saved.txt");

  EXPECT_EQ(SaveAndRead(app_, file), "\xEF\xBB\xBF" + TextPlaylistBytes(AllPaths()));
  ClearList(app_);
  ASSERT_EQ(app_.ListOnceItShows({}), Entries{});
  ChooseFile(app_, kOpen, file);

  EXPECT_EQ(app_.ListOnceItShows(AllPaths()), AllPaths());
  app_.Process().ExpectNoOtherDialog();
}

}  // namespace
}  // namespace orvelle::e2e
