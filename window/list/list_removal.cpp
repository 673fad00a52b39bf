#include "list_removal.h"

#include <algorithm>
#include <new>
#include <utility>

#include "platform/system_error.h"
#include "playlist_list_box.h"

namespace orvelle {
namespace {

// How many steps go between two looks at the clock.
constexpr unsigned kStepsBetweenLooks = 256;
// Emptied in one message (some 50 ms) from this many entries down: deleting from the end costs
// several times what emptying at once costs an entry.
constexpr int kEmptiedAtOnce = 262144;
// Taken out from the end in one step, before that: about a tenth of a millisecond.
constexpr WPARAM kTakenOutAtOnce = 256;

}  // namespace

bool EmptyFromTheEnd(const CListBox& list, int& count) {
  if (count <= kEmptiedAtOnce) {
    list.ResetContent();
    count = 0;
    return false;
  }
  // Many a message where the list takes them so, else one.
  const LRESULT left = list.SendMessage(kTakeOutLastMessage, kTakenOutAtOnce);
  if (left > 0) count = int(left - 1);
  else if (const int after = list.DeleteString(count - 1); after >= 0) count = after;
  else count = list.GetCount();
  return count > 0;
}

bool PutBack(const CListBox& list, const wchar_t* entry, Outcome& result) {
  if (list.InsertString(-1, entry) >= 0) return true;
  result = SystemFailure(ERROR_NOT_ENOUGH_MEMORY);
  return false;
}

ListRemoval::ListRemoval(const CListBox& list, std::vector<size_t> indexes)
    : list_(list), indexes_(std::move(indexes)), stage_(Stage::kDone) {
  if (indexes_.empty()) return;
  const int count = list.GetCount();
  const int selected = list.GetCurSel();
  const int top = list.GetTopIndex();
  // Where an entry at `index` stands once those before it have gone; -1 when it goes itself.
  auto after = [&](int index) {
    const auto at = std::lower_bound(indexes_.begin(), indexes_.end(), size_t(index));
    if (at != indexes_.end() && *at == size_t(index)) return -1;
    return index - int(at - indexes_.begin());
  };
  selectedAfter_ = selected == LB_ERR ? LB_ERR : after(selected);
  // The first entry from the top that stays: past the run of those that go from there.
  int topAfter = std::max(top, 0);
  for (auto going = std::lower_bound(indexes_.begin(), indexes_.end(), size_t(topAfter));
       going != indexes_.end() && *going == size_t(topAfter); ++going)
    ++topAfter;
  topAfter_ = std::max(topAfter < count ? after(topAfter) : 0, 0);

  list.SetRedraw(false);
  count_ = count;
  // Those that go are read first when few go: the rest is read only when it is to be put back.
  stage_ = indexes_.size() * kRebuildShare >= size_t(count) ? Stage::kReading : Stage::kReadingGoing;
}

void ListRemoval::StartEmptying() { stage_ = Stage::kEmptying; }

ListRemoval::~ListRemoval() {
  if (stage_ != Stage::kDone) Done();
}

bool ListRemoval::Step() {
  switch (stage_) {
    case Stage::kReadingGoing:
      if (next_ == indexes_.size()) {
        next_ = 0;
        stage_ = Stage::kDeleting;
        return true;
      }
      ReadGoing(int(indexes_[next_++]));
      return true;
    case Stage::kDeleting:
      if (next_ == indexes_.size()) return false;
      list_.DeleteString(int(indexes_[indexes_.size() - 1 - next_++]));
      ++takenOut_;
      return true;
    case Stage::kReading:
      if (goingAt_ < indexes_.size() && indexes_[goingAt_] == size_t(reading_)) {
        ++goingAt_;
        ReadGoing(reading_);
      } else {
        staying_.Add(list_, reading_);
      }
      if (++reading_ == count_) StartEmptying();
      return true;
    case Stage::kEmptying: {
      if (EmptyFromTheEnd(list_, count_)) return true;
      takenOut_ = indexes_.size();
      stage_ = Stage::kPuttingBack;
      // The list held them all a moment ago.
      list_.InitStorage(staying_.Count(), staying_.Utf16Bytes());
      return true;
    }
    case Stage::kPuttingBack:
      if (putBack_ == staying_.Count() || !PutBack(list_, staying_.Text(putBack_), result_)) return false;
      ++putBack_;
      return true;
    case Stage::kDone:
      return false;
  }
  return false;
}

void ListRemoval::ReadGoing(int index) {
  if (!askedLongest_) {
    askedLongest_ = true;
    longest_ = size_t(list_.SendMessage(kLongestEntryMessage));
    if (longest_ > 0) text_.resize(longest_ + 1);
  }
  if (longest_ == 0) {
    list_.GetText(index, text_);
    taken_.Add(text_);
    return;
  }
  const LRESULT copied = list_.SendMessage(LB_GETTEXT, WPARAM(index), LPARAM(text_.data()));
  taken_.Add(std::wstring_view(text_.data(), copied > 0 ? size_t(copied) : 0));
}

template <class GoOn>
bool ListRemoval::Steps(GoOn goOn) {
  if (stage_ == Stage::kDone) return false;
  try {
    for (unsigned steps = 1; Step(); ++steps)
      if (steps % kStepsBetweenLooks == 0 && !goOn()) return true;
  } catch (const std::bad_alloc&) {
    // Only reading allocates, and reading changes nothing; what was read of those going
    // goes too.
    taken_ = {};
    result_ = SystemFailure(ERROR_NOT_ENOUGH_MEMORY);
    Done();
    return false;
  }
  if (result_) {
    list_.SetCurSel(selectedAfter_);
    list_.SetTopIndex(topAfter_);
  }
  Done();
  return false;
}

bool ListRemoval::Continue(std::chrono::milliseconds budget) {
  const auto until = std::chrono::steady_clock::now() + budget;
  return Steps([&] { return std::chrono::steady_clock::now() < until; });
}

void ListRemoval::RunToEnd() {
  Steps([] { return true; });
}

void ListRemoval::Done() {
  stage_ = Stage::kDone;
  list_.SetRedraw(true);
  ::InvalidateRect(list_.m_hWnd, nullptr, TRUE);
}

void RemoveAllAt(const CListBox& list, const std::vector<size_t>& indexes) {
  ListRemoval removal(list, indexes);
  removal.RunToEnd();
  if (!removal.Result()) throw std::bad_alloc();
}

}  // namespace orvelle
