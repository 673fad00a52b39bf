// The benchmark's workloads, one family a file, and what they share: the window they drive,
// the files, the harness that times them and keeps their rows, and the figures later
// workloads compare with. Every workload gives the window's commands as a user gives them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench_data.h"
#include "bench_window.h"
#include "harness.h"

namespace bench {

class Bench {
 public:
  Bench(BenchWindow& window, const DataFiles& files, Harness& harness)
      : window(window), list(window.List()), files(files), harness(harness) {}

  // Clear (answered Yes), then checks that it asked exactly that and emptied the list.
  void Clear();
  // The list emptied, then the text playlist opened into it.
  void Fill(const std::wstring& path);
  // No entry selected, the list at its top.
  void Unselect();
  void CheckCount(int expected, const std::string& what);
  // That a command said exactly these texts in its message boxes (none when empty).
  void CheckSaid(const std::vector<std::wstring>& said, const std::vector<std::wstring>& expected,
                 const std::string& what);
  // Opening a text playlist of n entries into the emptied list with its command, which says
  // nothing; `then` looks at the list it left.
  Trial Opening(const std::wstring& path, size_t n, const std::string& what,
                std::function<void()> then = [] {});

  BenchWindow& window;
  const CListBox& list;
  const DataFiles& files;
  Harness& harness;
  // Medians later rows compare with, one a size in order.
  std::vector<double> openRandom, imports, saves, clears, moves;
};

// While `command` runs, another thread asks the window again and again (WM_NULL): the longest
// wait for an answer, in milliseconds. A question still waiting when `endedAt` (in Seconds,
// 0 while not yet) or the command has ended counts up to that end.
double LongestAnswer(Bench& bench, const std::function<void()>& command,
                     const std::function<double()>& endedAt = [] { return 0.0; });

// The File menu and the list buttons (open_save_workloads.cpp).
void Open(Bench& bench, size_t n, const std::string& order);
void Import(Bench& bench, size_t n);
void Save(Bench& bench, size_t n);
void AddOne(Bench& bench, size_t n);
void ClearList(Bench& bench, size_t n);
void ExportRelative(Bench& bench, size_t n);
// The entry-by-entry reader and writer on the smallest list, against opening and saving it.
void Literal(Bench& bench, size_t n);

// Adding music: drops and Browse (adding_workloads.cpp).
void DropTree(Bench& bench, const AddingData& adding);
void PickMany(Bench& bench, const AddingData& adding);
// The longest the window takes to answer while it walks a dropped tree of albums * tracks.
void AnswerDuringWalk(Bench& bench, int albums, int tracks);

// The List menu (list_menu_workloads.cpp).
void RemoveMissing(Bench& bench, const AddingData& adding, size_t n);
void RemoveDuplicates(Bench& bench, size_t n);

// The list in its own order (order_workloads.cpp): open, move one entry, Sort, Shuffle at n,
// against opening the same file into the list kept sorted (`sortedOpen`); then how moving
// grows from the smallest size to the largest.
void OwnOrder(Bench& bench, size_t n, double sortedOpen);
// The working list written after a change of n entries.
void WorkingListWrite(Bench& bench, size_t n);
void MoveGrowth(Bench& bench);

// The tags of `count` real MP3 files read after a drop, against reading the first 128 KB of
// each, and the window's longest answer meanwhile; the memory the tags of `entries` take
// (tag_workloads.cpp).
void TrackTags(Bench& bench, size_t count);
void TagMemory(Bench& bench, size_t entries);

// How the workloads grow with the list (growth_workloads.cpp): from a tenth of the largest
// size to it, and from it to `n`, ten times as many.
void Growth(Bench& bench);
void Scale(Bench& bench, size_t n);

// Peak working sets (memory_workloads.cpp): each row that names a memory workload gets it
// measured in a fresh copy of the benchmark; then the rows of the memory targets, judged at
// the sizes given, follow.
void AddMemory(std::vector<Row>& rows, const DataFiles& files, const std::vector<size_t>& judged,
               bool smoke);
// What such a copy does (--memory): prints the growth of its peak working set, in bytes.
int MeasureMemory(const std::string& workload, size_t n, const std::string& order,
                  const DataFiles& files);

}  // namespace bench
