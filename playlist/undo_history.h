// The steps the list can be taken back through, and forward again: one history for each window.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "list_step.h"

namespace orvelle {

// The steps done, newest last, and the steps undone, the next to redo last. A new step makes
// the undone ones go. The history keeps at most kMostSteps steps, and holds no more than the
// list's own size again (or kAlwaysKept bytes, for a short list): past that the oldest steps
// go first, the newest step staying whatever its size, so a Clear can always be undone.
class UndoHistory {
 public:
  static constexpr size_t kMostSteps = 1000;
  static constexpr size_t kAlwaysKept = size_t(1) << 20;

  // A step just done; `listBytes` is what the list holds now (see Trim).
  void Done(ListStep step, size_t listBytes);
  bool CanUndo() const { return !done_.empty(); }
  bool CanRedo() const { return !undone_.empty(); }
  // The step to undo next, taken out of the history; once undone, its reverse goes back with
  // Undone. Only when CanUndo.
  ListStep TakeToUndo();
  // Puts the step on the redo side: undone, its reverse; a redo that did not happen, the step.
  void Undone(ListStep reversed, size_t listBytes);
  // The same for redoing. Only when CanRedo.
  ListStep TakeToRedo();
  // Puts the step on the undo side, the redo side staying: redone, its reverse; an undo that
  // did not happen, the step.
  void Redone(ListStep reversed, size_t listBytes);
  // The steps that would be undone and redone next (only when there are).
  const ListStep& NextToUndo() const { return done_.back(); }
  const ListStep& NextToRedo() const { return undone_.back(); }
  // The newest step done, for what its command does to the list once it is in (only when
  // CanUndo).
  ListStep& Newest() { return done_.back(); }
  // Every step gone: the list changed in a way no step tells.
  void Forget();
  size_t Bytes() const { return bytes_; }
  size_t DoneCount() const { return done_.size(); }
  size_t UndoneCount() const { return undone_.size(); }

 private:
  // The newest step of one side, taken out; a step put on one side as its newest.
  ListStep Take(std::deque<ListStep>& side);
  void Put(std::deque<ListStep>& side, ListStep step, size_t listBytes);
  // Oldest steps out until the history fits `listBytes`, `kept` staying.
  void Trim(size_t listBytes, const ListStep& kept);

  std::deque<ListStep> done_;
  std::deque<ListStep> undone_;
  size_t bytes_ = 0;
};

}  // namespace orvelle
