// The playlist's order on plain strings: sort-key prefixes, then the control's own comparison.
#include "playlist_order.h"

#include <cstring>
#include <cwchar>
#include <numeric>

#include "playlist/parts_on_threads.h"

namespace orvelle {
namespace {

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
  // Of `count` entries of `letters` units in all; textOf(index, room) gives each text, in room
  // when it must, and may be called from several threads at once. A long list's keys are
  // made by a few threads, each for a run of entries: the system makes one key at a time.
  template <class TextOf>
  LetterKeys(LCID locale, size_t count, size_t letters, TextOf textOf)
      : shared_(count), begins_(count), sizes_(count) {
    if (count == 0) return;
    std::vector<BYTE> key(1024);
    std::wstring room;
    const int size = SortKey(locale, textOf(0, room), key);
    const BYTE* begin = key.data();
    first_.assign(begin, LetterEnd(begin, size));
    const size_t runs = count < kEntriesARun ? 1 : std::min<size_t>(kMostRuns, count / kEntriesARun);
    rests_.resize(runs);
    PartsRunning running;
    RunInParts(runs, [&](size_t run, bool) {
      const auto [first, last] = PartBounds(count, runs, run);
      MakeRun(locale, first, last, letters / runs, textOf, rests_[run]);
    }, [] {}, running);
  }

  // Below zero, zero or above as entry a's part sorts before, the same as, or after b's.
  int Compare(size_t a, size_t b) const {
    if (shared_[a] != shared_[b]) {
      // The part that leaves the first one sooner differs there from the other, which goes on
      // with the first part's byte: that byte decides, or the end of the part that ends there.
      const bool aLeavesFirst = shared_[a] < shared_[b];
      const size_t leaving = aLeavesFirst ? a : b;
      const int order =
          RestSize(leaving) == 0 || *Rest(leaving) < first_[shared_[leaving]] ? -1 : 1;
      return aLeavesFirst ? order : -order;
    }
    const size_t sizeA = RestSize(a);
    const size_t sizeB = RestSize(b);
    const size_t common = std::min(sizeA, sizeB);
    const int order = common == 0 ? 0 : std::memcmp(Rest(a), Rest(b), common);
    if (order != 0) return order;
    return sizeA < sizeB ? -1 : sizeA > sizeB ? 1 : 0;
  }

 private:
  static constexpr size_t kEntriesARun = 16384;
  static constexpr size_t kMostRuns = 4;

  size_t RestSize(size_t index) const { return sizes_[index]; }
  const BYTE* Rest(size_t index) const { return rests_[begins_[index].run].data() + begins_[index].at; }

  static const BYTE* LetterEnd(const BYTE* begin, int size) {
    return std::find_if(begin, begin + size, [](BYTE b) { return b <= 1; });
  }

  // The parts of entries `begin` to `end`, their rests one after the other in `rests`.
  template <class TextOf>
  void MakeRun(LCID locale, size_t begin, size_t end, size_t letters, TextOf textOf,
               std::vector<BYTE>& rests) {
    // Seldom more than two bytes a letter: room reserved once, seldom doubled on the way; what
    // is not used is never touched, so it takes no memory.
    rests.reserve(2 * letters + 1024);
    std::vector<BYTE> key(1024);
    std::wstring room;
    const size_t run = &rests - rests_.data();
    for (size_t index = begin; index < end; ++index) {
      // With no key at all the entry's part is empty and CompareString decides.
      const int size = SortKey(locale, textOf(index, room), key);
      const BYTE* letters = key.data();
      const BYTE* lettersEnd = LetterEnd(letters, size);
      const size_t shared = size_t(
          std::mismatch(letters, lettersEnd, first_.begin(), first_.end()).first - letters);
      shared_[index] = shared;
      begins_[index] = {run, rests.size()};
      sizes_[index] = size_t(lettersEnd - letters) - shared;
      rests.insert(rests.end(), letters + shared, lettersEnd);
    }
  }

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

  struct Place {
    size_t run, at;
  };

  std::vector<BYTE> first_;
  std::vector<size_t> shared_;
  std::vector<Place> begins_;
  std::vector<size_t> sizes_;
  // Every rest of a run of entries one after the other: a block a run, not one an entry.
  std::vector<std::vector<BYTE>> rests_;
};


}  // namespace

namespace {

// Below zero, zero or above as the locale's comparison, letter case aside, puts a before, level
// with or after b. Should the locale's comparison fail, the code points' order of the upper
// case serves: whatever answer comes, a sorts before b exactly when b sorts after a.
int Level(LCID locale, const wchar_t* a, const wchar_t* b) {
  int order = ::CompareStringW(locale, NORM_IGNORECASE, a, -1, b, -1);
  if (order == 0) order = ::CompareStringOrdinal(a, -1, b, -1, TRUE);
  return order == CSTR_EQUAL ? 0 : order == CSTR_GREATER_THAN ? 1 : -1;
}

}  // namespace

int CompareTexts(LCID locale, const wchar_t* a, const wchar_t* b) {
  const int order = Level(locale, a, b);
  return order != 0 ? order : std::wcscmp(a, b);
}

namespace {

// The indexes of `count` entries in the list's order; textOf as LetterKeys takes it.
template <class TextOf>
std::vector<size_t> OrderOf(LCID locale, size_t count, size_t letters, TextOf textOf) {
  std::vector<size_t> order(count);
  std::iota(order.begin(), order.end(), size_t(0));
  const LetterKeys keys(locale, count, letters, textOf);
  std::wstring roomA, roomB;
  // Below zero, zero or above as the list's comparison puts entry a before, level with or
  // after entry b, before the tie-break of code units.
  auto compare = [&](size_t a, size_t b) {
    const int byLetters = keys.Compare(a, b);
    if (byLetters != 0) return byLetters;
    const std::wstring& textA = textOf(a, roomA);
    const std::wstring& textB = textOf(b, roomB);
    if (textA == textB) return 0;
    return Level(locale, textA.c_str(), textB.c_str());
  };
  auto sortsBefore = [&](size_t a, size_t b) {
    const int byLetters = keys.Compare(a, b);
    if (byLetters != 0) return byLetters < 0;
    const std::wstring& textA = textOf(a, roomA);
    const std::wstring& textB = textOf(b, roomB);
    if (textA == textB) return false;
    return CompareTexts(locale, textA.c_str(), textB.c_str()) < 0;
  };
  // A list the program saved, or one in reverse, is in order already but for the tie-break
  // of entries the comparison calls level: one look at each pair says so, where sorting would
  // compare each entry many times, and only each run of level entries is sorted. Any other
  // order meets its first pair out of order within a few entries.
  auto inOrderBy = [&](int direction) {
    for (size_t i = 1; i < count; ++i)
      if (compare(order[i - 1], order[i]) * direction > 0) return false;
    return true;
  };
  const bool ascending = inOrderBy(1);
  if (ascending || inOrderBy(-1)) {
    if (!ascending) std::reverse(order.begin(), order.end());
    for (size_t begin = 0; begin < count;) {
      size_t end = begin + 1;
      while (end < count && compare(order[end - 1], order[end]) == 0) ++end;
      if (end - begin > 1) std::sort(order.begin() + begin, order.begin() + end, sortsBefore);
      begin = end;
    }
    return order;
  }
  std::sort(order.begin(), order.end(), sortsBefore);
  return order;
}

}  // namespace

std::vector<size_t> ListOrder(LCID locale, const std::vector<std::wstring>& entries) {
  size_t letters = 0;
  for (const std::wstring& entry : entries) letters += entry.size();
  return OrderOf(locale, entries.size(), letters,
                 [&](size_t index, std::wstring&) -> const std::wstring& { return entries[index]; });
}

std::vector<size_t> ListOrder(LCID locale, const EntryBlocks& entries) {
  return OrderOf(locale, entries.Count(), entries.Units(),
                 [&](size_t index, std::wstring& room) -> const std::wstring& {
                   entries.Read(index, room);
                   return room;
                 });
}

}  // namespace orvelle
