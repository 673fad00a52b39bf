// What the window shows of its tracks, read from real files (tests/fixtures/tags) once they come
// in: the status bar's count and playing time at each stage, the selected entry's artist,
// title, album and length, and hostile files that leave the program up and the rest of the
// list read.
#include <gtest/gtest.h>

#include <string>

#include "tests/driver/running_orvelle.h"

#include <commctrl.h>

#include "tests/driver/cross_process_messages.h"
#include "tests/driver/status_bars.h"
#include "tests/support/text_conversion.h"

namespace orvelle::e2e {
namespace {

const std::string kFixtures = ORVELLE_TAG_FIXTURES;

class TrackTags : public ::testing::Test {
 protected:
  // A fixture copied into the test's folder under `name`.
  std::string Copy(const std::string& fixture, const std::string& name) const {
    const std::string path = app_.File(name);
    test::WriteBytes(path, test::ReadBytes(kFixtures + "\\" + fixture));
    return path;
  }
  void Drop(const Entries& paths) const {
    ASSERT_EQ(DropFiles(app_.List(), paths), app_.Window());
  }
  HWND StatusBar() const { return Control(app_.Window(), IDC_STATUS_BAR); }
  std::string Times() const { return StatusBarText(StatusBar(), 0); }
  std::string Selected() const { return StatusBarText(StatusBar(), 1); }
  // The status bar's count and time once it says `expected`, or as it says then.
  std::string TimesOnceThey(const std::string& expected) const {
    try {
      WaitFor("the status bar to say " + expected, [&] { return Times() == expected; });
    } catch (const DriverFailure&) {
    }
    return Times();
  }
  std::string SelectedOnceIt(const std::string& expected) const {
    try {
      WaitFor("the status bar to show " + expected, [&] { return Selected() == expected; });
    } catch (const DriverFailure&) {
    }
    return Selected();
  }

  RunningOrvelle app_;
};

TEST_F(TrackTags, TheStatusBarSaysTheCountThenThePlayingTime) {
  EXPECT_EQ(TimesOnceThey("0 entries"), "0 entries");
  EXPECT_EQ(StatusBarParts(StatusBar()), 2);
  EXPECT_TRUE(Style(StatusBar()) & SBARS_SIZEGRIP);
  Drop({Copy("id3v1.mp3", "one.mp3")});
  EXPECT_EQ(TimesOnceThey("1 entry, 0:03"), "1 entry, 0:03");
  Drop({Copy("flac.flac", "two.flac"), Copy("vorbis.ogg", "three.ogg"),
        Copy("m4a.m4a", "four.m4a")});
  EXPECT_EQ(TimesOnceThey("4 entries, 0:12"), "4 entries, 0:12");
  // A file that is not audio, and one that is not there: their lengths cannot be known.
  test::WriteBytes(app_.File("notes.mp3"), "no audio in here");
  Drop({app_.File("notes.mp3")});
  EXPECT_EQ(TimesOnceThey("5 entries, at least 0:12 (1 unknown)"),
            "5 entries, at least 0:12 (1 unknown)");
  app_.AskedBy(kClear).Press(IDYES);
  EXPECT_EQ(TimesOnceThey("0 entries"), "0 entries");
  app_.Process().ExpectNoOtherDialog();
}

TEST_F(TrackTags, TheSelectedEntryShowsItsArtistTitleAlbumAndLength) {
  const struct {
    const char* fixture;
    const char* name;
    const char* shown;
  } cases[] = {
      {"id3v1.mp3", "a ID3v1.mp3", "Ada Lovelace - Morning Light (First Album) 0:03"},
      {"id3v23_latin1.mp3", "b Latin-1.mp3", "Zoë - Café Olé (Übersee) 0:03"},
      {"id3v23_utf16.mp3", "c 夜明け.mp3", "Ελένη - 夜明けの歌 (Альбом 😀) 0:03"},
      {"id3v24_utf8_vbr.mp3", "d أغنية.mp3", "مغني - أغنية (ألبوم) 0:03"},
      {"ape.mp3", "e APE.mp3", "Ape Artist - Ape Title (Ape Album) 0:03"},
      {"untagged.mp3", "f untagged.mp3", "0:03"},
      {"opus.opus", "g Опус.opus", "Opus Artist - Opus Title (Opus Album) 0:03"},
      {"wma.wma", "h WMA.wma", "WMA Artist - WMA Title (WMA Album) 0:03"},
      {"wav.wav", "i WAV.wav", "WAV Artist - WAV Title (WAV Album) 0:03"},
  };
  Entries files;
  for (const auto& c : cases) files.push_back(Copy(c.fixture, c.name));
  Drop(files);
  ASSERT_EQ(app_.ListOnceItShows(files), files);
  EXPECT_EQ(TimesOnceThey("9 entries, 0:27"), "9 entries, 0:27");
  for (int i = 0; i < int(std::size(cases)); ++i) {
    app_.Select(i);
    EXPECT_EQ(SelectedOnceIt(cases[i].shown), cases[i].shown) << cases[i].name;
  }
}

// Export writes each known track's #EXTINF line before it, as players read them, with full
// paths and with relative ones; Import reads the same entries back.
TEST_F(TrackTags, ExportWritesTrackInformationThatImportReadsBack) {
  const Entries files{Copy("id3v1.mp3", "a.mp3"), Copy("untagged.mp3", "b.mp3"),
                      Copy("id3v23_latin1.mp3", "c.mp3")};
  test::WriteBytes(app_.File("d.mp3"), "no audio in here");
  Entries listed = files;
  listed.push_back(app_.File("d.mp3"));
  Drop(listed);
  ASSERT_EQ(app_.ListOnceItShows(listed), listed);
  ASSERT_EQ(TimesOnceThey("4 entries, at least 0:09 (1 unknown)"),
            "4 entries, at least 0:09 (1 unknown)");
  const std::string exported = app_.File("playlist.m3u8");
  app_.ChooseFile(kExport, exported);
  const std::string relative =
      "#EXTM3U\r\n"
      "#EXTINF:3,Ada Lovelace - Morning Light\r\na.mp3\r\n"
      "#EXTINF:3,\r\nb.mp3\r\n"
      "#EXTINF:3,Zo\xC3\xAB - Caf\xC3\xA9 Ol\xC3\xA9\r\nc.mp3\r\n"
      "d.mp3\r\n";
  WaitFor("the playlist to be written", [&] { return !test::ReadBytes(exported).empty(); });
  EXPECT_EQ(test::ReadBytes(exported), relative);
  app_.AskedBy(kClear).Press(IDYES);
  app_.ChooseFile(kImport, exported);
  EXPECT_EQ(app_.ListOnceItShows(listed), listed);
  app_.Process().ExpectNoOtherDialog();
}

// The Export dialog's "Track information (#EXTINF)" box: checked at first; unchecked, the
// export is plain paths, and the dialog offers it unchecked the next time.
struct ControlSearch {
  int id;
  HWND found;
};
BOOL CALLBACK FindControl(HWND child, LPARAM data) {
  auto* search = reinterpret_cast<ControlSearch*>(data);
  if (::GetDlgCtrlID(child) != search->id) return TRUE;
  search->found = child;
  return FALSE;
}
// The control of that id anywhere among the dialog's windows (the check box stands in a
// child dialog of the file dialog's own).
HWND CheckBoxIn(HWND dialog, int id) {
  ControlSearch search{id, nullptr};
  ::EnumChildWindows(dialog, &FindControl, LPARAM(&search));
  return search.found;
}

TEST_F(TrackTags, TheExportDialogsTrackInformationBoxIsKeptForTheUser) {
  const std::string file = Copy("id3v1.mp3", "a.mp3");
  Drop({file});
  ASSERT_EQ(TimesOnceThey("1 entry, 0:03"), "1 entry, 0:03");
  const std::string exported = app_.File("plain.m3u8");
  for (const bool checkedAtFirst : {true, false}) {
    SCOPED_TRACE(checkedAtFirst ? "first export" : "second export");
    const FileDialogWindow dialog = app_.DialogOf(kExport);
    const HWND box = WaitFor("the check box", [&] {
      return CheckBoxIn(dialog.Handle(), IDC_EXPORT_TRACK_INFORMATION);
    });
    EXPECT_EQ(WindowText(box), "Track information (#EXTINF)");
    EXPECT_EQ(Send(box, BM_GETCHECK, 0, 0), checkedAtFirst ? BST_CHECKED : BST_UNCHECKED);
    if (checkedAtFirst) Send(box, BM_CLICK, 0, 0);
    EXPECT_EQ(Send(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    dialog.TypeFileName(exported);
    if (checkedAtFirst) {
      dialog.Ok();
    } else {
      dialog.OkAskingToReplace(app_.Process()).Press(IDYES);
    }
    WaitFor("the playlist to be written", [&] { return !test::ReadBytes(exported).empty(); });
    EXPECT_EQ(test::ReadBytes(exported), "#EXTM3U\r\na.mp3\r\n");
  }
}

// Import, and a playlist dropped, keep what its #EXTINF lines say of each entry until its file
// is read: a file that is there shows its own tags, one that is not shows the playlist's.
TEST_F(TrackTags, ImportShowsTheTrackInformationOfItsEntriesUntilTheirFilesAreRead) {
  const std::string present = Copy("id3v1.mp3", "a present.mp3");
  const std::string playlist = app_.File("mix.m3u8");
  test::WriteBytes(playlist, "#EXTM3U\r\n"
                             "#EXTINF:999,Wrong Artist - Wrong Title\r\na present.mp3\r\n"
                             "#EXTINF:245,Gone Artist - Gone Title\r\nb gone.mp3\r\n");
  app_.ChooseFile(kImport, playlist);
  const Entries listed{present, app_.File("b gone.mp3")};
  ASSERT_EQ(app_.ListOnceItShows(listed), listed);
  EXPECT_EQ(TimesOnceThey("2 entries, at least 0:03 (1 unknown)"),
            "2 entries, at least 0:03 (1 unknown)");
  app_.Select(0);
  EXPECT_EQ(SelectedOnceIt("Ada Lovelace - Morning Light (First Album) 0:03"),
            "Ada Lovelace - Morning Light (First Album) 0:03");
  app_.Select(1);
  EXPECT_EQ(SelectedOnceIt("Gone Artist - Gone Title 4:05"), "Gone Artist - Gone Title 4:05");
  // A playlist dropped on the window is imported so too.
  const std::string dropped = app_.File("dropped.m3u8");
  test::WriteBytes(dropped, "#EXTINF:61,Dropped Song\r\nc dropped.mp3\r\n");
  Drop({dropped});
  const Entries more{present, app_.File("b gone.mp3"), app_.File("c dropped.mp3")};
  ASSERT_EQ(app_.ListOnceItShows(more), more);
  app_.Select(2);
  EXPECT_EQ(SelectedOnceIt("Dropped Song 1:01"), "Dropped Song 1:01");
}

// The tip over an entry the list's edge cuts off shows its track beside the path.
TEST_F(TrackTags, TheTipOverACutOffEntryShowsItsTrackBesideThePath) {
  const std::string cutOff = Copy("flac.flac", std::string(140, 'x') + ".flac");
  Drop({cutOff});
  ASSERT_EQ(app_.ListOnceItShows({cutOff}), Entries{cutOff});
  ASSERT_EQ(TimesOnceThey("1 entry, 0:03"), "1 entry, 0:03");
  const std::string expected = cutOff + "  Flac Artist - Flac Title (Flac Album) 0:03";
  // Brought from elsewhere, as a hand brings it: the window came up around the mouse, and a
  // mouse that does not move tells the list nothing.
  MouseInput(app_.List(), POINT{-30, -30});
  HoverOverEntry(app_.List(), 0);
  // A text wider than the monitor wraps in the tip: its lines, joined, are the text.
  const auto joined = [](std::string text) {
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 2);
    return text;
  };
  std::string seen;
  bool shown = false;
  const auto found = [&] {
    for (HWND window : app_.Process().TopLevelWindows()) {
      if (ClassName(window) != "tooltips_class32" || !IsShown(window)) continue;
      seen = WindowText(window);
      if (joined(seen) == expected) return true;
    }
    return false;
  };
  try {
    shown = WaitFor("the path and the track in a tip", found);
  } catch (const DriverFailure&) {
  }
  EXPECT_TRUE(shown) << "the tip showed \"" << seen << "\"";
}

// Garbage under an .mp3 name, a file cut short in its tag, frames that lie about their sizes
// and a 20 MB frame: the program stays up and answers, and the good files around them get
// their tags.
TEST_F(TrackTags, HostileFilesLeaveTheProgramUpAndTheRestRead) {
  std::string garbage(256 * 1024, '\0');
  unsigned state = 7;
  for (char& byte : garbage) {
    state = state * 1103515245 + 12345;
    byte = char(state >> 24);
  }
  test::WriteBytes(app_.File("b garbage.mp3"), garbage);
  const std::string whole = test::ReadBytes(kFixtures + "\\id3v23_utf16.mp3");
  test::WriteBytes(app_.File("c cut.mp3"), whole.substr(0, 30));
  std::string lying = std::string("ID3\x03\x00\x00\x00\x00\x00\x28TIT2\x7F\xFF\xFF\xFF\x00\x00", 20);
  lying += test::ReadBytes(kFixtures + "\\untagged.mp3");
  test::WriteBytes(app_.File("d lying.mp3"), lying);
  const unsigned frame = 20 * 1024 * 1024;
  std::string huge = std::string("ID3\x03\x00\x00", 6);
  for (int shift : {21, 14, 7, 0}) huge += char(((frame + 10) >> shift) & 0x7F);
  huge += "TIT2";
  for (int shift : {24, 16, 8, 0}) huge += char((frame >> shift) & 0xFF);
  huge += std::string("\0\0\0Huge", 7);
  huge.resize(huge.size() + frame - 5, 'x');
  huge += test::ReadBytes(kFixtures + "\\untagged.mp3");
  test::WriteBytes(app_.File("e huge.mp3"), huge);
  const Entries files{Copy("id3v1.mp3", "a good.mp3"), app_.File("b garbage.mp3"),
                      app_.File("c cut.mp3"), app_.File("d lying.mp3"), app_.File("e huge.mp3"),
                      Copy("flac.flac", "f good.flac")};
  Drop(files);
  ASSERT_EQ(app_.ListOnceItShows(files), files);
  // The lying and the huge frames' files still have their stream's length.
  EXPECT_EQ(TimesOnceThey("6 entries, at least 0:12 (2 unknown)"),
            "6 entries, at least 0:12 (2 unknown)");
  app_.Select(5);
  EXPECT_EQ(SelectedOnceIt("Flac Artist - Flac Title (Flac Album) 0:03"),
            "Flac Artist - Flac Title (Flac Album) 0:03");
  app_.Select(0);
  EXPECT_EQ(SelectedOnceIt("Ada Lovelace - Morning Light (First Album) 0:03"),
            "Ada Lovelace - Morning Light (First Album) 0:03");
  app_.Process().ExpectNoOtherDialog();
}

// Clearing the list while many files are read stops the reading: the list is empty at once,
// stays so, and what comes in after is read as ever.
TEST_F(TrackTags, ClearingTheListDropsTheReading) {
  Entries files;
  const std::string bytes = test::ReadBytes(kFixtures + "\\id3v23_utf16.mp3");
  for (int i = 0; i < 2000; ++i) {
    files.push_back(app_.File("track " + std::to_string(10000 + i) + ".mp3"));
    test::WriteBytes(files.back(), bytes);
  }
  Drop({app_.FolderPath()});
  WaitFor("the entries to go in", [&] { return ListCount(app_.List()) == 2000; });
  app_.AskedBy(kClear).Press(IDYES);
  EXPECT_EQ(TimesOnceThey("0 entries"), "0 entries");
  Drop({Copy("id3v1.mp3", "after.mp3")});
  EXPECT_EQ(TimesOnceThey("1 entry, 0:03"), "1 entry, 0:03");
  EXPECT_EQ(ListCount(app_.List()), 1);
}

}  // namespace
}  // namespace orvelle::e2e
