// Every entry a list box holds, read once, for changes that rebuild the list in one pass.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/list_box.h"

namespace orvelle {

// Each insertion or removal moves every entry after it: from about one changed entry in this
// many, reading the entries once and putting the list back in one pass costs less, and grows
// only with the list's length.
inline constexpr size_t kRebuildShare = 16;

// Every entry the list holds, as the control keeps it, in blocks of about a megabyte (see
// RoomInBlocks), for no block of the list's whole size to be copied while it grows.
class ListedTexts {
 public:
  ListedTexts() = default;
  explicit ListedTexts(const CListBox& list) { ReadMore(list, list.GetCount()); }

  // Reads up to `most` more entries, in turn from the first; false once it has read them all.
  bool ReadMore(const CListBox& list, int most);
  // Reads the entry at the index, after those read so far.
  void Add(const CListBox& list, int index);
  int Count() const { return int(texts_.size()); }
  size_t Utf16Bytes() const;
  const wchar_t* Text(int index) const { return texts_[size_t(index)]; }
  // Each entry read, in a string of its own.
  std::vector<std::wstring> Entries() const { return {texts_.begin(), texts_.end()}; }

 private:
  std::vector<std::wstring> blocks_;
  std::vector<const wchar_t*> texts_;
  bool asked_ = false;   // whether the list was asked for its longest entry,
  size_t longest_ = 0;   // which it knows when more than 0,
  std::wstring entry_;   // with room for it
};

// Gives every entry in turn to `take`, each read in one message into a reused buffer where the
// list knows how long its longest entry may be (see kLongestEntryMessage), otherwise with its
// length asked first.
void ReadEachEntry(const CListBox& list, const std::function<void(std::wstring_view)>& take);
// The same for the entries from `from` up to `end`.
void ReadEntries(const CListBox& list, int from, int end,
                 const std::function<void(std::wstring_view)>& take);

}  // namespace orvelle
