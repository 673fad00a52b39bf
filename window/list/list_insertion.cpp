// Putting entries into the live list box at their places, as adding each in turn would.
#include "list_insertion.h"

#include <new>

#include "list_removal.h"
#include "platform/system_error.h"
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

// The entries that were there, back in their order, selection, caret and top entry too.
void PutBackAsItWas(const CListBox& list, const ListedTexts& listed, int selected, int caret, int top) {
  list.ResetContent();
  for (int i = 0; i < listed.Count(); ++i) list.InsertString(-1, listed.Text(i));
  list.SetCurSel(selected);
  if (selected == LB_ERR) list.SendMessage(LB_SETCARETINDEX, WPARAM(caret), FALSE);
  list.SetTopIndex(top);
}

}  // namespace

// Puts each new entry at its place among those the list holds, which move up to make room.
class ListFilling::Among : public Way {
 public:
  Among(const CListBox& list, LCID locale, SortedBlocks sorted, std::vector<size_t>& went)
      : list_(list), went_(went), places_(list, locale), sorted_(std::move(sorted)), listed_(list.GetCount()),
        count_(listed_) {
    if (listed_ > 0) inserted_.reserve(sorted_.Count());
  }

  bool Step(size_t& putIn) override {
    if (!sorted_.Next(text_)) return false;
    // Past the last entry that was there, every new one goes to the end: nothing to read.
    if (place_ < count_) place_ = places_.After(text_.c_str(), place_, count_);
    // Inserting, unlike adding, leaves the place as given; the selection moves with its entry.
    if (list_.InsertString(place_, text_.c_str()) < 0) throw std::bad_alloc();  // no room
    if (listed_ > 0) inserted_.push_back(place_);
    went_.push_back(size_t(place_));
    ++place_;
    ++count_;
    ++putIn;
    return true;
  }

  // Each new entry went in after the one before it: taken out from the last, every place
  // kept still names its entry.
  void Undo() override {
    if (listed_ == 0) {
      list_.ResetContent();
      return;
    }
    for (auto place = inserted_.rbegin(); place != inserted_.rend(); ++place) list_.DeleteString(*place);
  }

 private:
  const CListBox& list_;
  std::vector<size_t>& went_;
  Places places_;
  SortedBlocks sorted_;
  std::wstring text_;
  const int listed_;
  int count_;
  int place_ = 0;
  std::vector<int> inserted_;  // where the new entries went, while there were entries before
};

// The same list as Among gives, made in one pass: what the list holds is read once, and every
// entry goes back at the end, in order, so none has to move up.
class ListFilling::Merge : public Way {
 public:
  Merge(const CListBox& list, LCID locale, SortedBlocks sorted, std::vector<size_t>& went)
      : list_(list), went_(went), locale_(locale), sorted_(std::move(sorted)), selected_(list.GetCurSel()),
        caret_(list.GetCaretIndex()), top_(list.GetTopIndex()),
        selection_(selected_ == LB_ERR ? kIn : kWaiting) {}

  bool Step(size_t& putIn) override {
    if (reading_) {
      if (listed_.ReadMore(list_, kReadPiece)) return true;
      reading_ = false;
      emptying_ = true;
      emptyingCount_ = listed_.Count();
      return true;
    }
    if (emptying_) {
      if (EmptyFromTheEnd(list_, emptyingCount_)) return true;
      emptying_ = false;
      if (list_.InitStorage(listed_.Count() + int(sorted_.Count()),
                            listed_.Utf16Bytes() + sorted_.Utf16Bytes()) == LB_ERRSPACE)
        throw std::bad_alloc();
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
      // Every later entry goes in after this one: its index stays.
      const int index = NextIndex();
      went_.push_back(size_t(index < 0 ? list_.GetCount() : index));
      Insert(index, text_.c_str());
      pending_ = false;
      ++putIn;
      return true;
    }
    if (selectedNow_ != LB_ERR) list_.SetCurSel(selectedNow_);
    if (selected_ == LB_ERR) list_.SendMessage(LB_SETCARETINDEX, WPARAM(caret_), FALSE);
    list_.SetTopIndex(top_);
    return false;
  }

  void Undo() override {
    if (!reading_) PutBackAsItWas(list_, listed_, selected_, caret_, top_);  // else nothing changed
  }

 private:
  // The entry at the index; throws when the list has no room for it.
  void Insert(int index, const wchar_t* text) {
    if (list_.InsertString(index, text) < 0) throw std::bad_alloc();
  }

  // Inserting moves the selection with its entry but leaves the caret at its index, and the
  // caret cannot be moved on its own while an entry is selected. To end the same way, the
  // selected entry goes in early, at the caret's index, and is selected there; the entries
  // up to its own place then go in just before it.
  int NextIndex() {
    if (selection_ == kWaiting && list_.GetCount() == caret_) {
      Insert(-1, listed_.Text(selected_));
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
        Insert(-1, listed_.Text(taken));
      }
      selection_ = kIn;
      return;
    }
    Insert(NextIndex(), listed_.Text(taken));
  }

 private:
  const CListBox& list_;
  std::vector<size_t>& went_;
  const LCID locale_;
  SortedBlocks sorted_;
  ListedTexts listed_;
  const int selected_, caret_, top_;
  enum { kWaiting, kEarly, kIn } selection_;
  int selectedNow_ = LB_ERR;
  bool reading_ = true;
  bool emptying_ = false;
  int emptyingCount_ = 0;
  std::wstring text_;   // the new entry that goes in next,
  bool pending_ = false;
  int upTo_ = 0;        // once the entries that were there up to this one are back
  int taken_ = 0;
  bool finishing_ = false;
};

// Puts the new entries in as they come, one after the other from a place: the user's own order.
class ListFilling::InTurn : public Way {
 public:
  InTurn(const CListBox& list, int place, SortedBlocks entries, std::vector<size_t>& went)
      : list_(list), went_(went), first_(place), place_(place), wasEmpty_(list.GetCount() == 0),
        entries_(std::move(entries)) {}

  bool Step(size_t& putIn) override {
    if (!entries_.Next(text_)) return false;
    if (list_.InsertString(place_, text_.c_str()) < 0) throw std::bad_alloc();  // no room
    went_.push_back(size_t(place_));
    ++place_;
    ++putIn;
    return true;
  }

  void Undo() override {
    if (wasEmpty_) {
      list_.ResetContent();
      return;
    }
    while (place_ > first_) list_.DeleteString(--place_);
  }

 private:
  const CListBox& list_;
  std::vector<size_t>& went_;
  const int first_;
  int place_;
  const bool wasEmpty_;
  SortedBlocks entries_;
  std::wstring text_;
};

// The same list as InTurn gives, made in one pass, for many entries going in before many
// others: what the list holds is read once, and every entry goes back at the end in turn, so
// none has to move up.
class ListFilling::Spliced : public Way {
 public:
  Spliced(const CListBox& list, int place, SortedBlocks entries, std::vector<size_t>& went)
      : list_(list), went_(went), place_(place), entries_(std::move(entries)), added_(int(entries_.Count())),
        selected_(list.GetCurSel()), caret_(list.GetCaretIndex()), top_(list.GetTopIndex()) {}

  bool Step(size_t& putIn) override {
    if (reading_) {
      if (listed_.ReadMore(list_, kReadPiece)) return true;
      reading_ = false;
      list_.ResetContent();
      if (list_.InitStorage(listed_.Count() + added_, listed_.Utf16Bytes() + entries_.Utf16Bytes()) ==
          LB_ERRSPACE)
        throw std::bad_alloc();
      return true;
    }
    if (taken_ < place_) return PutBack();
    if (entries_.Next(text_)) {
      went_.push_back(size_t(list_.GetCount()));
      Insert(text_.c_str());
      ++putIn;
      return true;
    }
    if (taken_ < listed_.Count()) return PutBack();
    if (selected_ != LB_ERR) list_.SetCurSel(selected_ < place_ ? selected_ : selected_ + added_);
    list_.SetTopIndex(top_);
    return false;
  }

  void Undo() override {
    if (!reading_) PutBackAsItWas(list_, listed_, selected_, caret_, top_);  // else nothing changed
  }

 private:
  void Insert(const wchar_t* text) {
    if (list_.InsertString(-1, text) < 0) throw std::bad_alloc();
  }
  bool PutBack() {
    Insert(listed_.Text(taken_++));
    return true;
  }

  const CListBox& list_;
  std::vector<size_t>& went_;
  const int place_;
  SortedBlocks entries_;
  const int added_;
  const int selected_, caret_, top_;
  ListedTexts listed_;
  bool reading_ = true;
  int taken_ = 0;
  std::wstring text_;
};

ListFilling::ListFilling(const CListBox& list, const ListOrdering& ordering, SortedBlocks entries,
                         int place)
    : list_(list) {
  list.SetRedraw(false);
  const size_t listed = size_t(list.GetCount());
  const size_t count = entries.Count();
  if (place < 0 || size_t(place) > listed) place = int(listed);
  if (listed > 0 && count * kRebuildShare >= listed) {
    if (ordering.sorted) {
      way_ = std::make_unique<Merge>(list, ordering.locale, std::move(entries), newPlaces_);
      return;
    }
    if (size_t(place) < listed) {
      way_ = std::make_unique<Spliced>(list, place, std::move(entries), newPlaces_);
      return;
    }
  }
  // Room the list cannot make now it would not find later: told at once, nothing changed.
  if (list.InitStorage(int(count), entries.Utf16Bytes()) == LB_ERRSPACE) {
    result_ = SystemFailure(ERROR_NOT_ENOUGH_MEMORY);
    Done();
    return;
  }
  if (ordering.sorted) {
    way_ = std::make_unique<Among>(list, ordering.locale, std::move(entries), newPlaces_);
    return;
  }
  way_ = std::make_unique<InTurn>(list, place, std::move(entries), newPlaces_);
}

ListFilling::~ListFilling() {
  if (way_) Done();
}

template <class GoOn>
bool ListFilling::Steps(GoOn goOn) {
  if (!way_) return false;
  try {
    for (unsigned steps = 1;; ++steps) {
      if (!way_->Step(putIn_)) break;
      if (steps % 64 == 0 && !goOn()) return true;
    }
  } catch (const std::bad_alloc&) {
    way_->Undo();
    putIn_ = 0;
    newPlaces_.clear();
    result_ = SystemFailure(ERROR_NOT_ENOUGH_MEMORY);
  }
  Done();
  return false;
}

bool ListFilling::Continue(std::chrono::milliseconds budget) {
  const auto until = std::chrono::steady_clock::now() + budget;
  return Steps([&] { return std::chrono::steady_clock::now() < until; });
}

void ListFilling::RunToEnd() {
  Steps([] { return true; });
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

SortedBlocks InListOrder(const ListOrdering& ordering, std::vector<std::wstring> entries) {
  if (ordering.sorted) return InListOrder(ordering.locale, std::move(entries));
  std::vector<size_t> asTheyCame(entries.size());
  for (size_t i = 0; i < asTheyCame.size(); ++i) asTheyCame[i] = i;
  return SortedBlocks(entries, asTheyCame);
}

SortedBlocks InListOrder(const ListOrdering& ordering, EntryBlocks entries) {
  if (ordering.sorted) return InListOrder(ordering.locale, std::move(entries));
  std::vector<size_t> asTheyCame(entries.Count());
  for (size_t i = 0; i < asTheyCame.size(); ++i) asTheyCame[i] = i;
  return SortedBlocks(std::move(entries), std::move(asTheyCame));
}

namespace {

std::vector<size_t> RunToEnd(const CListBox& list, const ListOrdering& ordering, SortedBlocks sorted) {
  ListFilling filling(list, ordering, std::move(sorted));
  filling.RunToEnd();
  if (!filling.Result()) throw std::bad_alloc();
  return filling.NewPlaces();
}

}  // namespace

std::vector<size_t> InsertAll(const CListBox& list, const ListOrdering& ordering,
                              std::vector<std::wstring> entries) {
  if (entries.empty()) return {};
  return RunToEnd(list, ordering, InListOrder(ordering, std::move(entries)));
}

}  // namespace orvelle
