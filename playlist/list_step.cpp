/*
 * Undoes and redoes changes of the list from the little that a ListStep keeps. Undone rebuilds the
 * earlier list with ListBefore, which also collects the texts that the step had put in, and
 * Reversed then turns the step round with those texts. Calling Undone again with the rebuilt list
 * and the turned step therefore redoes the change. A step holds either an order or indexes in and
 * out, and each function treats the two apart.
 */
#include "list_step.h"

#include <utility>

namespace orvelle {

size_t ListStep::Bytes() const {
  return sizeof(ListStep) + name.size() * sizeof(Utf16Unit) + outTexts.Bytes() +
         (out.size() + in.size() + order.size()) * sizeof(size_t);
}

ListStep Reversed(ListStep step, EntryBlocks inTexts) {
  ListStep reversed;
  reversed.name = std::move(step.name);
  reversed.out = std::move(step.in);
  reversed.outTexts = std::move(inTexts);
  reversed.in = std::move(step.out);
  if (!step.order.empty()) {
    reversed.order.resize(step.order.size());
    // Inverts the order: {2, 0, 1} becomes {1, 2, 0}. The values serve as subscripts, so the order
    // must hold each place exactly once.
    for (size_t place = 0; place < step.order.size(); ++place) reversed.order[step.order[place]] = place;
  }
  reversed.selectedBefore = step.selectedAfter;
  reversed.selectedAfter = step.selectedBefore;
  reversed.sortedBefore = step.sortedAfter;
  reversed.sortedAfter = step.sortedBefore;
  return reversed;
}

bool FitsAfter(const ListStep& step, size_t count) {
  if (!step.order.empty()) return step.order.size() == count && step.in.empty() && step.out.empty();
  // Checked before the subtraction below, which would wrap if more entries had come than the list
  // holds.
  if (step.in.size() > count || step.out.size() != step.outTexts.Count()) return false;
  const size_t before = count - step.in.size() + step.out.size();
  // Strictly ascending also rules out duplicates, which ListBefore's single pass over the indexes
  // relies on.
  for (size_t i = 0; i < step.in.size(); ++i)
    if (step.in[i] >= count || (i > 0 && step.in[i] <= step.in[i - 1])) return false;
  for (size_t i = 0; i < step.out.size(); ++i)
    if (step.out[i] >= before || (i > 0 && step.out[i] <= step.out[i - 1])) return false;
  return true;
}

EntryBlocks ListBefore(const EntryBlocks& after, const ListStep& step, EntryBlocks& inTexts) {
  EntryBlocks before;
  Utf16 text;
  if (!step.order.empty()) {
    // The entry at each place after came from step.order of it.
    std::vector<size_t> from(step.order.size());
    for (size_t place = 0; place < step.order.size(); ++place) from[step.order[place]] = place;
    for (size_t place : from) {
      after.Read(place, text);
      before.Add(text);
    }
  } else {
    // The entries that stay, in their order, with those that went back at their places.
    Utf16 back;
    size_t nextIn = 0, nextOut = 0;
    // before.Count() is the index the next text will get, so an entry is due once its old index is
    // reached. With A, C left and `out` {1, 2}, A goes to 0, then both removed texts go to 1 and 2
    // in one call, then C to 3.
    const auto putBackDue = [&] {
      while (nextOut < step.out.size() && step.out[nextOut] <= before.Count()) {
        step.outTexts.Read(nextOut++, back);
        before.Add(back);
      }
    };
    for (size_t place = 0; place < after.Count(); ++place) {
      after.Read(place, text);
      if (nextIn < step.in.size() && step.in[nextIn] == place) {
        ++nextIn;
        inTexts.Add(text);
        continue;
      }
      putBackDue();
      before.Add(text);
    }
    putBackDue();
    // For a step that FitsAfter accepts, nothing is left here; otherwise the remaining texts go to
    // the end rather than being lost.
    while (nextOut < step.out.size()) {  // past the last that stays
      step.outTexts.Read(nextOut++, back);
      before.Add(back);
    }
  }
  return before;
}

EntryBlocks Undone(const EntryBlocks& after, ListStep& step) {
  EntryBlocks inTexts;
  // Must come before Reversed, which moves the texts out of the step that this reads.
  EntryBlocks before = ListBefore(after, step, inTexts);
  step = Reversed(std::move(step), std::move(inTexts));
  return before;
}

}  // namespace orvelle
