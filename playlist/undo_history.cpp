#include "undo_history.h"

#include <algorithm>
#include <utility>

namespace orvelle {

void UndoHistory::Done(ListStep step, size_t listBytes) {
  for (const ListStep& gone : undone_) bytes_ -= gone.Bytes();
  undone_.clear();
  bytes_ += step.Bytes();
  done_.push_back(std::move(step));
  Trim(listBytes, done_.back());
}

ListStep UndoHistory::TakeToUndo() {
  ListStep step = std::move(done_.back());
  done_.pop_back();
  bytes_ -= step.Bytes();
  return step;
}

void UndoHistory::Undone(ListStep reversed, size_t listBytes) {
  bytes_ += reversed.Bytes();
  undone_.push_back(std::move(reversed));
  Trim(listBytes, undone_.back());
}

ListStep UndoHistory::TakeToRedo() {
  ListStep step = std::move(undone_.back());
  undone_.pop_back();
  bytes_ -= step.Bytes();
  return step;
}

void UndoHistory::Redone(ListStep reversed, size_t listBytes) {
  bytes_ += reversed.Bytes();
  done_.push_back(std::move(reversed));
  Trim(listBytes, done_.back());
}

void UndoHistory::Forget() {
  done_.clear();
  undone_.clear();
  bytes_ = 0;
}

void UndoHistory::Trim(size_t listBytes, const ListStep& kept) {
  const size_t most = std::max({listBytes, kept.Bytes(), kAlwaysKept});
  // The oldest done step first, then the undone step furthest away.
  while (done_.size() + undone_.size() > 1 && (bytes_ > most || done_.size() > kMostSteps)) {
    std::deque<ListStep>& from = !done_.empty() && &done_.front() != &kept ? done_ : undone_;
    if (from.empty() || &from.front() == &kept) break;
    bytes_ -= from.front().Bytes();
    from.pop_front();
  }
}

}  // namespace orvelle
