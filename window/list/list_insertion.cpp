// Putting entries into the live list box at their places, as adding each in turn would.
#include "list_insertion.h"

#include <algorithm>

#include "listed_texts.h"
#include "playlist_order.h"
#include "playlist/sorted_blocks.h"

namespace orvelle {
namespace {

// Where new entries go among those the list holds, reading only the entries compared with.
class Places {
 public:
  Places(const CListBox& list, LCID locale) : list_(list), locale_(locale) {}

  int After(const wchar_t* text, int from, int count) {
    return PlaceAfter(from, count, [&](int index) { return SortsAfter(index, text); });
  }

 private:
  bool SortsAfter(int index, const wchar_t* text) {
    list_.GetText(index, listed_);
    return CompareTexts(locale_, listed_.c_str(), text) > 0;
  }

  const CListBox& list_;
  LCID locale_;
  std::wstring listed_;
};

// The entries in the list's order. The many small strings all go together on the way out,
// which gives their memory back before the list grows.
SortedBlocks InListOrder(LCID locale, std::vector<std::wstring> entries) {
  return SortedBlocks(entries, ListOrder(locale, entries));
}

// Puts each new entry at its place among those the list holds, which move up to make room.
void InsertAmong(const CListBox& list, LCID locale, SortedBlocks& sorted) {
  Places places(list, locale);
  int count = list.GetCount();
  int place = 0;
  bool room = true;
  sorted.GiveAway([&](const wchar_t* text) {
    if (!room) return;
    // Past the last entry that was there, every new one goes to the end: nothing to read.
    if (place < count) place = places.After(text, place, count);
    // Inserting, unlike adding, leaves the place as given; the selection moves with its entry.
    room = list.InsertString(place, text) >= 0;
    ++place;
    ++count;
  });
}

// The same list as InsertAmong gives, made in one pass: what the list holds is read once,
// and every entry goes back at the end, in order, so none has to move up.
void MergeInOnePass(const CListBox& list, LCID locale, SortedBlocks& sorted) {
  const int selected = list.GetCurSel();
  const int caret = list.GetCaretIndex();
  const int top = list.GetTopIndex();
  const ListedTexts listed(list);
  list.ResetContent();
  list.InitStorage(listed.Count() + int(sorted.Count()), listed.Utf16Bytes() + sorted.Utf16Bytes());
  // Inserting moves the selection with its entry but leaves the caret at its index, and the
  // caret cannot be moved on its own while an entry is selected. To end the same way, the
  // selected entry goes in early, at the caret's index, and is selected there; the entries
  // up to its own place then go in just before it.
  enum { kWaiting, kEarly, kIn } selection = selected == LB_ERR ? kIn : kWaiting;
  int selectedNow = LB_ERR;
  auto nextIndex = [&] {
    if (selection == kWaiting && list.GetCount() == caret) {
      list.InsertString(-1, listed.Text(selected));
      list.SetCurSel(caret);
      selection = kEarly;
    }
    return selection == kEarly ? list.GetCount() - 1 : -1;
  };
  int taken = 0;
  auto putBack = [&](int upTo) {
    for (; taken < upTo; ++taken) {
      if (taken == selected && selection != kIn) {
        if (selection == kWaiting) {  // its place comes before the caret's index, or is it
          selectedNow = list.GetCount();
          list.InsertString(-1, listed.Text(taken));
        }
        selection = kIn;
        continue;
      }
      list.InsertString(nextIndex(), listed.Text(taken));
    }
  };
  sorted.GiveAway([&](const wchar_t* text) {
    if (taken < listed.Count()) {
      putBack(PlaceAfter(taken, listed.Count(), [&](int index) {
        return CompareTexts(locale, listed.Text(index), text) > 0;
      }));
    }
    list.InsertString(nextIndex(), text);
  });
  putBack(listed.Count());
  if (selectedNow != LB_ERR) list.SetCurSel(selectedNow);
  if (selected == LB_ERR) list.SendMessage(LB_SETCARETINDEX, WPARAM(caret), FALSE);
  list.SetTopIndex(top);
}

}  // namespace

int InsertInOrder(const CListBox& list, const std::wstring& entry) {
  Places places(list, LCID(list.SendMessage(LB_GETLOCALE)));
  return list.InsertString(places.After(entry.c_str(), 0, list.GetCount()), entry.c_str());
}

namespace {

void InsertSorted(const CListBox& list, LCID locale, SortedBlocks& sorted) {
  list.SetRedraw(false);
  const size_t count = size_t(list.GetCount());
  if (count > 0 && sorted.Count() * kRebuildShare >= count) {
    MergeInOnePass(list, locale, sorted);
  } else {
    list.InitStorage(int(sorted.Count()), sorted.Utf16Bytes());
    InsertAmong(list, locale, sorted);
  }
  list.SetRedraw(true);
  ::InvalidateRect(list.m_hWnd, nullptr, TRUE);
}

}  // namespace

void InsertAllInOrder(const CListBox& list, std::vector<std::wstring> entries) {
  if (entries.empty()) return;
  const LCID locale = LCID(list.SendMessage(LB_GETLOCALE));
  SortedBlocks sorted = InListOrder(locale, std::move(entries));
  InsertSorted(list, locale, sorted);
}

void InsertAllInOrder(const CListBox& list, EntryBlocks entries) {
  if (entries.Count() == 0) return;
  const LCID locale = LCID(list.SendMessage(LB_GETLOCALE));
  std::vector<size_t> order = ListOrder(locale, entries);
  SortedBlocks sorted(std::move(entries), std::move(order));
  InsertSorted(list, locale, sorted);
}

}  // namespace orvelle
