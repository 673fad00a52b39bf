// The playlist's order on plain strings: sort-key prefixes, then the control's own comparison.
#include "playlist_order.h"

#include <cstring>
#include <cwchar>
#include <numeric>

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
  LetterKeys(LCID locale, const std::vector<std::wstring>& entries) {
    shared_.reserve(entries.size());
    starts_.reserve(entries.size() + 1);
    // Seldom more than two bytes a letter: room reserved once, never doubled on the way; what
    // is not used is never touched, so it takes no memory.
    size_t letters = 0;
    for (const std::wstring& entry : entries) letters += entry.size();
    rests_.reserve(2 * letters);
    std::vector<BYTE> key(1024);
    for (const std::wstring& entry : entries) {
      // With no key at all the entry's part is empty and CompareString decides.
      const int size = SortKey(locale, entry, key);  // first: it may move the key's bytes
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

}  // namespace

int CompareTexts(LCID locale, const wchar_t* a, const wchar_t* b) {
  const int order = ::CompareStringW(locale, NORM_IGNORECASE, a, -1, b, -1);
  if (order != CSTR_EQUAL) return order == CSTR_GREATER_THAN ? 1 : -1;
  return std::wcscmp(a, b);
}

std::vector<size_t> ListOrder(LCID locale, const std::vector<std::wstring>& entries) {
  std::vector<size_t> order(entries.size());
  std::iota(order.begin(), order.end(), size_t(0));
  const LetterKeys keys(locale, entries);
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const int byLetters = keys.Compare(a, b);
    if (byLetters != 0) return byLetters < 0;
    if (entries[a] == entries[b]) return false;
    return CompareTexts(locale, entries[a].c_str(), entries[b].c_str()) < 0;
  });
  return order;
}

}  // namespace orvelle
