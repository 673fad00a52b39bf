// Putting entries into the live list box: at their places in the playlist's order while it
// keeps itself sorted, otherwise in the order they come.
#pragma once

#include <windows.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "framework/list_box.h"
#include "listed_texts.h"
#include "playlist/entry_blocks.h"
#include "playlist/outcome.h"
#include "playlist_order.h"
#include "playlist/sorted_blocks.h"

namespace orvelle {

// The entry at its place (see playlist_order.h); the selected entry stays selected. Gives the
// entry's index, or LB_ERR when the list has no room.
int InsertInOrder(const CListBox& list, const std::wstring& entry);

// New entries, already in the list's order, going into the live list at their places a piece
// at a time: between two pieces the window answers, and the list, its drawing held, still
// shows what it held before. It ends as InsertInOrder for each entry in turn does, selection,
// caret and top entry included, and is drawn once, when the last entry is in. When the list
// has no room for them all (or memory runs out on the way), it ends at once with the list as
// it was before, and its outcome says so.
class ListFilling {
 public:
  // For a list kept sorted, the entries go in at their places; for one in its own order, as
  // they come, one after the other from `place` (the end when it is -1 or past it), the
  // list's other entries keeping their order.
  ListFilling(const CListBox& list, const ListOrdering& ordering, SortedBlocks entries,
              int place = -1);
  // Drawing comes back, whether every entry went in or not.
  ~ListFilling();
  ListFilling(const ListFilling&) = delete;
  ListFilling& operator=(const ListFilling&) = delete;

  // Puts entries in for about `budget`; false once every entry is in.
  bool Continue(std::chrono::milliseconds budget);
  // Puts every entry left in.
  void RunToEnd();
  // How many of the new entries are in.
  size_t PutIn() const { return putIn_; }
  // Once it has ended: whether every entry went in.
  const Outcome& Result() const { return result_; }
  // Where the new entries are in the list, ascending: each went in after those before it.
  const std::vector<size_t>& NewPlaces() const { return newPlaces_; }

 private:
  class Among;
  class Merge;
  class InTurn;
  class Spliced;
  // One way of putting the entries in: a step at a time, false once all are in.
  class Way {
   public:
    virtual ~Way() = default;
    // False once every entry is in; throws std::bad_alloc when the list has no room.
    virtual bool Step(size_t& putIn) = 0;
    // Puts the list back as it was before the first step.
    virtual void Undo() = 0;
  };

  // Runs steps while `goOn` says so; false once it has ended.
  template <class GoOn>
  bool Steps(GoOn goOn);
  void Done();

  const CListBox& list_;
  std::unique_ptr<Way> way_;
  size_t putIn_ = 0;
  std::vector<size_t> newPlaces_;
  Outcome result_;
};

// The entries in the list's order, made off the window's thread for a ListFilling.
SortedBlocks InListOrder(LCID locale, std::vector<std::wstring> entries);
SortedBlocks InListOrder(LCID locale, EntryBlocks entries);
// The same for a list kept sorted; for one in its own order, the entries as they came.
SortedBlocks InListOrder(const ListOrdering& ordering, std::vector<std::wstring> entries);
SortedBlocks InListOrder(const ListOrdering& ordering, EntryBlocks entries);

// For a list kept sorted, ends as InsertInOrder for each entry in turn does, in one pass (a
// ListFilling run to its end): the entries are ordered once, put at their places among those
// already there, and the list is drawn once at the end; for one in its own order, the entries
// go in at its end as they came. Throws std::bad_alloc, the list as it was, when they do not
// all fit. Gives where they went, ascending.
std::vector<size_t> InsertAll(const CListBox& list, const ListOrdering& ordering, std::vector<std::wstring> entries);

}  // namespace orvelle
