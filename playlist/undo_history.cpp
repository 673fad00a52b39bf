/*
 * Keeps two stacks of steps, done and undone, that share one byte count. A step is taken from the
 * back of one, and the caller puts its reverse on the back of the other. Put then trims from the
 * fronts, where the steps furthest away lie.
 */
#include "undo_history.h"

#include <algorithm>
#include <utility>

namespace orvelle {

void UndoHistory::Done(ListStep step, size_t listBytes) {
  for (const ListStep& gone : undone_) bytes_ -= gone.Bytes();
  undone_.clear();
  Put(done_, std::move(step), listBytes);
}

ListStep UndoHistory::TakeToUndo() { return Take(done_); }

void UndoHistory::Undone(ListStep reversed, size_t listBytes) { Put(undone_, std::move(reversed), listBytes); }

ListStep UndoHistory::TakeToRedo() { return Take(undone_); }

void UndoHistory::Redone(ListStep reversed, size_t listBytes) { Put(done_, std::move(reversed), listBytes); }

ListStep UndoHistory::Take(std::deque<ListStep>& side) {
  ListStep step = std::move(side.back());
  side.pop_back();
  bytes_ -= step.Bytes();
  return step;
}

void UndoHistory::Put(std::deque<ListStep>& side, ListStep step, size_t listBytes) {
  // Counted before the move, which may leave step without its contents.
  bytes_ += step.Bytes();
  side.push_back(std::move(step));
  Trim(listBytes, side.back());
}

void UndoHistory::Forget() {
  done_.clear();
  undone_.clear();
  bytes_ = 0;
}

void UndoHistory::Trim(size_t listBytes, const ListStep& kept) {
  // A 5 MiB step on a 2 MiB list raises the limit to 5 MiB, so that step alone fits.
  const size_t most = std::max({listBytes, kept.Bytes(), kAlwaysKept});
  // The oldest done step first, then the undone step furthest away.
  while (done_.size() + undone_.size() > 1 && (bytes_ > most || done_.size() > kMostSteps)) {
    // The kept step is told by its address, which stays valid while a deque loses its front.
    std::deque<ListStep>& from = !done_.empty() && &done_.front() != &kept ? done_ : undone_;
    if (from.empty() || &from.front() == &kept) break;
    bytes_ -= from.front().Bytes();
    from.pop_front();
  }
}

}  // namespace orvelle
