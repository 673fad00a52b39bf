/*
 * Does the plain work that the playlist's operations are timed against: reading and splitting a
 * file, sorting by keys, filling a list box and copying entries between a list and a file. The
 * bulk fills hold drawing back, add their entries and finish through DrawnOnce, while the
 * entry-by-entry reader and writer leave drawing as it is. UnsortedListOver expects entries
 * already in order, such as SortByKeys' indexes give, since its list does no sorting.
 */
#include "baselines.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>

#include "platform/file_io.h"
#include "platform/text_conversion.h"
#include "playlist/lines.h"
#include "win32/unique_handle.h"

namespace bench {
namespace {

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};
using UniqueStdFile = std::unique_ptr<FILE, FileCloser>;

// Turning drawing on again does not paint what changed meanwhile, so the whole list is marked for
// one repaint at the next WM_PAINT.
void DrawnOnce(const CListBox& list) {
  list.SetRedraw(true);
  ::InvalidateRect(list.m_hWnd, nullptr, TRUE);
}

}  // namespace

size_t ReadAndSplit(const std::wstring& path) {
  std::string bytes;
  if (!orvelle::ReadWholeFile(path, bytes)) return 0;
  return orvelle::SplitLines(orvelle::AnsiToWide(bytes)).size();
}

std::vector<size_t> SortByKeys(const Entries& entries, LCID locale) {
  const DWORD flags = LCMAP_SORTKEY | NORM_IGNORECASE;
  std::vector<std::string> keys(entries.size());
  std::vector<char> key;
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::wstring& wide = entries[i];
    // One call into a buffer that is big enough for the benchmark's entries; two when not.
    key.resize(std::max(key.size(), wide.size() * 8 + 16));
    // With LCMAP_SORTKEY the sizes count bytes, though the parameter is a wide string pointer. A
    // 60-character entry gets at least 60 * 8 + 16 = 496 bytes.
    int size = ::LCMapStringW(locale, flags, wide.c_str(), -1, reinterpret_cast<LPWSTR>(key.data()),
                              int(key.size()));
    if (size == 0) {
      key.resize(size_t(std::max(::LCMapStringW(locale, flags, wide.c_str(), -1, nullptr, 0), 0)));
      size = ::LCMapStringW(locale, flags, wide.c_str(), -1, reinterpret_cast<LPWSTR>(key.data()),
                            int(key.size()));
    }
    // A size of 0 leaves the entry an empty key, which sorts ahead of the others.
    keys[i].assign(key.data(), size_t(std::max(size, 0)));
  }
  std::vector<size_t> order(entries.size());
  std::iota(order.begin(), order.end(), size_t(0));
  // std::string compares its chars as unsigned bytes, which is how sort keys must be compared;
  // entries with equal keys may come in either order.
  std::sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
  return order;
}

UnsortedListOver::UnsortedListOver(const CListBox& like) {
  const HWND parent = ::GetParent(like.m_hWnd);
  // The rectangle comes in screen coordinates, but a child window is placed in its parent's, so
  // both corners are mapped.
  RECT place;
  ::GetWindowRect(like.m_hWnd, &place);
  ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
  // A list box drops WS_VSCROLL and WS_HSCROLL from its style while its bars are hidden.
  const DWORD style = (DWORD(::GetWindowLongW(like.m_hWnd, GWL_STYLE)) | WS_VSCROLL | WS_HSCROLL) &
                      ~DWORD(LBS_SORT);
  list_.m_hWnd = ::CreateWindowExW(DWORD(::GetWindowLongW(like.m_hWnd, GWL_EXSTYLE)), L"LISTBOX",
                                   L"", style, place.left, place.top, place.right - place.left,
                                   place.bottom - place.top, parent, nullptr, nullptr, nullptr);
  // Only the handle is passed on, so the font must live as long as this list uses it.
  list_.SendMessage(WM_SETFONT, like.SendMessage(WM_GETFONT), FALSE);
  ::SetWindowPos(list_.m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

UnsortedListOver::~UnsortedListOver() {
  if (list_.m_hWnd) ::DestroyWindow(list_.m_hWnd);
}

void UnsortedListOver::Append(const Entries& sorted) const {
  list_.SetRedraw(false);
  for (const std::wstring& entry : sorted) list_.AddString(entry.c_str());
  DrawnOnce(list_);
}

void UnsortedListOver::AppendWithRoom(const Entries& sorted) const {
  size_t bytes = 0;
  // LB_INITSTORAGE wants bytes, and terminators are counted in: a 10-character entry adds 22.
  for (const std::wstring& entry : sorted) bytes += (entry.size() + 1) * sizeof(wchar_t);
  list_.InitStorage(int(sorted.size()), bytes);
  Append(sorted);
}

void AddEachHoldingRedraw(const CListBox& list, const Entries& entries) {
  list.SetRedraw(false);
  for (const std::wstring& entry : entries) list.AddString(entry.c_str());
  DrawnOnce(list);
}

void ReadEntryByEntry(const CListBox& list, const std::wstring& path) {
  UniqueStdFile file(::_wfopen(path.c_str(), L"r"));
  if (!file) return;
  std::vector<char> line(256);
  while (!std::feof(file.get())) {
    // fgets takes at most 255 characters, so a line of 300 arrives as two entries, of 255 and 45.
    if (!std::fgets(line.data(), int(line.size()), file.get())) break;
    if (std::strcmp(line.data(), "\n") == 0) break;
    line[std::strcspn(line.data(), "\n")] = '\0';
    ::SendMessageA(list.m_hWnd, LB_ADDSTRING, 0, LPARAM(line.data()));
  }
}

void WriteEntryByEntry(const CListBox& list, const std::wstring& path) {
  UniqueStdFile file(::_wfopen(path.c_str(), L"w"));
  if (!file) return;
  std::vector<char> text;
  for (int i = 0; i < list.GetCount(); ++i) {
    list.SetCurSel(i);
    const int selected = list.GetCurSel();
    // Sized from the entry rather than fixed: the 256 bytes hold the benchmark's entries anyway.
    const LRESULT length = ::SendMessageA(list.m_hWnd, LB_GETTEXTLEN, WPARAM(selected), 0);
    // Two bytes over the length: one for the newline that strcat adds, one for the terminator.
    text.assign(size_t(std::max<LRESULT>(length, 0)) + 2, '\0');
    ::SendMessageA(list.m_hWnd, LB_GETTEXT, WPARAM(selected), LPARAM(text.data()));
    std::strcat(text.data(), "\n");
    std::fseek(file.get(), 0, SEEK_END);
    std::fputs(text.data(), file.get());
  }
  std::fseek(file.get(), 0, SEEK_END);
  std::fputs("\n", file.get());
}

Entries ReadEveryEntry(const CListBox& list) {
  // GetCount's error value is negative and would turn into a huge size; it reads as an empty list
  // instead.
  Entries entries(size_t(std::max(list.GetCount(), 0)));
  for (size_t i = 0; i < entries.size(); ++i) entries[i] = list.GetText(int(i));
  return entries;
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
  afx::UniqueFile file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  if (file) ::WriteFile(file.Get(), bytes.data(), DWORD(bytes.size()), &written, nullptr);
}

}  // namespace bench
