// The playlist as the main window's list box holds it: kept sorted, or in the user's own order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "list_insertion.h"
#include "playlist/entry_blocks.h"
#include "framework/list_box.h"
#include "playlist/duplicates.h"

namespace orvelle {

// Kept sorted, the entries stand in the playlist's order (see playlist_order.h); in their own
// order, new ones go in at the end as they come, and every entry stays where it was put.
class PlaylistBox {
 public:
  explicit PlaylistBox(const CListBox& list, bool keepsSorted = true)
      : list_(list), keepsSorted_(keepsSorted) {}

  bool KeepsSorted() const { return keepsSorted_; }
  // Each entry lands at its sorted place, or at the end; the selected entry stays selected.
  // Gives the new entry's index, or -1 (LB_ERR) when the list has no room.
  int Add(const std::wstring& entry) const;
  // The entry at the index (the end when it is -1 or past it), for a list in its own order;
  // gives the index, or -1 (LB_ERR) when the list has no room.
  int Insert(int index, const std::wstring& entry) const;
  // Ends as adding each entry in turn would (see InsertAll); gives where they went, ascending.
  std::vector<size_t> AddAll(std::vector<std::wstring> entries) const;
  // Every entry, in the list's order.
  std::vector<std::wstring> Entries() const;
  // The same in one text, each entry read in one message into a reused buffer.
  JoinedEntries EntriesJoined() const;
  // Reads up to `most` more entries into `joined`, after those it holds; false once it holds
  // every entry.
  bool ReadMoreJoined(JoinedEntries& joined, int most) const;
  // The list as a text playlist file (see TextPlaylistWriter), each entry read once straight
  // into the file's text.
  std::string FileBytes() const;
  int Count() const { return list_.GetCount(); }
  // How many times entries went in or out so far (see kChangesMessage).
  size_t Changes() const;
  // How many bytes the entries' texts take in the list (see kUnitsMessage).
  size_t Bytes() const;
  // The locale whose order the list keeps (see playlist_order.h).
  LCID Locale() const { return LCID(list_.SendMessage(LB_GETLOCALE)); }
  // How new entries are ordered for it.
  ListOrdering Ordering() const { return {Locale(), keepsSorted_}; }
  // New entries, in the order Ordering gave them, to be put in a piece at a time: at their
  // places, or from `place` on in the list's own order (the end when it is -1).
  std::unique_ptr<ListFilling> Filling(SortedBlocks sorted, int place = -1) const {
    return std::make_unique<ListFilling>(list_, Ordering(), std::move(sorted), place);
  }
  // The selected entry's index, or -1 (LB_ERR) when none is selected.
  int Selected() const { return list_.GetCurSel(); }
  // Selects the entry at the index; -1 selects none.
  void Select(int index) const { list_.SetCurSel(index); }
  std::wstring Text(int index) const { return list_.GetText(index); }
  void Remove(int index) const { list_.DeleteString(index); }
  void RemoveSelected() const;
  // Removes the entries at the indexes, ascending, in one go (see RemoveAllAt).
  void RemoveAll(const std::vector<size_t>& indexes) const;
  void Clear() const;
  void SelectLast() const;
  // Puts the entry at `from` at `to`, the others keeping their order (see MoveEntry); false
  // when the list had no room.
  bool Move(int from, int to) const;
  // Replaces the entry at the index with the text, at the same place.
  void Replace(int index, const std::wstring& entry) const;

 private:
  const CListBox& list_;
  bool keepsSorted_;
};

}  // namespace orvelle
