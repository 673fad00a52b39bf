// Putting entries into the live list box at their places, as adding each in turn would.
#include "list_insertion.h"

#include "playlist_order.h"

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

// How many entries a step of reading the list takes at once.
constexpr int kReadPiece = 256;

}  // namespace

// Puts each new entry at its place among those the list holds, which move up to make room.
class ListFilling::Among : public Way {
 public:
  Among(const CListBox& list, LCID locale, SortedBlocks sorted)
      : list_(list), places_(list, locale), sorted_(std::move(sorted)), count_(list.GetCount()) {}

  bool Step(size_t& putIn) override {
    if (!sorted_.Next(text_)) return false;
    // Past the last entry that was there, every new one goes to the end: nothing to read.
    if (place_ < count_) place_ = places_.After(text_.c_str(), place_, count_);
    // Inserting, unlike adding, leaves the place as given; the selection moves with its entry.
    if (list_.InsertString(place_, text_.c_str()) < 0) return false;  // the list has no room
    ++place_;
    ++count_;
    ++putIn;
    return true;
  }

 private:
  const CListBox& list_;
  Places places_;
  SortedBlocks sorted_;
  std::wstring text_;
  int count_;
  int place_ = 0;
};

// The same list as Among gives, made in one pass: what the list holds is read once, and every
// entry goes back at the end, in order, so none has to move up.
class ListFilling::Merge : public Way {
 public:
  Merge(const CListBox& list, LCID locale, SortedBlocks sorted)
      : list_(list), locale_(locale), sorted_(std::move(sorted)), selected_(list.GetCurSel()),
        caret_(list.GetCaretIndex()), top_(list.GetTopIndex()),
        selection_(selected_ == LB_ERR ? kIn : kWaiting) {}

  bool Step(size_t& putIn) override {
    if (reading_) {
      if (listed_.ReadMore(list_, kReadPiece)) return true;
      reading_ = false;
      list_.ResetContent();
      list_.InitStorage(listed_.Count() + int(sorted_.Count()),
                        listed_.Utf16Bytes() + sorted_.Utf16Bytes());
      return true;
    }
    if (!pending_ && !finishing_) {
      pending_ = sorted_.Next(text_);
      finishing_ = !pending_;
      upTo_ = listed_.Count();
      if (pending_ && taken_ < listed_.Count()) {
        upTo_ = PlaceAfter(taken_, listed_.Count(), [&](int index) {
          return CompareTexts(locale_, listed_.Text(index), text_.c_str()) > 0;
        });
      }
    }
    if (taken_ < upTo_) {
      PutBack();
      return true;
    }
    if (pending_) {
      list_.InsertString(NextIndex(), text_.c_str());
      pending_ = false;
      ++putIn;
      return true;
    }
    if (selectedNow_ != LB_ERR) list_.SetCurSel(selectedNow_);
    if (selected_ == LB_ERR) list_.SendMessage(LB_SETCARETINDEX, WPARAM(caret_), FALSE);
    list_.SetTopIndex(top_);
    return false;
  }

 private:
  // Inserting moves the selection with its entry but leaves the caret at its index, and the
  // caret cannot be moved on its own while an entry is selected. To end the same way, the
  // selected entry goes in early, at the caret's index, and is selected there; the entries
  // up to its own place then go in just before it.
  int NextIndex() {
    if (selection_ == kWaiting && list_.GetCount() == caret_) {
      list_.InsertString(-1, listed_.Text(selected_));
      list_.SetCurSel(caret_);
      selection_ = kEarly;
    }
    return selection_ == kEarly ? list_.GetCount() - 1 : -1;
  }

  // The next entry that was there back in the list.
  void PutBack() {
    const int taken = taken_++;
    if (taken == selected_ && selection_ != kIn) {
      if (selection_ == kWaiting) {  // its place comes before the caret's index, or is it
        selectedNow_ = list_.GetCount();
        list_.InsertString(-1, listed_.Text(taken));
      }
      selection_ = kIn;
      return;
    }
    list_.InsertString(NextIndex(), listed_.Text(taken));
  }

  const CListBox& list_;
  const LCID locale_;
  SortedBlocks sorted_;
  ListedTexts listed_;
  const int selected_, caret_, top_;
  enum { kWaiting, kEarly, kIn } selection_;
  int selectedNow_ = LB_ERR;
  bool reading_ = true;
  std::wstring text_;   // the new entry that goes in next,
  bool pending_ = false;
  int upTo_ = 0;        // once the entries that were there up to this one are back
  int taken_ = 0;
  bool finishing_ = false;
};

ListFilling::ListFilling(const CListBox& list, LCID locale, SortedBlocks sorted)
    : list_(list), count_(sorted.Count()) {
  list.SetRedraw(false);
  const size_t listed = size_t(list.GetCount());
  if (listed > 0 && count_ * kRebuildShare >= listed) {
    way_ = std::make_unique<Merge>(list, locale, std::move(sorted));
  } else {
    list.InitStorage(int(count_), sorted.Utf16Bytes());
    way_ = std::make_unique<Among>(list, locale, std::move(sorted));
  }
}

ListFilling::~ListFilling() {
  if (way_) Done();
}

bool ListFilling::Continue(std::chrono::milliseconds budget) {
  if (!way_) return false;
  const auto until = std::chrono::steady_clock::now() + budget;
  for (unsigned steps = 1;; ++steps) {
    if (!way_->Step(putIn_)) {
      Done();
      return false;
    }
    if (steps % 64 == 0 && std::chrono::steady_clock::now() >= until) return true;
  }
}

void ListFilling::RunToEnd() {
  if (!way_) return;
  while (way_->Step(putIn_)) {
  }
  Done();
}

void ListFilling::Done() {
  way_.reset();
  list_.SetRedraw(true);
  ::InvalidateRect(list_.m_hWnd, nullptr, TRUE);
}

int InsertInOrder(const CListBox& list, const std::wstring& entry) {
  Places places(list, LCID(list.SendMessage(LB_GETLOCALE)));
  return list.InsertString(places.After(entry.c_str(), 0, list.GetCount()), entry.c_str());
}

// The many small strings all go together on the way out, which gives their memory back
// before the list grows.
SortedBlocks InListOrder(LCID locale, std::vector<std::wstring> entries) {
  return SortedBlocks(entries, ListOrder(locale, entries));
}

SortedBlocks InListOrder(LCID locale, EntryBlocks entries) {
  std::vector<size_t> order = ListOrder(locale, entries);
  return SortedBlocks(std::move(entries), std::move(order));
}

void InsertAllInOrder(const CListBox& list, std::vector<std::wstring> entries) {
  if (entries.empty()) return;
  const LCID locale = LCID(list.SendMessage(LB_GETLOCALE));
  ListFilling(list, locale, InListOrder(locale, std::move(entries))).RunToEnd();
}

void InsertAllInOrder(const CListBox& list, EntryBlocks entries) {
  if (entries.Count() == 0) return;
  const LCID locale = LCID(list.SendMessage(LB_GETLOCALE));
  ListFilling(list, locale, InListOrder(locale, std::move(entries))).RunToEnd();
}

}  // namespace orvelle
