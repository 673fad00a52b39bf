/*
 * Reads an entry's text with two messages, one for its length and one for the text.
 */
#include "list_box.h"

std::wstring CListBox::GetText(int index) const {
  std::wstring text;
  GetText(index, text);
  return text;
}

void CListBox::GetText(int index, std::wstring& text) const {
  const int length = GetTextLen(index);
  if (length == LB_ERR) {
    text.clear();
    return;
  }
  // One unit more for the terminating null: a text of 3 needs 4, then shrinks to the 3 copied.
  text.resize(size_t(length) + 1);
  const int copied = int(SendMessage(LB_GETTEXT, WPARAM(index), LPARAM(text.data())));
  text.resize(copied == LB_ERR ? 0 : size_t(copied));
}
