// What the playlist's operations are measured against: the least work each one needs, done
// plainly, and the reader and writer that go entry by entry through the list box.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "bench_data.h"
#include "framework/list_box.h"

namespace bench {

// B-io: the file's bytes, its text in UTF-16, split into lines; the number of lines.
size_t ReadAndSplit(const std::wstring& path);

// B-key: every entry's whole sort key as the list box compares (the list's locale, case
// ignored), and the entries' indexes sorted by them.
std::vector<size_t> SortByKeys(const Entries& entries, LCID locale);

// A list box without LBS_SORT over the given one, with its other styles, for as long as
// the object lives.
class UnsortedListOver {
 public:
  explicit UnsortedListOver(const CListBox& like);
  ~UnsortedListOver();
  UnsortedListOver(const UnsortedListOver&) = delete;
  UnsortedListOver& operator=(const UnsortedListOver&) = delete;

  // B-lb: the sorted entries appended, drawing held back until one repaint at the end.
  void Append(const Entries& sorted) const;
  // The same with room for them made first (LB_INITSTORAGE).
  void AppendWithRoom(const Entries& sorted) const;
  int Count() const { return list_.GetCount(); }

 private:
  CListBox list_;  // its window is owned here, unlike the wrapper's usual way
};

// B-naive: one LB_ADDSTRING an entry into the sorted list, drawing held back.
void AddEachHoldingRedraw(const CListBox& list, const Entries& entries);

// B-literal: the text playlist reader and writer entry by entry, the list drawing as it goes,
// as an ANSI program: each line read through a 256-byte buffer and added with LB_ADDSTRING up
// to the first empty line; each entry selected, fetched and appended to the file, then the
// empty line.
void ReadEntryByEntry(const CListBox& list, const std::wstring& path);
void WriteEntryByEntry(const CListBox& list, const std::wstring& path);

// Reading every entry once: LB_GETTEXTLEN and LB_GETTEXT for each.
Entries ReadEveryEntry(const CListBox& list);

// B-write: the bytes written to a new file in one go.
void WriteFileBytes(const std::wstring& path, const std::string& bytes);

}  // namespace bench
