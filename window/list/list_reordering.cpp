#include "list_reordering.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <numeric>
#include <random>
#include <string>
#include <string_view>

#include "framework/wait_cursor.h"
#include "playlist/entry_blocks.h"
#include "listed_texts.h"
#include "playlist_order.h"

namespace orvelle {

bool MoveEntry(const CListBox& list, int from, int to) {
  const int count = list.GetCount();
  if (from < 0 || from >= count || to < 0 || to >= count) return false;
  if (from == to) return true;
  const bool wasSelected = list.GetCurSel() == from;
  const std::wstring text = list.GetText(from);
  // The copy goes in before the entry leaves: the list never lacks it, and taking out an
  // entry as wide as the widest stays cheap while its copy is there.
  const int copyAt = to > from ? to + 1 : to;
  // Drawn once, when the entry is at its place.
  list.SetRedraw(false);
  const bool inserted = list.InsertString(copyAt, text.c_str()) >= 0;
  if (inserted) {
    list.DeleteString(to > from ? from : from + 1);
    if (wasSelected) list.SetCurSel(to);
  }
  list.SetRedraw(true);
  ::InvalidateRect(list.m_hWnd, nullptr, TRUE);
  return inserted;
}

namespace {

// Puts every entry at its place in the order `orderOf` gives for the entries (the index each
// place's entry had).
template <class OrderOf>
void ReorderAll(const CListBox& list, OrderOf orderOf) {
  const int count = list.GetCount();
  if (count <= 1) return;
  CWaitCursor wait;
  EntryBlocks entries;
  ReadEachEntry(list, [&](std::wstring_view entry) { entries.Add(entry); });
  std::wstring text;
  const std::vector<size_t> order = orderOf(entries);
  const int selected = list.GetCurSel();
  int selectedAfter = LB_ERR;
  if (selected != LB_ERR)
    selectedAfter = int(std::find(order.begin(), order.end(), size_t(selected)) - order.begin());

  list.SetRedraw(false);
  list.ResetContent();
  const bool room = list.InitStorage(count, 2 * (entries.Units() + size_t(count))) != LB_ERRSPACE;
  // Without room, the entries go back as they were: the room they took has just been freed.
  for (int i = 0; i < count; ++i) {
    entries.Read(room ? order[size_t(i)] : size_t(i), text);
    list.InsertString(-1, text.c_str());
  }
  list.SetCurSel(room ? selectedAfter : selected);
  if (list.GetCurSel() == LB_ERR) list.SetTopIndex(0);
  list.SetRedraw(true);
  ::InvalidateRect(list.m_hWnd, nullptr, TRUE);
  if (!room) throw std::bad_alloc();
}

// Seeded from the system's randomness and the clock together: either alone may be weak.
std::mt19937_64 SeededEngine() {
  std::random_device device;
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::seed_seq seed{device(), device(), device(), device(), unsigned(ticks), unsigned(ticks >> 32)};
  return std::mt19937_64(seed);
}

}  // namespace

void SortAll(const CListBox& list) {
  const LCID locale = LCID(list.SendMessage(LB_GETLOCALE));
  ReorderAll(list, [&](const EntryBlocks& entries) { return ListOrder(locale, entries); });
}

void ShuffleAll(const CListBox& list) {
  ReorderAll(list, [](const EntryBlocks& entries) {
    std::vector<size_t> order(entries.Count());
    std::iota(order.begin(), order.end(), size_t(0));
    static std::mt19937_64 engine = SeededEngine();
    std::shuffle(order.begin(), order.end(), engine);
    return order;
  });
}

}  // namespace orvelle
