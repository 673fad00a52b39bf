#include "list_removal.h"

#include <algorithm>

#include "listed_texts.h"

namespace orvelle {

void RemoveAllAt(const CListBox& list, const std::vector<size_t>& indexes) {
  if (indexes.empty()) return;
  const int count = list.GetCount();
  const int selected = list.GetCurSel();
  const int top = list.GetTopIndex();
  // Where an entry at `index` stands once those before it have gone; -1 when it goes itself.
  auto after = [&](int index) {
    const auto at = std::lower_bound(indexes.begin(), indexes.end(), size_t(index));
    if (at != indexes.end() && *at == size_t(index)) return -1;
    return index - int(at - indexes.begin());
  };
  const int selectedAfter = selected == LB_ERR ? LB_ERR : after(selected);
  int topAfter = top;
  while (topAfter < count && after(topAfter) < 0) ++topAfter;
  topAfter = topAfter < count ? after(topAfter) : 0;

  list.SetRedraw(false);
  if (indexes.size() * kRebuildShare >= size_t(count)) {
    const ListedTexts listed(list);
    list.ResetContent();
    size_t next = 0;
    for (int i = 0; i < listed.Count(); ++i) {
      if (next < indexes.size() && indexes[next] == size_t(i)) {
        ++next;
        continue;
      }
      list.InsertString(-1, listed.Text(i));
    }
  } else {
    for (auto index = indexes.rbegin(); index != indexes.rend(); ++index)
      list.DeleteString(int(*index));
  }
  list.SetCurSel(selectedAfter);
  list.SetTopIndex(std::max(topAfter, 0));
  list.SetRedraw(true);
  ::InvalidateRect(list.m_hWnd, nullptr, TRUE);
}

}  // namespace orvelle
