#include "list_reordering.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <utility>

#include "list_removal.h"
#include "platform/system_error.h"
#include "playlist_order.h"

namespace orvelle {

bool MoveEntry(const CListBox& list, int from, int to) {
  const int count = list.GetCount();
  if (from < 0 || from >= count || to < 0 || to >= count) return false;
  if (from == to) return true;
  const bool wasSelected = list.GetCurSel() == from;
  const std::wstring text = list.GetText(from);
  // The copy goes in before the entry leaves: the list never lacks it, and taking out an
  // entry as wide as the widest stays cheap while its copy is there.
  const int copyAt = to > from ? to + 1 : to;
  // Drawn once, when the entry is at its place.
  list.SetRedraw(false);
  const bool inserted = list.InsertString(copyAt, text.c_str()) >= 0;
  if (inserted) {
    list.DeleteString(to > from ? from : from + 1);
    if (wasSelected) list.SetCurSel(to);
  }
  list.SetRedraw(true);
  ::InvalidateRect(list.m_hWnd, nullptr, TRUE);
  return inserted;
}

namespace {

// How many steps go between two looks at the clock.
constexpr unsigned kStepsBetweenLooks = 256;

// Seeded from the system's randomness and the clock together: either alone may be weak.
std::mt19937_64 SeededEngine() {
  std::random_device device;
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::seed_seq seed{device(), device(), device(), device(), unsigned(ticks), unsigned(ticks >> 32)};
  return std::mt19937_64(seed);
}

}  // namespace

std::vector<size_t> OrderOf(NewOrder order, LCID locale, const EntryBlocks& entries) {
  if (order == NewOrder::kSorted) return ListOrder(locale, entries);
  std::vector<size_t> shuffled(entries.Count());
  std::iota(shuffled.begin(), shuffled.end(), size_t(0));
  // One long-running sequence: only one new order is made at a time.
  static std::mt19937_64 engine = SeededEngine();
  std::shuffle(shuffled.begin(), shuffled.end(), engine);
  return shuffled;
}

ListReordering::ListReordering(const CListBox& list, EntryBlocks entries, std::vector<size_t> order)
    : list_(list), entries_(std::move(entries)), order_(std::move(order)) {
  const int selected = list.GetCurSel();
  if (selected != LB_ERR) {
    const auto at = std::find(order_.begin(), order_.end(), size_t(selected));
    if (at != order_.end()) selectedAfter_ = int(at - order_.begin());
  }
  count_ = list.GetCount();
  list.SetRedraw(false);
}

ListReordering::~ListReordering() {
  if (stage_ != Stage::kDone) Done();
}

bool ListReordering::Step() {
  switch (stage_) {
    case Stage::kEmptying:
      if (EmptyFromTheEnd(list_, count_)) return true;
      stage_ = Stage::kPuttingBack;
      // The list held them all a moment ago; without room for them now, they go back as
      // they were, which needs no more.
      if (list_.InitStorage(int(entries_.Count()), 2 * (entries_.Units() + entries_.Count())) ==
          LB_ERRSPACE) {
        result_ = SystemFailure(ERROR_NOT_ENOUGH_MEMORY);
        std::iota(order_.begin(), order_.end(), size_t(0));
        selectedAfter_ = LB_ERR;
      }
      return true;
    case Stage::kPuttingBack:
      if (size_t(putBack_) == order_.size()) return false;
      entries_.Read(order_[size_t(putBack_)], text_);
      if (!PutBack(list_, text_.c_str(), result_)) return false;
      ++putBack_;
      return true;
    case Stage::kDone:
      return false;
  }
  return false;
}

bool ListReordering::Continue(std::chrono::milliseconds budget) {
  if (stage_ == Stage::kDone) return false;
  const auto until = std::chrono::steady_clock::now() + budget;
  for (unsigned steps = 1; Step(); ++steps)
    if (steps % kStepsBetweenLooks == 0 && std::chrono::steady_clock::now() >= until) return true;
  Done();
  return false;
}

void ListReordering::Done() {
  if (stage_ == Stage::kPuttingBack) {
    list_.SetCurSel(selectedAfter_);
    if (selectedAfter_ == LB_ERR) list_.SetTopIndex(0);
  }
  stage_ = Stage::kDone;
  list_.SetRedraw(true);
  ::InvalidateRect(list_.m_hWnd, nullptr, TRUE);
}

}  // namespace orvelle
