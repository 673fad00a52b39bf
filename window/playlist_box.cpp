#include "playlist_box.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <numeric>

#include "framework/wait_cursor.h"
#include "platform/file_io.h"
#include "platform/m3u_import.h"
#include "playlist/text_playlist.h"

namespace orvelle {
namespace {

// The text the control keeps for an entry: the ANSI text widened with the ANSI code page.
void Widen(const char* entry, std::wstring& wide) {
  // No code page makes more UTF-16 units than bytes.
  wide.resize(std::strlen(entry) + 1);
  const int length = ::MultiByteToWideChar(CP_ACP, 0, entry, -1, wide.data(), int(wide.size()));
  wide.resize(length > 0 ? size_t(length) - 1 : 0);
}

// The list's order (see PlaylistBox), on the texts as the control keeps them.
int CompareTexts(LCID locale, const wchar_t* a, const wchar_t* b) {
  const int order = ::CompareStringW(locale, NORM_IGNORECASE, a, -1, b, -1);
  if (order != CSTR_EQUAL) return order == CSTR_GREATER_THAN ? 1 : -1;
  return std::wcscmp(a, b);
}

// The first index from `from` up to `count` whose entry sorts after a new one, or count:
// where the new entry goes when it follows one that went to `from`. It looks near `from`
// first, in steps that double, then halves the last step.
template <class SortsAfter>
int PlaceAfter(int from, int count, SortsAfter sortsAfter) {
  int low = from;
  int step = 1;
  int probe = from;
  while (probe < count && !sortsAfter(probe)) {
    low = probe + 1;
    probe = low + std::min(step, count - low);
    step *= 2;
  }
  int high = std::min(probe, count);
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (sortsAfter(middle)) high = middle;
    else low = middle + 1;
  }
  return low;
}

int TopIndex(const CListBox& list) { return int(list.SendMessage(LB_GETTOPINDEX)); }
int CaretIndex(const CListBox& list) { return int(list.SendMessage(LB_GETCARETINDEX)); }

// Where new entries go among those the list holds, reading only the entries compared with.
class Places {
 public:
  Places(const CListBox& list, LCID locale) : list_(list.m_hWnd), locale_(locale) {}

  int After(const std::wstring& text, int from, int count) {
    return PlaceAfter(from, count, [&](int index) { return SortsAfter(index, text); });
  }

 private:
  bool SortsAfter(int index, const std::wstring& text) {
    // Read wide: that is the text the control compares, with no conversion on the way.
    const LRESULT length = ::SendMessageW(list_, LB_GETTEXTLEN, WPARAM(index), 0);
    listed_.resize(length > 0 ? size_t(length) + 1 : 1);
    const LRESULT copied = ::SendMessageW(list_, LB_GETTEXT, WPARAM(index), LPARAM(listed_.data()));
    listed_.resize(copied > 0 ? size_t(copied) : 0);
    return CompareTexts(locale_, listed_.c_str(), text.c_str()) > 0;
  }

  HWND list_;
  LCID locale_;
  std::wstring listed_;
};

// Every entry the list holds, read once, as the control keeps it; in blocks, for no block
// of the list's whole size to be copied while it grows.
class ListedTexts {
 public:
  explicit ListedTexts(const CListBox& list) {
    constexpr size_t kBlockSize = size_t(1) << 19;  // characters
    const int count = list.GetCount();
    texts_.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
      const size_t length =
          size_t(std::max<LRESULT>(::SendMessageW(list.m_hWnd, LB_GETTEXTLEN, WPARAM(i), 0), 0));
      if (blocks_.empty() || blocks_.back().size() + length + 1 > blocks_.back().capacity()) {
        blocks_.emplace_back();
        blocks_.back().reserve(std::max(kBlockSize, length + 1));
      }
      std::wstring& block = blocks_.back();
      const size_t start = block.size();
      block.resize(start + length + 1);  // within the block's room: its texts stay where they are
      ::SendMessageW(list.m_hWnd, LB_GETTEXT, WPARAM(i), LPARAM(&block[start]));
      texts_.push_back(block.data() + start);
    }
  }

  int Count() const { return int(texts_.size()); }
  const wchar_t* Text(int index) const { return texts_[size_t(index)]; }

 private:
  std::vector<std::wstring> blocks_;
  std::vector<const wchar_t*> texts_;
};

// The entries in the list's order, in blocks of about a megabyte: each block can go as soon
// as the list has taken its entries, so this copy shrinks while the list's grows.
class SortedBlocks {
 public:
  SortedBlocks(const std::vector<std::string>& entries, const std::vector<size_t>& order) {
    constexpr size_t kBlockSize = size_t(1) << 20;
    for (size_t index : order) {
      const char* text = entries[index].c_str();
      const size_t size = std::strlen(text) + 1;
      if (blocks_.empty() || blocks_.back().size() + size > blocks_.back().capacity()) {
        blocks_.emplace_back();
        blocks_.back().reserve(std::max(kBlockSize, size));
      }
      blocks_.back().append(text, size);
    }
    count_ = order.size();
  }

  size_t Count() const { return count_; }

  // Each text in turn; each block is freed once its texts have been given.
  template <class Take>
  void GiveAway(Take take) {
    for (std::string& block : blocks_) {
      const char* end = block.data() + block.size();
      for (const char* text = block.data(); text < end; text += std::strlen(text) + 1) take(text);
      std::string().swap(block);
    }
  }

 private:
  std::vector<std::string> blocks_;
  size_t count_ = 0;
};

// The leading part of each entry's sort key, up to its first section mark: the weights of
// its letters, which decide most comparisons. As far as two such parts differ they order as
// the whole keys do, and those order as CompareString does, since a mark sorts below every
// weight. Only entries whose parts are equal need CompareString itself. The rest of a key
// (accents, special characters such as "-" and "'") would about double its size.
//
// A part is kept as how many of its bytes it shares with the first entry's part, and the
// rest: the folders that most paths share are then neither stored nor compared again.
class LetterKeys {
 public:
  LetterKeys(LCID locale, const std::vector<std::string>& entries) {
    shared_.reserve(entries.size());
    starts_.reserve(entries.size() + 1);
    // Seldom more than two bytes a letter: room reserved once, never doubled on the way; what
    // is not used is never touched, so it takes no memory.
    size_t letters = 0;
    for (const std::string& entry : entries) letters += entry.size();
    rests_.reserve(2 * letters);
    std::wstring wide;
    std::vector<BYTE> key(1024);
    for (const std::string& entry : entries) {
      Widen(entry.c_str(), wide);
      // With no key at all the entry's part is empty and CompareString decides.
      const int size = SortKey(locale, wide, key);  // first: it may move the key's bytes
      const BYTE* begin = key.data();
      const BYTE* end = std::find_if(begin, begin + size, [](BYTE b) { return b <= 1; });
      if (starts_.empty()) first_.assign(begin, end);
      const size_t shared =
          size_t(std::mismatch(begin, end, first_.begin(), first_.end()).first - begin);
      shared_.push_back(shared);
      starts_.push_back(rests_.size());
      rests_.insert(rests_.end(), begin + shared, end);
    }
    starts_.push_back(rests_.size());
  }

  // Below zero, zero or above as entry a's part sorts before, the same as, or after b's.
  int Compare(size_t a, size_t b) const {
    if (shared_[a] != shared_[b]) {
      // The part that leaves the first one sooner differs there from the other, which goes on
      // with the first part's byte: that byte decides, or the end of the part that ends there.
      const bool aLeavesFirst = shared_[a] < shared_[b];
      const size_t leaving = aLeavesFirst ? a : b;
      const int order =
          RestSize(leaving) == 0 || rests_[starts_[leaving]] < first_[shared_[leaving]] ? -1 : 1;
      return aLeavesFirst ? order : -order;
    }
    const size_t sizeA = RestSize(a);
    const size_t sizeB = RestSize(b);
    const size_t common = std::min(sizeA, sizeB);
    const int order =
        common == 0 ? 0
                    : std::memcmp(rests_.data() + starts_[a], rests_.data() + starts_[b], common);
    if (order != 0) return order;
    return sizeA < sizeB ? -1 : sizeA > sizeB ? 1 : 0;
  }

 private:
  size_t RestSize(size_t index) const { return starts_[index + 1] - starts_[index]; }

  // The text's sort key into key, which grows when it must; its size in bytes, 0 for none.
  static int SortKey(LCID locale, const std::wstring& text, std::vector<BYTE>& key) {
    const DWORD flags = LCMAP_SORTKEY | NORM_IGNORECASE;
    int size = ::LCMapStringW(locale, flags, text.c_str(), -1, reinterpret_cast<LPWSTR>(key.data()),
                              int(key.size()));
    if (size == 0 && ::GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
      const int needed = ::LCMapStringW(locale, flags, text.c_str(), -1, nullptr, 0);
      if (needed <= 0) return 0;
      key.resize(size_t(needed));
      size = ::LCMapStringW(locale, flags, text.c_str(), -1, reinterpret_cast<LPWSTR>(key.data()),
                            needed);
    }
    return size;
  }

  std::vector<BYTE> first_;
  std::vector<size_t> shared_;
  std::vector<BYTE> rests_;  // every rest, one after the other: one block, not one per entry
  std::vector<size_t> starts_;
};

// The entries' indexes in the list's order.
std::vector<size_t> ListOrder(LCID locale, const std::vector<std::string>& entries) {
  std::vector<size_t> order(entries.size());
  std::iota(order.begin(), order.end(), size_t(0));
  const LetterKeys keys(locale, entries);
  std::wstring wideA, wideB;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const int byLetters = keys.Compare(a, b);
    if (byLetters != 0) return byLetters < 0;
    if (entries[a] == entries[b]) return false;
    Widen(entries[a].c_str(), wideA);
    Widen(entries[b].c_str(), wideB);
    return CompareTexts(locale, wideA.c_str(), wideB.c_str()) < 0;
  });
  return order;
}

// The entries in the list's order. The many small strings all go together on the way out,
// which gives their memory back before the list grows.
SortedBlocks InListOrder(LCID locale, std::vector<std::string> entries) {
  return SortedBlocks(entries, ListOrder(locale, entries));
}

// Puts each new entry at its place among those the list holds, which move up to make room.
void InsertAmong(const CListBox& list, LCID locale, SortedBlocks& sorted) {
  Places places(list, locale);
  int count = list.GetCount();
  int place = 0;
  bool room = true;
  std::wstring wide;
  sorted.GiveAway([&](const char* text) {
    if (!room) return;
    // Past the last entry that was there, every new one goes to the end: nothing to read.
    if (place < count) {
      Widen(text, wide);
      place = places.After(wide, place, count);
    }
    // Inserting, unlike adding, leaves the place as given; the selection moves with its entry.
    room = list.InsertString(place, text) >= 0;
    ++place;
    ++count;
  });
}

// The same list as InsertAmong gives, made in one pass: what the list holds is read once,
// and every entry goes back at the end, in order, so none has to move up.
void MergeInOnePass(const CListBox& list, LCID locale, SortedBlocks& sorted) {
  const int selected = list.GetCurSel();
  const int caret = CaretIndex(list);
  const int top = TopIndex(list);
  const ListedTexts listed(list);
  list.ResetContent();
  auto sendWide = [&list](int index, const wchar_t* text) {
    ::SendMessageW(list.m_hWnd, LB_INSERTSTRING, WPARAM(index), LPARAM(text));
  };
  // Inserting moves the selection with its entry but leaves the caret at its index, and the
  // caret cannot be moved on its own while an entry is selected. To end the same way, the
  // selected entry goes in early, at the caret's index, and is selected there; the entries
  // up to its own place then go in just before it.
  enum { kWaiting, kEarly, kIn } selection = selected == LB_ERR ? kIn : kWaiting;
  int selectedNow = LB_ERR;
  auto nextIndex = [&] {
    if (selection == kWaiting && list.GetCount() == caret) {
      sendWide(-1, listed.Text(selected));
      list.SetCurSel(caret);
      selection = kEarly;
    }
    return selection == kEarly ? list.GetCount() - 1 : -1;
  };
  int taken = 0;
  auto putBack = [&](int upTo) {
    for (; taken < upTo; ++taken) {
      if (taken == selected && selection != kIn) {
        if (selection == kWaiting) {  // its place comes before the caret's index, or is it
          selectedNow = list.GetCount();
          sendWide(-1, listed.Text(taken));
        }
        selection = kIn;
        continue;
      }
      sendWide(nextIndex(), listed.Text(taken));
    }
  };
  std::wstring wide;
  sorted.GiveAway([&](const char* text) {
    if (taken < listed.Count()) {
      Widen(text, wide);
      putBack(PlaceAfter(taken, listed.Count(), [&](int index) {
        return CompareTexts(locale, listed.Text(index), wide.c_str()) > 0;
      }));
    }
    list.InsertString(nextIndex(), text);
  });
  putBack(listed.Count());
  if (selectedNow != LB_ERR) list.SetCurSel(selectedNow);
  if (selected == LB_ERR) list.SendMessage(LB_SETCARETINDEX, WPARAM(caret), FALSE);
  list.SendMessage(LB_SETTOPINDEX, WPARAM(top));
}

// The list as a text playlist file, as FormatTextPlaylist makes it, each entry read once
// straight into the file's bytes: no copy of the list on the way.
std::string TextPlaylistOf(const CListBox& list) {
  const int count = list.GetCount();
  // Room for what a few entries across the list suggest; what is not used is never touched.
  size_t sampled = 0;
  const int samples = std::min(count, 64);
  for (int i = 0; i < samples; ++i)
    sampled += size_t(std::max(list.GetTextLen(i * (count / samples)), 0));
  std::string bytes;
  if (samples > 0) bytes.reserve((sampled / size_t(samples) + 3) * size_t(count) * 5 / 4 + 2);
  for (int i = 0; i < count; ++i) {
    const int length = list.GetTextLen(i);
    if (length <= 0) continue;  // an empty entry would end the file early
    const size_t start = bytes.size();
    bytes.resize(start + size_t(length) + 1);
    const LRESULT copied = list.SendMessage(LB_GETTEXT, WPARAM(i), LPARAM(&bytes[start]));
    bytes.resize(start + size_t(copied > 0 ? copied : 0));
    bytes += "\r\n";
  }
  return bytes += "\r\n";
}

}  // namespace

void PlaylistBox::Add(const std::string& entry) const {
  Places places(list_, LCID(list_.SendMessage(LB_GETLOCALE)));
  std::wstring wide;
  Widen(entry.c_str(), wide);
  list_.InsertString(places.After(wide, 0, list_.GetCount()), entry.c_str());
}

void PlaylistBox::AddAll(std::vector<std::string> entries) const {
  if (entries.empty()) return;
  const LCID locale = LCID(list_.SendMessage(LB_GETLOCALE));
  SortedBlocks sorted = InListOrder(locale, std::move(entries));
  list_.SetRedraw(false);
  // Each insertion moves every entry after it: from about one new entry in sixteen, reading
  // and putting back the whole list once costs less, and grows only with its length.
  const size_t count = size_t(list_.GetCount());
  if (count > 0 && sorted.Count() * 16 >= count) MergeInOnePass(list_, locale, sorted);
  else InsertAmong(list_, locale, sorted);
  list_.SetRedraw(true);
  ::InvalidateRect(list_.m_hWnd, nullptr, TRUE);
}

std::string PlaylistBox::FileBytes() const { return TextPlaylistOf(list_); }

std::vector<std::string> PlaylistBox::Entries() const {
  const int count = list_.GetCount();
  std::vector<std::string> entries;
  entries.reserve(size_t(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) entries.push_back(list_.GetText(i));
  return entries;
}

void PlaylistBox::RemoveSelected() const {
  const int selected = list_.GetCurSel();
  if (selected != LB_ERR) list_.DeleteString(selected);
}

void PlaylistBox::Clear() const {
  CWaitCursor wait;
  list_.ResetContent();
}

void PlaylistBox::SelectLast() const {
  const int count = list_.GetCount();
  if (count > 0) list_.SetCurSel(count - 1);
}

Outcome OpenTextPlaylist(const PlaylistBox& playlist, const std::string& path) {
  CWaitCursor wait;
  std::vector<std::string> entries;
  {
    std::string bytes;
    Outcome outcome = ReadWholeFile(path, bytes);
    if (!outcome) return outcome;
    entries = ParseTextPlaylist(bytes);
  }  // the file's bytes go before the list grows
  playlist.AddAll(std::move(entries));
  return Outcome::Success();
}

Outcome SaveTextPlaylist(const PlaylistBox& playlist, const std::string& path) {
  CWaitCursor wait;
  Outcome outcome = ReplaceFileContents(path, playlist.FileBytes());
  if (outcome) playlist.SelectLast();
  return outcome;
}

Outcome ImportM3u(const PlaylistBox& playlist, const std::string& path) {
  CWaitCursor wait;
  std::vector<std::string> entries;
  Outcome outcome = ImportM3uFile(path, entries);
  if (outcome) playlist.AddAll(std::move(entries));
  return outcome;
}

}  // namespace orvelle
