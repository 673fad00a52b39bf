// The playlist as the main window's sorted list box holds it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "list_insertion.h"
#include "playlist/entry_blocks.h"
#include "framework/list_box.h"
#include "playlist/duplicates.h"

namespace orvelle {

// The entries stand in the playlist's order (see playlist_order.h).
class PlaylistBox {
 public:
  explicit PlaylistBox(const CListBox& list) : list_(list) {}

  // Each entry lands at its sorted place; the selected entry stays selected. Gives the new
  // entry's index, or -1 (LB_ERR) when the list has no room.
  int Add(const std::wstring& entry) const;
  // Ends as adding each entry in turn would (see InsertAllInOrder).
  void AddAll(std::vector<std::wstring> entries) const;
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
  // The locale whose order the list keeps (see playlist_order.h).
  LCID Locale() const { return LCID(list_.SendMessage(LB_GETLOCALE)); }
  // New entries, in the list's order for its locale, to be put in a piece at a time.
  std::unique_ptr<ListFilling> Filling(SortedBlocks sorted) const {
    return std::make_unique<ListFilling>(list_, Locale(), std::move(sorted));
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

 private:
  const CListBox& list_;
};

}  // namespace orvelle
