/*
 * Copies entry texts out of a list box, either to keep them or to hand them to a callback one at a
 * time. ReadMore goes on from the number already kept, so repeated calls continue where the last
 * stopped; Add puts each text in the blocks and its pointer in texts_. ReadEntries keeps no text
 * after it returns.
 */
#include "listed_texts.h"

#include <algorithm>

#include "playlist/entry_blocks.h"
#include "playlist_list_box.h"

namespace orvelle {

bool ListedTexts::ReadMore(const CListBox& list, int most) {
  const int count = list.GetCount();
  if (texts_.empty()) texts_.reserve(size_t(std::max(count, 0)));
  // With 1000 entries, 900 of them read and `most` 256, min gives 100 and the loop ends at 1000.
  const int end = Count() + std::min(most, count - Count());
  for (int i = Count(); i < end; ++i) Add(list, i);
  return Count() < count;
}

void ListedTexts::Add(const CListBox& list, int index) {
  if (!asked_) {
    asked_ = true;
    longest_ = size_t(list.SendMessage(kLongestEntryMessage));
    if (longest_ > 0) entry_.resize(longest_ + 1);
  }
  // Where the list knows its longest entry, one message an entry reads it: each costs.
  if (longest_ > 0) {
    const LRESULT copied = list.SendMessage(LB_GETTEXT, WPARAM(index), LPARAM(entry_.data()));
    // A failed read gives LB_ERR, which is negative: it is kept as an empty text, so later ones
    // hold their positions.
    const size_t length = copied > 0 ? size_t(copied) : 0;
    wchar_t* text = RoomInBlocks(blocks_, length + 1);
    std::copy_n(entry_.data(), length, text);
    text[length] = L'\0';
    texts_.push_back(text);
    return;
  }
  const size_t length = size_t(std::max(list.GetTextLen(index), 0));
  wchar_t* text = RoomInBlocks(blocks_, length + 1);
  list.SendMessage(LB_GETTEXT, WPARAM(index), LPARAM(text));
  texts_.push_back(text);
}

size_t ListedTexts::Utf16Bytes() const { return BytesIn(blocks_); }

void ReadEntries(const CListBox& list, int from, int end,
                 const std::function<void(std::wstring_view)>& take) {
  const size_t longest = size_t(list.SendMessage(kLongestEntryMessage));
  std::wstring entry(longest + 1, L'\0');
  for (int i = from; i < end; ++i) {
    if (longest == 0) {
      list.GetText(i, entry);
      take(entry);
      continue;
    }
    const LRESULT copied = list.SendMessage(LB_GETTEXT, WPARAM(i), LPARAM(entry.data()));
    // The view points into the buffer that the next read overwrites, so `take` must copy what it
    // keeps.
    take(std::wstring_view(entry.data(), copied > 0 ? size_t(copied) : 0));
  }
}

void ReadEachEntry(const CListBox& list, const std::function<void(std::wstring_view)>& take) {
  ReadEntries(list, 0, list.GetCount(), take);
}

}  // namespace orvelle
