#include "listed_texts.h"

#include <algorithm>

#include "playlist/entry_blocks.h"
#include "playlist_list_box.h"

namespace orvelle {

bool ListedTexts::ReadMore(const CListBox& list, int most) {
  const int count = list.GetCount();
  if (texts_.empty()) texts_.reserve(size_t(std::max(count, 0)));
  const int end = Count() + std::min(most, count - Count());
  for (int i = Count(); i < end; ++i) {
    const size_t length = size_t(std::max(list.GetTextLen(i), 0));
    wchar_t* text = RoomInBlocks(blocks_, length + 1);
    list.SendMessage(LB_GETTEXT, WPARAM(i), LPARAM(text));
    texts_.push_back(text);
  }
  return Count() < count;
}

size_t ListedTexts::Utf16Bytes() const { return BytesIn(blocks_); }

void ReadEachEntry(const CListBox& list, const std::function<void(std::wstring_view)>& take) {
  const int count = list.GetCount();
  const size_t longest = size_t(list.SendMessage(kLongestEntryMessage));
  std::wstring entry(longest + 1, L'\0');
  for (int i = 0; i < count; ++i) {
    if (longest == 0) {
      list.GetText(i, entry);
      take(entry);
      continue;
    }
    const LRESULT copied = list.SendMessage(LB_GETTEXT, WPARAM(i), LPARAM(entry.data()));
    take(std::wstring_view(entry.data(), copied > 0 ? size_t(copied) : 0));
  }
}

}  // namespace orvelle
