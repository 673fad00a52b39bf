#include "listed_texts.h"

#include <algorithm>

#include "playlist/entry_blocks.h"

namespace orvelle {

ListedTexts::ListedTexts(const CListBox& list) {
  const int count = list.GetCount();
  texts_.reserve(size_t(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    const size_t length = size_t(std::max(list.GetTextLen(i), 0));
    wchar_t* text = RoomInBlocks(blocks_, length + 1);
    list.SendMessage(LB_GETTEXT, WPARAM(i), LPARAM(text));
    texts_.push_back(text);
  }
}

size_t ListedTexts::Utf16Bytes() const { return BytesIn(blocks_); }

}  // namespace orvelle
