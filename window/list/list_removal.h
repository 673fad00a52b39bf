// Taking entries out of the live list box.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "framework/list_box.h"
#include "listed_texts.h"
#include "playlist/entry_blocks.h"
#include "playlist/outcome.h"

namespace orvelle {

// The entries at the indexes (ascending, each at most once) going out of the live list a piece
// at a time: between two pieces the window answers, and the list, its drawing held, still shows
// what it held before. At the end the selected entry stays selected when it stays, none is
// selected when it goes; the first entry shown stays first, or the one after it when it goes;
// the list is drawn once. Many entries out of a long list are not deleted one by one (each
// deletion moves every entry after it): the entries that stay are read, the list is emptied,
// and they go back in order, the widest of them measured on the way (none is measured again
// at the end). What is read goes before the list changes, so running out of memory then
// leaves it as it was.
class ListRemoval {
 public:
  ListRemoval(const CListBox& list, std::vector<size_t> indexes);
  // Drawing comes back, whether every entry went or not.
  ~ListRemoval();
  ListRemoval(const ListRemoval&) = delete;
  ListRemoval& operator=(const ListRemoval&) = delete;

  // Takes entries out for about `budget`; false once it has ended.
  bool Continue(std::chrono::milliseconds budget);
  void RunToEnd();
  // How many of the entries have gone so far.
  size_t TakenOut() const { return takenOut_; }
  // Once it has ended: whether every entry went.
  const Outcome& Result() const { return result_; }
  // Once every entry went: their texts, in the order of the indexes, given away.
  EntryBlocks TakeTexts() { return std::move(taken_); }

 private:
  // One step; false once every entry is out.
  bool Step();
  // The text of an entry that goes, kept: in one message where the list knows its longest.
  void ReadGoing(int index);
  void StartEmptying();
  template <class GoOn>
  bool Steps(GoOn goOn);
  void Done();

  const CListBox& list_;
  const std::vector<size_t> indexes_;
  enum class Stage { kReadingGoing, kDeleting, kReading, kEmptying, kPuttingBack, kDone } stage_;
  int selectedAfter_ = -1;
  int topAfter_ = 0;
  size_t next_ = 0;        // kDeleting: how many indexes from the last have gone
  int count_ = 0;          // how many the list holds, until it is emptied
  int reading_ = 0;        // kReading: the next entry to read,
  size_t goingAt_ = 0;     // and the next of the indexes from there
  ListedTexts staying_;    // the entries that stay
  EntryBlocks taken_;      // and the texts of those that go,
  std::wstring text_;      // read into room for the longest entry
  bool askedLongest_ = false;
  size_t longest_ = 0;
  int putBack_ = 0;
  size_t takenOut_ = 0;
  Outcome result_;
};

// One step of emptying the list from its end: the last entry out, or every entry at once once
// few are left (one message for each would cost more, one for many holds the window). False
// once the list is empty. `count` is how many entries it holds, kept up to date.
bool EmptyFromTheEnd(const CListBox& list, int& count);

// Puts the entry, which the list held a moment ago, back at its end; false, `result` saying
// so, when the list has no room for it now.
bool PutBack(const CListBox& list, const wchar_t* entry, Outcome& result);

// The same in one go (a ListRemoval run to its end). Throws std::bad_alloc, the list as it was,
// when memory runs out.
void RemoveAllAt(const CListBox& list, const std::vector<size_t>& indexes);

}  // namespace orvelle
