#include "playlist_box.h"

#include <algorithm>
#include <new>

#include "framework/wait_cursor.h"
#include "list_insertion.h"
#include "list_removal.h"
#include "list_reordering.h"
#include "listed_texts.h"
#include "playlist_list_box.h"
#include "platform/text_conversion.h"
#include "playlist/text_playlist.h"

namespace orvelle {

int PlaylistBox::Add(const std::wstring& entry) const {
  return keepsSorted_ ? InsertInOrder(list_, entry) : Insert(-1, entry);
}

int PlaylistBox::Insert(int index, const std::wstring& entry) const {
  const int count = list_.GetCount();
  return list_.InsertString(index < 0 || index > count ? count : index, entry.c_str());
}

std::vector<size_t> PlaylistBox::AddAll(std::vector<std::wstring> entries) const {
  return InsertAll(list_, Ordering(), std::move(entries));
}

std::string PlaylistBox::FileBytes() const {
  const int count = list_.GetCount();
  TextPlaylistWriter file;
  // Room for what a few entries across the list suggest, and a quarter more; what is not used
  // is never touched. Each entry is read straight into the file's lines, with room for the
  // NUL after it.
  size_t sampled = 0;
  const int samples = std::min(count, 64);
  for (int i = 0; i < samples; ++i)
    sampled += size_t(std::max(list_.GetTextLen(i * (count / samples)), 0));
  if (samples > 0) {
    const size_t guess = (sampled / size_t(samples) + 1) * size_t(count);
    file.Reserve(TextPlaylistWriter::SizeOf(size_t(count), guess) * 5 / 4);
  }
  // Where the list knows how long its longest entry may be, every entry is read in one message
  // into room for that: asking each one's length first would double the messages.
  const size_t longest = size_t(list_.SendMessage(kLongestEntryMessage));
  for (int i = 0; i < count; ++i) {
    const size_t length = longest > 0 ? longest : size_t(std::max(list_.GetTextLen(i), 0));
    file.AddInPlace(length + 1, [&](wchar_t* at) {
      const LRESULT copied = list_.SendMessage(LB_GETTEXT, WPARAM(i), LPARAM(at));
      return size_t(copied > 0 ? copied : 0);
    });
  }
  // Converted once, whole: the ANSI file the program always wrote while every character is in
  // the code page, UTF-8 otherwise.
  return file.Finish(WideToAnsiExactly);
}

std::vector<std::wstring> PlaylistBox::Entries() const {
  const int count = list_.GetCount();
  std::vector<std::wstring> entries;
  entries.reserve(size_t(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) entries.push_back(list_.GetText(i));
  return entries;
}

JoinedEntries PlaylistBox::EntriesJoined() const {
  JoinedEntries joined;
  joined.starts.reserve(size_t(std::max(list_.GetCount(), 0)) + 1);
  // As FileBytes reads them: one message an entry where the list knows its longest entry.
  ReadEachEntry(list_, [&](std::wstring_view entry) { joined.Add(entry); });
  return joined;
}

bool PlaylistBox::ReadMoreJoined(JoinedEntries& joined, int most) const {
  const int count = list_.GetCount();
  const int from = int(joined.Count());
  if (from == 0) joined.starts.reserve(size_t(std::max(count, 0)) + 1);
  ReadEntries(list_, from, from + std::min(most, count - from),
              [&](std::wstring_view entry) { joined.Add(entry); });
  return int(joined.Count()) < count;
}

size_t PlaylistBox::Changes() const { return size_t(list_.SendMessage(kChangesMessage)); }

size_t PlaylistBox::Bytes() const { return size_t(list_.SendMessage(kUnitsMessage)) * sizeof(wchar_t); }

void PlaylistBox::RemoveSelected() const {
  const int selected = list_.GetCurSel();
  if (selected != LB_ERR) Remove(selected);
}

void PlaylistBox::RemoveAll(const std::vector<size_t>& indexes) const {
  CWaitCursor wait;
  RemoveAllAt(list_, indexes);
}

void PlaylistBox::Clear() const {
  CWaitCursor wait;
  list_.ResetContent();
}

bool PlaylistBox::Move(int from, int to) const { return MoveEntry(list_, from, to); }

void PlaylistBox::Replace(int index, const std::wstring& entry) const {
  const bool selected = list_.GetCurSel() == index;
  if (list_.InsertString(index, entry.c_str()) < 0) throw std::bad_alloc();
  list_.DeleteString(index + 1);
  if (selected) list_.SetCurSel(index);
}

void PlaylistBox::SelectLast() const {
  const int count = list_.GetCount();
  if (count > 0) list_.SetCurSel(count - 1);
}

}  // namespace orvelle
