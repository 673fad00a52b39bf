#include "listed_texts.h"

#include <algorithm>

#include "playlist/entry_blocks.h"

namespace orvelle {

bool ListedTexts::ReadMore(const CListBox& list, int most) {
  const int count = list.GetCount();
  if (texts_.empty()) texts_.reserve(size_t(std::max(count, 0)));
  const int end = Count() + std::min(most, count - Count());
  for (int i = Count(); i < end; ++i) Add(list, i);
  return Count() < count;
}

void ListedTexts::Add(const CListBox& list, int index) {
  const size_t length = size_t(std::max(list.GetTextLen(index), 0));
  wchar_t* text = RoomInBlocks(blocks_, length + 1);
  list.SendMessage(LB_GETTEXT, WPARAM(index), LPARAM(text));
  texts_.push_back(text);
}

size_t ListedTexts::Utf16Bytes() const { return BytesIn(blocks_); }

}  // namespace orvelle
