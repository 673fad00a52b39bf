// How the workloads that grow with the list grow: from a tenth of the largest size to it,
// and from it to ten times as many, against the list box alone over the same tenfold.
#include <algorithm>
#include <optional>

#include "baselines.h"
#include "platform/file_io.h"
#include "platform/m3u_import.h"
#include "platform/text_conversion.h"
#include "playlist/lines.h"
#include "res/resource.h"
#include "workloads.h"

namespace bench {
namespace {

// The list box alone: the sorted entries of the text playlist of n appended to a list box
// without LBS_SORT, with room for them made first (LB_INITSTORAGE), drawn once.
double ListBoxAlone(Bench& bench, size_t n, int runs) {
  std::string bytes;
  orvelle::ReadWholeFile(bench.files.Text(n, "random"), bytes);
  std::wstring text = orvelle::AnsiToWide(bytes);
  std::string().swap(bytes);
  Entries entries;
  for (std::wstring_view line : orvelle::SplitLines(text))
    if (!line.empty()) entries.emplace_back(line);
  std::wstring().swap(text);
  Entries sorted;
  sorted.reserve(entries.size());
  for (size_t index : SortByKeys(entries, LCID(bench.list.SendMessage(LB_GETLOCALE))))
    sorted.push_back(std::move(entries[index]));
  Entries().swap(entries);
  std::optional<UnsortedListOver> unsorted;
  Trial alone{[&] { unsorted.emplace(bench.list); }, [&] { unsorted->AppendWithRoom(sorted); },
              [&] {
                bench.harness.Check(unsorted->Count() == int(n), "the list box alone count");
                unsorted.reset();
              }};
  bench.harness.RunInTurn(runs, {&alone});
  return bench.harness.Baseline("B-lb alone, LB_INITSTORAGE", n, "random", alone.Median());
}

}  // namespace

void Growth(Bench& bench) {
  const std::vector<size_t>& sizes = bench.harness.Sizes();
  const size_t last = sizes.size() - 1;
  if (last == 0) return;
  const std::string pair = std::to_string(sizes[last]) + "/" + std::to_string(sizes[last - 1]);
  auto growth = [&](const std::string& name, const std::vector<double>& times) {
    bench.harness.Judged(RowKind::kGrowth, "growth of " + name + " " + pair, sizes[last], "",
                         times[last], "itself at a tenth", times[last - 1], 12);
  };
  growth("open", bench.openRandom);
  growth("import", bench.imports);
  growth("save", bench.saves);
  growth("clear", bench.clears);
}

// Fewer runs: each takes seconds.
void Scale(Bench& bench, size_t n) {
  Harness& harness = bench.harness;
  const size_t base = harness.Largest();
  const int runs = std::min(harness.Runs(), 3);
  const std::string pair = std::to_string(n) + "/" + std::to_string(base);
  const std::wstring path = bench.files.Text(n, "random");
  Trial open{[&] { bench.Clear(); }, [&] { bench.window.Give(ID_FILE_OPEN_LIST, path); },
             [&] { bench.CheckCount(int(n), "open at scale"); }};
  harness.RunInTurn(runs, {&open});
  int imported = 0;
  Trial import{[&] { bench.Fill(path); },
               [&] { bench.window.Give(ID_FILE_IMPORT_M3U, bench.files.Import(n)); },
               [&] { imported = bench.list.GetCount() - int(n); }};
  harness.RunInTurn(runs, {&import});
  Entries expected;
  orvelle::ImportM3uFile(bench.files.Import(n), expected);
  harness.Check(size_t(imported) == expected.size(), "import at scale");
  const std::wstring out = bench.files.Output(L"saved-at-scale.txt");
  bench.Fill(path);
  Trial save{[&] { bench.Unselect(); }, [&] { bench.window.Give(ID_FILE_SAVE_LIST, out); }};
  harness.RunInTurn(runs, {&save});
  Trial clear{[&] { bench.Fill(path); }, [&] { bench.window.Give(IDC_CLEAR_LIST); },
              [&] { bench.CheckCount(0, "clear at scale"); }};
  harness.RunInTurn(runs, {&clear});
  // The window while the longest of them run.
  bench.Clear();
  const double openAnswer = LongestAnswer(bench, [&] { bench.window.Give(ID_FILE_OPEN_LIST, path); });
  bench.CheckCount(int(n), "open at scale, asked meanwhile");
  const double clearAnswer = LongestAnswer(bench, [&] { bench.window.Give(IDC_CLEAR_LIST); });
  bench.CheckCount(0, "clear at scale, asked meanwhile");
  ::DeleteFileW(out.c_str());
  const double aloneBase = ListBoxAlone(bench, base, runs);
  const double alone = ListBoxAlone(bench, n, runs);
  // The rows whose peak working set is measured, as at the largest size.
  harness.Time("open into the empty list", n, "random", open.Median(), MemoryWorkload::kOpen);
  harness.Time("save", n, "", save.Median(), MemoryWorkload::kSave);
  auto growth = [&](const std::string& name, double at, double atBase, double limit) {
    harness.Judged(RowKind::kGrowth, "growth of " + name + " " + pair, n, "", at,
                   "itself at a tenth", atBase, limit);
  };
  // Opening and importing end in the list box taking every entry: where the list box by
  // itself grows faster than 12 per tenfold, they may grow as fast as it, and no faster.
  const double fillingLimit = std::max(12.0, alone / aloneBase);
  growth("open", open.Median(), bench.openRandom.back(), fillingLimit);
  growth("import", import.Median(), bench.imports.back(), fillingLimit);
  growth("save", save.Median(), bench.saves.back(), 12);
  growth("clear", clear.Median(), bench.clears.back(), 12);
  harness.Judged(RowKind::kGrowth, "growth of B-lb alone " + pair, n, "", alone,
                 "itself at a tenth", aloneBase, 0);
  harness.Judged(RowKind::kAnswer, "open: longest answer", n, "random", openAnswer, "100 ms", 100, 1.0);
  harness.Judged(RowKind::kAnswer, "clear: longest answer", n, "", clearAnswer, "100 ms", 100, 1.0);
}

}  // namespace bench
