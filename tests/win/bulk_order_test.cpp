// The playlist's bulk ways in (open, import, many entries at once) end exactly as one
// LB_ADDSTRING per entry does: the list box's own comparison is the judge of the order, the
// playlist's rule only places the entries that comparison calls equal.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "framework/unique_handle.h"
#include "playlist/m3u_import.h"
#include "playlist/text_playlist.h"
#include "test_files.h"
#include "tests/support/text_conversion.h"
#include "window/playlist_box.h"

namespace orvelle {
namespace {

using Entries = std::vector<std::string>;

// Lets UniqueHandle own a window, with null for none. Destroying the parent window takes its child
// list boxes with it.
struct WindowTraits {
  using Handle = HWND;
  static Handle Invalid() { return nullptr; }
  static void Release(Handle window) { ::DestroyWindow(window); }
};
using UniqueWindow = afx::UniqueHandle<WindowTraits>;

using test::Utf8;
using test::Wide;

// Paths that hold what makes the comparison hard: "-" and "'" that it weighs lightly, case,
// accents, letters it expands ("\xdf" as "ss", "\xe6" as "ae"; octal where a letter follows),
// shared folders and duplicates.
Entries MixedPaths(size_t count, unsigned seed) {
  // Three of the roots differ in case alone, which the control's comparison ignores, so entries
  // from different roots can be equal to it.
  const char* roots[] = {"C:\\Music\\", "c:\\music\\", "C:\\MUSIC\\", "D:\\Shared Music\\",
                         "C:\\Documents and Settings\\Ana\\My Documents\\My Music\\"};
  const char* artists[] = {"Co-op",     "Coop",       "CO-OP",    "coop",         "Don't Stop",
                           "Dont Stop", "DON'T STOP", "Bj\xf6rk", "Bjork",        "BJ\xd6RK",
                           "Stra\337e", "Strasse",    "\xc6on",   "Aeon",         "aeon",
                           "Caf\xe9",   "Cafe",       "CAF\xc9",  "O'Brien",      "OBrien",
                           "Jean-Luc",  "JeanLuc",    "Jean Luc", "Sigur R\xf3s", "A-ha"};
  const char* albums[] = {"01 Intro", "Best-Of",   "Best Of", "BestOf", "Live '99",
                          "Live 99",  "\xe9t\xe9", "ete",     "Ete",    "Z\xfcrich"};
  const char* tracks[] = {"a.mp3",     "A.mp3",    "b-side.mp3", "bside.mp3",  "B Side.mp3",
                          "don't.mp3", "dont.mp3", "Zurich.mp3", "zurich.MP3", "\xdf.mp3",
                          "ss.mp3",    "\xe6.mp3", "ae.mp3",     "10.mp3",     "9.mp3"};
  std::mt19937 random(seed);
  // Takes the array by reference, so that std::size sees its length. A seed gives the same paths
  // on each run, so a failure can be repeated.
  auto pick = [&random](const auto& words) { return words[random() % std::size(words)]; };
  Entries paths;
  while (paths.size() < count) {
    // About one entry in twenty repeats an earlier one; the first has none to repeat.
    if (!paths.empty() && random() % 20 == 0) {
      paths.push_back(paths[random() % paths.size()]);  // a duplicate
      continue;
    }
    paths.push_back(std::string(pick(roots)) + pick(artists) + "\\" + pick(albums) + "\\" +
                    pick(tracks));
  }
  return paths;
}

// List boxes with the main window's styles: the playlist's, one that is filled one
// LB_ADDSTRING at a time, and one for asking the control's comparison.
class BulkOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    parent_.Reset(::CreateWindowExA(0, "STATIC", "test", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr,
                                    nullptr, nullptr));
    ASSERT_TRUE(parent_);
    // LBS_SORT is what makes LB_ADDSTRING place an entry by the control's comparison. The lists
    // share one size as well as one style, because the tests also compare which entry stands at
    // the top.
    for (CListBox* list : {&bulk_, &naive_, &scratch_}) {
      list->m_hWnd =
          ::CreateWindowExA(0, "LISTBOX", "",
                            WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                                WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP,
                            0, 0, 300, 200, parent_.Get(), nullptr, nullptr, nullptr);
      ASSERT_NE(list->m_hWnd, nullptr);
    }
  }

  // Fills the reference list. It needs the same entries as the playlist gets, or the two cannot
  // match.
  void AddOneByOne(const Entries& entries) {
    for (const std::string& entry : entries) naive_.AddString(entry.c_str());
  }

  // Whether the control's comparison calls the two equal: each then goes in front of the other.
  bool ControlCallsEqual(const std::string& a, const std::string& b) const {
    // Both orders are needed. Adding "a" to a list that holds "b" gives index 0, which alone would
    // look equal; adding "b" to one that holds "a" gives 1, and so the two differ.
    scratch_.ResetContent();
    scratch_.AddString(a.c_str());
    const int bGoes = scratch_.AddString(b.c_str());
    scratch_.ResetContent();
    scratch_.AddString(b.c_str());
    const int aGoes = scratch_.AddString(a.c_str());
    return aGoes == 0 && bGoes == 0;
  }

  // The list, each run of entries the control calls equal in the order of their UTF-16 text.
  // Of the naive list, exactly the list the bulk ways must give.
  Entries InPlaylistOrder(const CListBox& list) const {
    Entries entries = PlaylistBox(list).Entries();
    // The list is already sorted by the control, so comparing neighbours finds each whole run.
    // With "x.mp3", "X.mp3", "y.mp3" the first run is 0 to 2 and is sorted to "X.mp3", "x.mp3";
    // the next starts at 2.
    for (size_t start = 0; start < entries.size();) {
      size_t end = start + 1;
      while (end < entries.size() && ControlCallsEqual(entries[end - 1], entries[end])) ++end;
      // Text is compared by UTF-16 units, not by ANSI bytes, and the two can differ: in code page
      // 1252 the byte 0x80 comes before 0xE9, but its unit 0x20AC comes after 0x00E9.
      std::sort(entries.begin() + ptrdiff_t(start), entries.begin() + ptrdiff_t(end),
                [](const std::string& a, const std::string& b) { return Wide(a) < Wide(b); });
      start = end;
    }
    return entries;
  }
  Entries NaiveInPlaylistOrder() const { return InPlaylistOrder(naive_); }

  static int TopIndex(const CListBox& list) { return int(list.SendMessage(LB_GETTOPINDEX)); }
  static int CaretIndex(const CListBox& list) { return int(list.SendMessage(LB_GETCARETINDEX)); }

  UniqueWindow parent_;
  CListBox bulk_, naive_, scratch_;
  // Built from bulk_ before SetUp gives that list its window, so bulk_ must be declared first.
  PlaylistBox playlist_{bulk_};
  test::TemporaryFolder folder_;
};

// How the entries reach the playlist, and what the list holds before: a few new entries go
// in among those there, many are merged with them in one pass.
enum class Way { kAddAll, kAddEach, kOpenTextFile, kImportM3u };

// Which of the entries that were there is selected: each is like no other entry.
enum class Selected { kNone, kFirst, kMiddle, kLast };
// Indexed by the Selected value less one, so the order must follow the enum: kMiddle is 2 and
// takes the entry at 1.
const char* const kSelectable[] = {"A:\\first.mp3", "C:\\Music\\Chosen One\\only.mp3",
                                   "Z:\\last.mp3"};

// `before` counts the three selectable entries, so it is 0 or at least 3: 300 means 297 mixed
// paths and those three, while 1 or 2 would wrap below zero. A selection needs a `before` above 0.
struct WayCase {
  Way way;
  size_t before;  // entries in the list before
  size_t added;   // new entries
  Selected selected;
};
// The test's name, of letters and digits alone as gtest requires: 2000 entries added all at once
// to 300 with the middle one selected give "AddAll2000Into300SelectingMiddle". Both arrays follow
// the order of their enums.
std::string Name(const WayCase& c) {
  const char* ways[] = {"AddAll", "AddEach", "OpenTextFile", "ImportM3u"};
  const char* selections[] = {"", "SelectingFirst", "SelectingMiddle", "SelectingLast"};
  return ways[int(c.way)] + std::to_string(c.added) + "Into" +
         (c.before ? std::to_string(c.before) : std::string("Empty")) + selections[int(c.selected)];
}
// gtest finds this by argument-dependent lookup and shows a failing case by its name instead of
// its bytes.
void PrintTo(const WayCase& c, std::ostream* os) { *os << Name(c); }

class BulkWay : public BulkOrder, public ::testing::WithParamInterface<WayCase> {
 protected:
  // Brings the entries in the parameter's way; the entries that way adds, in file order.
  Entries BringIn(const Entries& entries) {
    switch (GetParam().way) {
      case Way::kAddAll:
        playlist_.AddAll(entries);
        return entries;
      case Way::kAddEach:
        for (const std::string& entry : entries) playlist_.Add(entry);
        return entries;
      case Way::kOpenTextFile: {
        // The entries go in as the ANSI bytes they are, with the blank line that ends a text
        // playlist.
        std::string bytes;
        for (const std::string& entry : entries) bytes += entry + "\r\n";
        const std::string file = folder_.File("list.txt");
        test::WriteBytes(file, bytes + "\r\n");
        EXPECT_TRUE(OpenTextPlaylist(playlist_, file));
        return entries;
      }
      case Way::kImportM3u: {
        // The file starts with the UTF-8 byte-order mark, so its paths are converted from ANSI to
        // match.
        std::string bytes = "\xef\xbb\xbf#EXTM3U\r\n";
        for (const std::string& entry : entries) bytes += "#EXTINF:1,x\r\n" + Utf8(entry) + "\r\n";
        const std::string file = folder_.File("list.m3u");
        test::WriteBytes(file, bytes);
        // The reference list must get the entries as the import reads them, so the file is also
        // read apart from the playlist. The count shows whether any entry was dropped.
        Entries imported;
        EXPECT_TRUE(ImportM3uFile(file, imported));
        EXPECT_EQ(imported.size(), entries.size());
        EXPECT_TRUE(ImportM3u(playlist_, file));
        return imported;
      }
    }
    return {};
  }
};

// Both lists start with the same entries, selection and scroll position. The new entries then
// reach one in the parameter's way and the other one at a time, and the two must agree in order,
// selection, top entry and caret.
TEST_P(BulkWay, EndsAsOneAddStringPerEntry) {
  const WayCase& c = GetParam();
  if (c.before > 0) {
    // Entries before, between and after the new ones, to merge with.
    Entries initial = MixedPaths(c.before - std::size(kSelectable), 7);
    initial.insert(initial.end(), std::begin(kSelectable), std::end(kSelectable));
    playlist_.AddAll(initial);
    AddOneByOne(initial);
    // Stops here if the lists already differ, so that a wrong start is not taken for a fault of
    // the way under test.
    ASSERT_EQ(playlist_.Entries(), NaiveInPlaylistOrder());
  }
  const char* selected = c.selected == Selected::kNone ? nullptr : kSelectable[int(c.selected) - 1];
  if (selected) {
    // The index found in one list serves both: entries the control calls equal may stand in
    // another order in each, but a selectable entry is equal to no other and has the same place in
    // both.
    const int index = int(naive_.SendMessage(LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(selected)));
    ASSERT_GE(index, 0);
    for (const CListBox* list : {&bulk_, &naive_}) {
      list->SetCurSel(index);
      // SetCurSel scrolls its entry into view, so the top is set after it. Half the index, such as
      // 100 for 200, keeps the top apart from the selection.
      list->SendMessage(LB_SETTOPINDEX, WPARAM(index / 2));
    }
  }

  // BringIn fills the playlist and returns what it added, which then goes to the reference list.
  AddOneByOne(BringIn(MixedPaths(c.added, 11)));

  EXPECT_EQ(playlist_.Entries(), NaiveInPlaylistOrder());
  // LB_GETCURSEL gives -1 when nothing is selected, so the kNone cases check that bringing entries
  // in selects none.
  EXPECT_EQ(playlist_.Selected(), naive_.GetCurSel());
  if (selected) {
    // Equal indexes could still name the wrong entry; the text shows that the selection moved
    // along with its own.
    EXPECT_EQ(playlist_.Text(playlist_.Selected()), selected);
  }
  EXPECT_EQ(TopIndex(bulk_), TopIndex(naive_));
  EXPECT_EQ(CaretIndex(bulk_), CaretIndex(naive_));
}

// The counts go both ways, many into few (2000 into 300) and few into many (100 into 2000). A new
// case needs a name that no other has.
INSTANTIATE_TEST_SUITE_P(Ways, BulkWay,
                         ::testing::Values(WayCase{Way::kAddAll, 0, 2000, Selected::kNone},
                                           WayCase{Way::kAddAll, 300, 2000, Selected::kNone},
                                           WayCase{Way::kAddAll, 300, 2000, Selected::kFirst},
                                           WayCase{Way::kAddAll, 300, 2000, Selected::kMiddle},
                                           WayCase{Way::kAddAll, 300, 2000, Selected::kLast},
                                           WayCase{Way::kAddAll, 2000, 100, Selected::kNone},
                                           WayCase{Way::kAddAll, 2000, 100, Selected::kMiddle},
                                           WayCase{Way::kAddEach, 0, 1000, Selected::kNone},
                                           WayCase{Way::kAddEach, 300, 1000, Selected::kMiddle},
                                           WayCase{Way::kOpenTextFile, 0, 2000, Selected::kNone},
                                           WayCase{Way::kOpenTextFile, 300, 2000,
                                                   Selected::kMiddle},
                                           WayCase{Way::kOpenTextFile, 2000, 100, Selected::kLast},
                                           WayCase{Way::kImportM3u, 0, 2000, Selected::kNone},
                                           WayCase{Way::kImportM3u, 300, 2000, Selected::kMiddle},
                                           WayCase{Way::kImportM3u, 2000, 100, Selected::kFirst}),
                         [](const auto& info) { return Name(info.param); });

TEST_F(BulkOrder, GivesOneListWhateverTheOrderAndWayTheEntriesCameIn) {
  Entries entries = MixedPaths(1500, 23);
  entries.push_back("");  // the empty entry sorts first
  playlist_.AddAll(entries);
  // This first result is checked against the reference list, and each later round against this
  // result.
  const Entries expected = playlist_.Entries();
  AddOneByOne(entries);
  ASSERT_EQ(expected, NaiveInPlaylistOrder());

  std::reverse(entries.begin(), entries.end());
  playlist_.Clear();
  playlist_.AddAll(entries);
  EXPECT_EQ(playlist_.Entries(), expected) << "in reverse";

  std::shuffle(entries.begin(), entries.end(), std::mt19937(5));
  playlist_.Clear();
  for (const std::string& entry : entries) playlist_.Add(entry);
  EXPECT_EQ(playlist_.Entries(), expected) << "one at a time, shuffled";

  playlist_.Clear();
  // Of 1501 entries the later 751 go in first, and the other 750 then meet a list that is already
  // filled.
  const auto half = entries.begin() + ptrdiff_t(entries.size() / 2);
  playlist_.AddAll(Entries(half, entries.end()));
  playlist_.AddAll(Entries(entries.begin(), half));
  EXPECT_EQ(playlist_.Entries(), expected) << "in two halves";

  playlist_.Clear();
  playlist_.AddAll(expected);
  EXPECT_EQ(playlist_.Entries(), expected) << "already sorted";
}

TEST_F(BulkOrder, AgreesWithTheControlOnEveryCharacterOfTheCodePage) {
  Entries entries;
  // Starts at 1 because a null byte would end the string. Each character stands alone, in the
  // middle, at the end, at the front and twice in a path, which makes 255 times 5, or 1275
  // entries.
  for (int byte = 1; byte < 256; ++byte) {
    const std::string c(1, char(byte));
    entries.insert(entries.end(),
                   {c, "a" + c + "b", "x" + c, c + "x", "C:\\" + c + "\\" + c + ".mp3"});
  }
  playlist_.AddAll(entries);
  AddOneByOne(entries);
  EXPECT_EQ(playlist_.Entries(), NaiveInPlaylistOrder());
}

TEST_F(BulkOrder, AgreesWithTheControlOnLongEntries) {
  // The drive and the extension take 7 characters, so the whole entry has exactly 1,048,576.
  const std::string longest = "C:\\" + std::string((1u << 20) - 7, 'x') + ".mp3";
  // The last entry shares its first 70,003 characters with the longest and differs only after
  // them, so a comparison that stopped at 65,535 would call the two equal.
  const Entries entries = {longest, "C:\\z.mp3", "C:\\" + std::string(5000, 'y'), "C:\\a.mp3",
                           "C:\\" + std::string(70000, 'x') + "y.mp3"};
  // The same entries join an empty list, a single entry and a hundred; both lists are emptied
  // before each round.
  for (const Entries& before : {Entries{}, Entries{"Z:\\before.mp3"}, MixedPaths(100, 3)}) {
    playlist_.Clear();
    naive_.ResetContent();
    playlist_.AddAll(before);
    AddOneByOne(before);
    playlist_.AddAll(entries);
    AddOneByOne(entries);
    EXPECT_EQ(playlist_.Entries(), NaiveInPlaylistOrder()) << before.size() << " before";
  }
}

// Entries the control calls equal stand in the order of their UTF-16 text.
struct EqualCase {
  const char* name;
  // At least one entry, all of them equal to the first by the control's comparison.
  Entries entries;
  // The same entries by their UTF-16 text, where capitals come before small letters.
  Entries expected;
};
void PrintTo(const EqualCase& c, std::ostream* os) { *os << c.name; }

class EqualEntries : public BulkOrder, public ::testing::WithParamInterface<EqualCase> {};

TEST_P(EqualEntries, StandInTheOrderOfTheirText) {
  const EqualCase& c = GetParam();
  // If the control tells any of these apart, the expected order means nothing, so the test stops
  // here.
  for (size_t i = 1; i < c.entries.size(); ++i)
    ASSERT_TRUE(ControlCallsEqual(c.entries[0], c.entries[i])) << c.entries[i];
  Entries reversed(c.entries.rbegin(), c.entries.rend());
  // With both directions tried, a list that merely kept the order of arrival would fail in at
  // least one.
  for (const Entries& entries : {c.entries, reversed}) {
    playlist_.Clear();
    playlist_.AddAll(entries);
    EXPECT_EQ(playlist_.Entries(), c.expected) << "all at once";
    playlist_.Clear();
    for (const std::string& entry : entries) playlist_.Add(entry);
    EXPECT_EQ(playlist_.Entries(), c.expected) << "one at a time";
    playlist_.Clear();
    // The last entry goes in alone and the others join it, so they must be placed by those already
    // in the list and not just among themselves.
    playlist_.Add(entries.back());
    playlist_.AddAll(Entries(entries.begin(), entries.end() - 1));
    EXPECT_EQ(playlist_.Entries(), c.expected) << "among one already there";
  }
}

// In the expanded letters, "STRASSE" comes before "Stra\337e" because T (0x54) is below t (0x74),
// and both come before "strasse" because S (0x53) is below s (0x73).
INSTANTIATE_TEST_SUITE_P(Cases, EqualEntries,
                         ::testing::Values(EqualCase{"Case",
                                                     {"a.mp3", "A.MP3", "a.MP3", "A.mp3"},
                                                     {"A.MP3", "A.mp3", "a.MP3", "a.mp3"}},
                                           EqualCase{"ExpandedLetters",
                                                     {"Stra\337e", "strasse", "STRASSE"},
                                                     {"STRASSE", "Stra\337e", "strasse"}},
                                           EqualCase{"Ligature",
                                                     {"\xe6on.mp3", "aeon.mp3", "AEON.mp3"},
                                                     {"AEON.mp3", "aeon.mp3", "\xe6on.mp3"}},
                                           EqualCase{"Duplicates",
                                                     {"x.mp3", "X.mp3", "x.mp3"},
                                                     {"X.mp3", "x.mp3", "x.mp3"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BulkOrder, LeavesTheListSortedForTheControlsOwnAdding) {
  const Entries entries = MixedPaths(1000, 31);
  playlist_.AddAll(entries);
  AddOneByOne(entries);
  // LB_ADDSTRING finds its place by halving: it lands right only in a list sorted as it sees it.
  for (const std::string& probe : MixedPaths(200, 37)) {
    bulk_.AddString(probe.c_str());
    naive_.AddString(probe.c_str());
  }
  // The control placed the probes without regard to the text of equal entries, so the playlist's
  // own list is also put in order before the two are compared.
  EXPECT_EQ(InPlaylistOrder(bulk_), NaiveInPlaylistOrder());
}

TEST_F(BulkOrder, SavesTheListAsItStandsAndSelectsTheLastEntry) {
  const Entries entries = MixedPaths(1000, 41);
  const std::string file = folder_.File("mp3.txt");
  {
    std::string bytes;
    // Written with LF alone and no blank line at the end. The save goes to the same path, so
    // matching bytes show that it replaced this file.
    for (const std::string& entry : entries) bytes += entry + "\n";
    test::WriteBytes(file, bytes);
  }
  ASSERT_TRUE(OpenTextPlaylist(playlist_, file));
  AddOneByOne(entries);
  std::string expected;
  for (const std::string& entry : NaiveInPlaylistOrder()) expected += entry + "\r\n";
  expected += "\r\n";

  ASSERT_TRUE(SaveTextPlaylist(playlist_, file));
  EXPECT_EQ(test::ReadBytes(file), expected);
  // The last of 1000 entries, index 999.
  EXPECT_EQ(playlist_.Selected(), int(entries.size()) - 1);
}

TEST_F(BulkOrder, WritesTheFileAsTheTextPlaylistFormatHasIt) {
  // Without entries only the closing CR LF is left.
  EXPECT_EQ(playlist_.FileBytes(), "\r\n");
  Entries entries = MixedPaths(500, 43);
  // The empty entry sorts first, so the bytes begin with a bare CR LF that is not the end of the
  // list. The long one has 100,007 characters.
  entries.insert(entries.end(), {"", "C:\\" + std::string(100000, 'l') + ".mp3", "C:\\b.mp3"});
  playlist_.AddAll(entries);
  EXPECT_EQ(playlist_.FileBytes(), FormatTextPlaylist(playlist_.Entries()));
}

TEST_F(BulkOrder, GivesTheCursorBackAfterWork) {
  // The cross is neither the arrow nor the hourglass, so a cursor set to a default does not pass
  // for one given back.
  const HCURSOR cross = ::LoadCursorA(nullptr, IDC_CROSS);
  ::SetCursor(cross);
  const std::string file = folder_.File("mp3.txt");
  test::WriteBytes(file, "b\r\na\r\n\r\n");
  ASSERT_TRUE(OpenTextPlaylist(playlist_, file));
  EXPECT_EQ(::GetCursor(), cross);
  ASSERT_TRUE(SaveTextPlaylist(playlist_, file));
  EXPECT_EQ(::GetCursor(), cross);
  // The open fails on a missing file, and the cursor must come back on that way out too.
  EXPECT_FALSE(OpenTextPlaylist(playlist_, folder_.File("missing.txt")));
  EXPECT_EQ(::GetCursor(), cross);
  playlist_.Clear();
  EXPECT_EQ(::GetCursor(), cross);
}

}  // namespace
}  // namespace orvelle
