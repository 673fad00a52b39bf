// The playlist's ways in (one entry, many at once, open, import) end exactly as one
// LB_ADDSTRING per entry does, selection, caret and top entry included: the list box's own
// comparison is the judge of the order, the playlist's rule only places the entries that
// comparison calls equal.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstddef>
#include <random>
#include <utility>

#include "platform/m3u_import.h"
#include "playlist_test_bed.h"
#include "tests/support/text_conversion.h"
#include "window/commands/playlist_files.h"
#include "window/list/list_removal.h"
#include "window/list/list_reordering.h"

namespace orvelle {
namespace {

using test::Entries;
using test::MixedPaths;
using test::Utf8;

// A char array, not a std::string: what is added to it with + must be a std::string, as in the M3U
// case below.
constexpr char kUtf8Mark[] = "\xef\xbb\xbf";

// A text playlist of the entries; they are in several scripts, so the file is UTF-8.
void WriteTextPlaylist(const std::wstring& file, const Entries& entries) {
  std::string bytes = kUtf8Mark;
  for (const std::wstring& entry : entries) bytes += Utf8(entry) + "\r\n";
  test::WriteBytes(file, bytes + "\r\n");
}

// The playlist's list and, beside it, one that is filled one LB_ADDSTRING at a time.
class BulkOrder : public test::PlaylistTestBed {};

// How the entries reach the playlist, and what the list holds before: a few new entries go
// in among those there, many are merged with them in one pass.
enum class Way { kAddAll, kAddEach, kOpenTextFile, kImportM3u };

// Which of the entries that were there is selected: each is like no other entry.
enum class Selected { kNone, kFirst, kMiddle, kLast };
// In the order of Selected without kNone, so that int(selected) - 1 is the index: kFirst is 1 and
// gives entry 0. A change to one needs the same change in the other.
const wchar_t* const kSelectable[] = {L"A:\\first.mp3", L"C:\\Music\\Chosen One\\only.mp3",
                                      L"Z:\\last.mp3"};

// `before` is 0 or at least the number of kSelectable entries, which is subtracted from it: 300
// gives 297 mixed paths and those three. A selection needs a list that is not empty.
struct WayCase {
  Way way;
  size_t before;  // entries in the list before
  size_t added;   // new entries
  Selected selected;
};
// The arrays are indexed by the enumerators' values and must keep their order. 2000 entries added
// to 300 with the middle one selected give "AddAll2000Into300SelectingMiddle"; GoogleTest wants
// such names unique and without spaces or punctuation.
std::string Name(const WayCase& c) {
  const char* ways[] = {"AddAll", "AddEach", "OpenTextFile", "ImportM3u"};
  const char* selections[] = {"", "SelectingFirst", "SelectingMiddle", "SelectingLast"};
  return ways[int(c.way)] + std::to_string(c.added) + "Into" +
         (c.before ? std::to_string(c.before) : std::string("Empty")) + selections[int(c.selected)];
}
// GoogleTest finds this by its name and argument type and prints the case by it in failures,
// instead of the bytes of the struct.
void PrintTo(const WayCase& c, std::ostream* os) { *os << Name(c); }

class BulkWay : public BulkOrder, public ::testing::WithParamInterface<WayCase> {
 protected:
  // Brings the entries in the parameter's way; the entries that way adds, in file order.
  Entries BringIn(const Entries& entries) {
    switch (GetParam().way) {
      case Way::kAddAll:
        newPlaces_ = playlist_.AddAll(entries);
        return entries;
      case Way::kAddEach:
        for (const std::wstring& entry : entries) playlist_.Add(entry);
        return entries;
      case Way::kOpenTextFile: {
        const std::wstring file = folder_.File(L"list.txt");
        WriteTextPlaylist(file, entries);
        EXPECT_TRUE(OpenTextPlaylist(playlist_, file));
        return entries;
      }
      case Way::kImportM3u: {
        std::string bytes = kUtf8Mark + std::string("#EXTM3U\r\n");
        for (const std::wstring& entry : entries)
          bytes += "#EXTINF:1,x\r\n" + Utf8(entry) + "\r\n";
        const std::wstring file = folder_.File(L"list.m3u");
        test::WriteBytes(file, bytes);
        Entries imported;
        EXPECT_TRUE(ImportM3uFile(file, imported));
        EXPECT_EQ(imported.size(), entries.size());
        EXPECT_TRUE(ImportM3u(playlist_, file));
        return imported;
      }
    }
    return {};
  }

  // Where AddAll said the new entries went.
  std::vector<size_t> newPlaces_;
};

TEST_P(BulkWay, EndsAsOneAddStringPerEntry) {
  const WayCase& c = GetParam();
  if (c.before > 0) {
    // Entries before, between and after the new ones, to merge with.
    Entries initial = MixedPaths(c.before - std::size(kSelectable), 7);
    initial.insert(initial.end(), std::begin(kSelectable), std::end(kSelectable));
    playlist_.AddAll(initial);
    AddOneByOne(initial);
    ASSERT_EQ(playlist_.Entries(), NaiveInPlaylistOrder());
  }
  const wchar_t* selected =
      c.selected == Selected::kNone ? nullptr : kSelectable[int(c.selected) - 1];
  if (selected) {
    const int index = int(naive_.SendMessage(LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(selected)));
    ASSERT_GE(index, 0);
    for (const CListBox* list : {&list_, &naive_}) {
      list->SetCurSel(index);
      list->SendMessage(LB_SETTOPINDEX, WPARAM(index / 2));
    }
  }

  const Entries there = playlist_.Entries();
  AddOneByOne(BringIn(MixedPaths(c.added, 11)));

  EXPECT_EQ(playlist_.Entries(), NaiveInPlaylistOrder());
  if (c.way == Way::kAddAll) {
    // The places name the new entries, ascending: without them, the list is as it was (what
    // an undo of the adding takes out).
    ASSERT_EQ(newPlaces_.size(), c.added);
    EXPECT_TRUE(std::is_sorted(newPlaces_.begin(), newPlaces_.end()));
    Entries withoutThem = playlist_.Entries();
    for (auto place = newPlaces_.rbegin(); place != newPlaces_.rend(); ++place)
      withoutThem.erase(withoutThem.begin() + std::ptrdiff_t(*place));
    EXPECT_EQ(withoutThem, there);
  }
  EXPECT_EQ(playlist_.Selected(), naive_.GetCurSel());
  if (selected) {
    EXPECT_EQ(playlist_.Text(playlist_.Selected()), selected);
  }
  EXPECT_EQ(TopIndex(list_), TopIndex(naive_));
  EXPECT_EQ(CaretIndex(list_), CaretIndex(naive_));
}

// 2000 into 300 brings many entries to few and 100 into 2000 few to many, so that both ways of
// inserting are met. A case with an empty list has to select nothing.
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
  entries.push_back(L"");  // the empty entry sorts first
  playlist_.AddAll(entries);
  const Entries expected = playlist_.Entries();
  AddOneByOne(entries);
  // `expected` is checked once against the control here; the later orders are compared with
  // `expected` alone.
  ASSERT_EQ(expected, NaiveInPlaylistOrder());

  std::reverse(entries.begin(), entries.end());
  playlist_.Clear();
  playlist_.AddAll(entries);
  EXPECT_EQ(playlist_.Entries(), expected) << "in reverse";

  // The generator has a fixed seed, so a failure comes back on the next run.
  std::shuffle(entries.begin(), entries.end(), std::mt19937(5));
  playlist_.Clear();
  for (const std::wstring& entry : entries) playlist_.Add(entry);
  EXPECT_EQ(playlist_.Entries(), expected) << "one at a time, shuffled";

  playlist_.Clear();
  // Of the 1501 entries the last 751 go in first and the first 750 after them, so the second call
  // has to fit its entries in among those there.
  const auto half = entries.begin() + ptrdiff_t(entries.size() / 2);
  playlist_.AddAll(Entries(half, entries.end()));
  playlist_.AddAll(Entries(entries.begin(), half));
  EXPECT_EQ(playlist_.Entries(), expected) << "in two halves";

  playlist_.Clear();
  playlist_.AddAll(expected);
  EXPECT_EQ(playlist_.Entries(), expected) << "already sorted";
}

// Megabytes of entries, kept in several blocks while they are opened, with entries the
// control calls level on either side of the blocks' boundaries: a saved list and its reverse
// are given from where they are, a shuffled one is copied in order first.
TEST_F(BulkOrder, AFileOfManyMegabytesOpensToOneListAsSavedReversedOrShuffled) {
  playlist_.AddAll(MixedPaths(60000, 41));
  const Entries expected = playlist_.Entries();
  Entries shuffled = expected;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(43));
  const std::pair<const char*, Entries> orders[] = {
      {"as saved", expected}, {"reversed", Entries(expected.rbegin(), expected.rend())},
      {"shuffled", shuffled}};
  const std::wstring file = folder_.File(L"list.txt");
  for (const auto& [order, entries] : orders) {
    WriteTextPlaylist(file, entries);
    playlist_.Clear();
    ASSERT_TRUE(OpenTextPlaylist(playlist_, file)) << order;
    EXPECT_EQ(playlist_.Entries(), expected) << order;
  }
}

class HardEntries : public BulkOrder,
                    public ::testing::WithParamInterface<test::EntriesCase> {};

TEST_P(HardEntries, GoInAsTheControlPutsThemWhateverTheListHolds) {
  const Entries entries = GetParam().entries();
  // The hard entries meet an empty list, a list of one, and one of a hundred mixed paths.
  for (const Entries& before : {Entries{}, Entries{L"Z:\\before.mp3"}, MixedPaths(100, 3)}) {
    playlist_.Clear();
    // Both lists are emptied for each start; entries left in naive_ from the round before would
    // make the comparison fail.
    naive_.ResetContent();
    playlist_.AddAll(before);
    AddOneByOne(before);
    playlist_.AddAll(entries);
    AddOneByOne(entries);
    EXPECT_EQ(playlist_.Entries(), NaiveInPlaylistOrder()) << before.size() << " before";
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, HardEntries, ::testing::ValuesIn(test::HardEntryCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Entries the control calls equal stand in the order of their UTF-16 text, whichever way in.
class EqualEntries : public BulkOrder,
                     public ::testing::WithParamInterface<test::EqualCase> {};

TEST_P(EqualEntries, StandInTheOrderOfTheirText) {
  const test::EqualCase& c = GetParam();
  // Without this the test would prove nothing: entries the control tells apart are placed by its
  // comparison, not by their text.
  ASSERT_TRUE(ControlCallsAllEqual(c.entries));
  // The same entries arrive in two opposite orders and must give one result, so the order of
  // arrival cannot be what decides.
  Entries reversed(c.entries.rbegin(), c.entries.rend());
  for (const Entries& entries : {c.entries, reversed}) {
    playlist_.Clear();
    playlist_.AddAll(entries);
    EXPECT_EQ(playlist_.Entries(), c.expected) << "all at once";
    playlist_.Clear();
    for (const std::wstring& entry : entries) playlist_.Add(entry);
    EXPECT_EQ(playlist_.Entries(), c.expected) << "one at a time";
    playlist_.Clear();
    // The last entry is there first and the others join it: of x, y, z, first z, then x and y. The
    // case must hold at least one entry, or back() has nothing to return.
    playlist_.Add(entries.back());
    playlist_.AddAll(Entries(entries.begin(), entries.end() - 1));
    EXPECT_EQ(playlist_.Entries(), c.expected) << "among one already there";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, EqualEntries, ::testing::ValuesIn(test::EqualCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BulkOrder, LeavesTheListSortedForTheControlsOwnAdding) {
  const Entries entries = MixedPaths(1000, 31);
  playlist_.AddAll(entries);
  AddOneByOne(entries);
  // LB_ADDSTRING finds its place by halving: it lands right only in a list sorted as it sees it.
  for (const std::wstring& probe : MixedPaths(200, 37)) {
    // Straight to the controls, past playlist_, so the playlist's rule for equal entries is not
    // applied to the probes.
    list_.AddString(probe.c_str());
    naive_.AddString(probe.c_str());
  }
  // Equal probes may therefore stand differently in the two lists; both are put in playlist order
  // before they are compared.
  EXPECT_EQ(InPlaylistOrder(list_), NaiveInPlaylistOrder());
}

// --- Removing many at once -----------------------------------------------------------------

// Which entry is selected before: none, one that stays, or one that goes.
enum class Removed { kNoSelection, kSelectedStays, kSelectedGoes };
struct RemovalCase {
  size_t count;
  size_t every;  // every so many entries goes, from `first` on
  Removed selection;
  bool inPieces = false;  // as the window takes them out: a piece between its messages
  size_t first = 1;
};
std::string Name(const RemovalCase& c) {
  const char* selections[] = {"", "SelectedStays", "SelectedGoes"};
  return "Every" + std::to_string(c.every) + "Of" + std::to_string(c.count) + "From" +
         std::to_string(c.first) + selections[int(c.selection)] + (c.inPieces ? "InPieces" : "");
}
void PrintTo(const RemovalCase& c, std::ostream* os) { *os << Name(c); }

class BulkRemoval : public BulkOrder, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(BulkRemoval, RemovesExactlyThoseKeepingTheSelectionAndTheTop) {
  const RemovalCase& c = GetParam();
  playlist_.AddAll(MixedPaths(c.count, 13));
  const Entries before = playlist_.Entries();
  std::vector<size_t> indexes;
  for (size_t i = c.first; i < c.count; i += c.every) indexes.push_back(i);
  const int selected = c.selection == Removed::kNoSelection  ? LB_ERR
                       : c.selection == Removed::kSelectedGoes ? int(indexes[indexes.size() / 2])
                                                               : int(indexes[indexes.size() / 2]) + 1;
  ASSERT_FALSE(c.every == 1 && c.selection == Removed::kSelectedStays);
  const int top = int(indexes[indexes.size() / 3]);  // an entry that goes
  playlist_.Select(selected);
  list_.SendMessage(LB_SETTOPINDEX, WPARAM(top));
  const std::wstring selectedText = selected == LB_ERR ? L"" : playlist_.Text(selected);
  const std::wstring topFollower = c.every > 1 ? playlist_.Text(top + 1) : L"";

  if (c.inPieces) {
    ListRemoval removal(list_, indexes);
    size_t pieces = 1, takenOut = 0;
    for (; removal.Continue(std::chrono::milliseconds(0)); ++pieces) {
      EXPECT_GE(removal.TakenOut(), takenOut);
      takenOut = removal.TakenOut();
    }
    EXPECT_TRUE(removal.Result());
    EXPECT_EQ(removal.TakenOut(), indexes.size());
    // What went, in the order of the indexes, as an undo of the removal puts it back.
    const EntryBlocks taken = removal.TakeTexts();
    ASSERT_EQ(taken.Count(), indexes.size());
    std::wstring text;
    for (size_t i = 0; i < indexes.size(); ++i) {
      taken.Read(i, text);
      ASSERT_EQ(text, before[indexes[i]]) << "entry " << indexes[i];
    }
    if (indexes.size() > 1024) {
      EXPECT_GT(pieces, 1u) << "a piece looks at the clock";
    }
  } else {
    playlist_.RemoveAll(indexes);
  }

  Entries expected;
  for (size_t i = 0, next = 0; i < before.size(); ++i) {
    if (next < indexes.size() && indexes[next] == i) ++next;
    else expected.push_back(before[i]);
  }
  EXPECT_EQ(playlist_.Entries(), expected);
  if (c.selection == Removed::kSelectedStays) {
    ASSERT_NE(playlist_.Selected(), LB_ERR);
    EXPECT_EQ(playlist_.Text(playlist_.Selected()), selectedText);
  } else {
    EXPECT_EQ(playlist_.Selected(), LB_ERR);
  }
  if (c.every > 1) {
    EXPECT_EQ(playlist_.Text(TopIndex(list_)), topFollower);
  }
}

INSTANTIATE_TEST_SUITE_P(Removals, BulkRemoval,
                         ::testing::Values(RemovalCase{300, 50, Removed::kNoSelection},
                                           RemovalCase{300, 50, Removed::kSelectedStays},
                                           RemovalCase{300, 50, Removed::kSelectedGoes},
                                           RemovalCase{2000, 3, Removed::kNoSelection},
                                           RemovalCase{2000, 3, Removed::kSelectedStays},
                                           RemovalCase{2000, 3, Removed::kSelectedGoes},
                                           RemovalCase{300, 1, Removed::kSelectedGoes},
                                           RemovalCase{3000, 50, Removed::kSelectedStays, true},
                                           RemovalCase{3000, 3, Removed::kSelectedStays, true},
                                           RemovalCase{3000, 3, Removed::kSelectedGoes, true, 1500},
                                           // emptied from its end, then the rest at once
                                           RemovalCase{270000, 1, Removed::kSelectedGoes, true, 0}),
                         [](const auto& info) { return Name(info.param); });

}  // namespace
}  // namespace orvelle

namespace orvelle {
namespace {

// The list box of the test bed, made to hold no more than so many entries, as a list box does
// when its memory runs out; without `storage`, it keeps no room for more either.
class RoomFor {
 public:
  RoomFor(const CListBox& list, int entries, bool storage = true) : list_(list.m_hWnd) {
    room_ = entries;
    storage_ = storage;
    old_ = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(list_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
  }
  ~RoomFor() { ::SetWindowLongPtrW(list_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old_)); }
  RoomFor(const RoomFor&) = delete;
  RoomFor& operator=(const RoomFor&) = delete;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if ((message == LB_INSERTSTRING || message == LB_ADDSTRING) &&
        ::CallWindowProcW(old_, window, LB_GETCOUNT, 0, 0) >= room_)
      return LB_ERRSPACE;
    if (message == LB_INITSTORAGE && !storage_) return LB_ERRSPACE;
    return ::CallWindowProcW(old_, window, message, wParam, lParam);
  }

  const HWND list_;
  static inline int room_ = 0;
  static inline bool storage_ = true;
  static inline WNDPROC old_ = nullptr;
};

struct NoRoomCase {
  const char* name;
  size_t before;
  size_t added;
  int room;  // new entries the list takes before it has no room
};
void PrintTo(const NoRoomCase& c, std::ostream* os) { *os << c.name; }

class NoRoom : public BulkOrder, public ::testing::WithParamInterface<NoRoomCase> {};

// Whether the new entries go in among those there or the list is put back in one pass, and
// wherever the room ends, the list ends as it was, selection and top entry too, and says why.
TEST_P(NoRoom, LeavesTheListAsItWasAndSaysSo) {
  const NoRoomCase& c = GetParam();
  playlist_.AddAll(MixedPaths(c.before, 7));
  if (c.before > 0) {
    playlist_.Select(int(c.before / 2));
    list_.SetTopIndex(int(c.before / 3));
  }
  const Entries before = playlist_.Entries();
  const int selected = playlist_.Selected();
  const int top = list_.GetTopIndex();

  const RoomFor room(list_, int(c.before) + c.room);
  const std::unique_ptr<ListFilling> filling =
      playlist_.Filling(InListOrder(playlist_.Locale(), MixedPaths(c.added, 11)));
  while (filling->Continue(std::chrono::milliseconds(1))) {
  }

  EXPECT_EQ(filling->Result().error, DWORD(ERROR_NOT_ENOUGH_MEMORY));
  EXPECT_EQ(playlist_.Entries(), before);
  EXPECT_EQ(playlist_.Selected(), selected);
  if (c.before > 0) {
    EXPECT_EQ(list_.GetTopIndex(), top);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, NoRoom,
    ::testing::Values(NoRoomCase{"IntoAnEmptyList", 0, 3000, 1500},
                      NoRoomCase{"AFewAmongMany", 3000, 100, 60},
                      NoRoomCase{"ManyMergedWhileTheOldOnesGoBack", 500, 3000, 200},
                      NoRoomCase{"ManyMergedAmongTheNewOnes", 500, 3000, 2500},
                      NoRoomCase{"NoneAtAll", 500, 3000, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvelle

namespace orvelle {
namespace {

// Every entry put in a new order, a piece at a time as the window does it.
enum class Order { kSorted, kShuffled };
struct ReorderCase {
  Order order;
  size_t count;
  bool selecting;
};
std::string Name(const ReorderCase& c) {
  return std::string(c.order == Order::kSorted ? "Sorted" : "Shuffled") + std::to_string(c.count) +
         (c.selecting ? "Selecting" : "");
}
void PrintTo(const ReorderCase& c, std::ostream* os) { *os << Name(c); }

class BulkReordering : public BulkOrder, public ::testing::WithParamInterface<ReorderCase> {
 protected:
  // The list in its own order, holding the entries as they came.
  Entries FillInOwnOrder(size_t count) {
    const Entries entries = MixedPaths(count, 17);
    PlaylistBox(list_, false).AddAll(entries);
    return entries;
  }
  EntryBlocks Read() const {
    EntryBlocks blocks;
    ReadEachEntry(list_, [&](std::wstring_view entry) { blocks.Add(entry); });
    return blocks;
  }
};

TEST_P(BulkReordering, PutsEveryEntryInItsNewPlaceKeepingTheSelection) {
  const ReorderCase& c = GetParam();
  const Entries before = FillInOwnOrder(c.count);
  ASSERT_EQ(playlist_.Entries(), before);
  const int selected = c.selecting ? int(c.count * 2 / 3) : LB_ERR;
  playlist_.Select(selected);
  list_.SetTopIndex(int(c.count / 2));

  EntryBlocks blocks = Read();
  const std::vector<size_t> order =
      OrderOf(c.order == Order::kSorted ? NewOrder::kSorted : NewOrder::kShuffled, playlist_.Locale(), blocks);
  ASSERT_EQ(order.size(), c.count);
  ListReordering reordering(list_, std::move(blocks), order);
  size_t pieces = 1, putIn = 0;
  for (; reordering.Continue(std::chrono::milliseconds(0)); ++pieces) {
    EXPECT_GE(reordering.PutIn(), putIn);
    putIn = reordering.PutIn();
  }
  EXPECT_TRUE(reordering.Result());
  EXPECT_EQ(reordering.PutIn(), c.count);
  if (c.count > 1024) {
    EXPECT_GT(pieces, 1u) << "a piece looks at the clock";
  }

  Entries expected;
  for (size_t from : order) expected.push_back(before[from]);
  const Entries after = playlist_.Entries();
  EXPECT_EQ(after, expected);
  if (c.order == Order::kSorted) {
    // The order a list kept sorted holds: each entry goes in at the end of its own sorted place.
    AddOneByOne(before);
    EXPECT_EQ(after, NaiveInPlaylistOrder());
  } else {
    Entries sortedBefore = before, sortedAfter = after;
    std::sort(sortedBefore.begin(), sortedBefore.end());
    std::sort(sortedAfter.begin(), sortedAfter.end());
    EXPECT_EQ(sortedAfter, sortedBefore) << "every entry once";
    EXPECT_NE(after, before);
  }
  if (c.selecting) {
    ASSERT_NE(playlist_.Selected(), LB_ERR);
    EXPECT_EQ(playlist_.Text(playlist_.Selected()), before[size_t(selected)]);
  } else {
    EXPECT_EQ(playlist_.Selected(), LB_ERR);
    EXPECT_EQ(list_.GetTopIndex(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, BulkReordering,
                         ::testing::Values(ReorderCase{Order::kSorted, 3000, true},
                                           ReorderCase{Order::kSorted, 3000, false},
                                           ReorderCase{Order::kShuffled, 3000, true},
                                           ReorderCase{Order::kShuffled, 3000, false},
                                           // emptied from its end, then the rest at once
                                           ReorderCase{Order::kShuffled, 270000, true}),
                         [](const auto& info) { return Name(info.param); });

TEST_F(BulkReordering, WithoutRoomOnceEmptiedPutsTheEntriesBackAsTheyWereAndSaysSo) {
  const Entries before = FillInOwnOrder(2000);
  playlist_.Select(700);
  EntryBlocks blocks = Read();
  std::vector<size_t> order = OrderOf(NewOrder::kSorted, playlist_.Locale(), blocks);
  const RoomFor noStorage(list_, INT_MAX, false);
  ListReordering reordering(list_, std::move(blocks), std::move(order));
  while (reordering.Continue(std::chrono::milliseconds(1))) {
  }
  EXPECT_EQ(reordering.Result().error, DWORD(ERROR_NOT_ENOUGH_MEMORY));
  EXPECT_EQ(playlist_.Entries(), before);
}

}  // namespace
}  // namespace orvelle
