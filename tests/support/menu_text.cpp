#include "tests/support/menu_text.h"

#include "tests/support/text_conversion.h"

namespace orvelle::test {

std::string MenuItemText(HMENU menu, UINT position) {
  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_STRING;
  if (!::GetMenuItemInfoW(menu, position, TRUE, &info)) return {};
  // Asked for its length first: the text is the program's, of any length.
  std::wstring text(size_t(info.cch) + 1, L'\0');
  info.dwTypeData = text.data();
  info.cch = UINT(text.size());
  if (!::GetMenuItemInfoW(menu, position, TRUE, &info)) return {};
  text.resize(info.cch);
  return Utf8(text);
}

}  // namespace orvelle::test
