#include "list_box.h"

std::wstring CListBox::GetText(int index) const {
  int length = GetTextLen(index);
  if (length == LB_ERR) return {};
  std::wstring text(size_t(length) + 1, L'\0');
  int copied = int(SendMessage(LB_GETTEXT, WPARAM(index), LPARAM(text.data())));
  text.resize(copied == LB_ERR ? 0 : size_t(copied));
  return text;
}
