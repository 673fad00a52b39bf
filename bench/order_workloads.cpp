// The list in its own order ("Keep Sorted" unchecked): opening a playlist, moving one entry,
// Sort and Shuffle, each given as its command, against what the list kept sorted does or the
// least work each one needs.
#include <string>
#include <utility>

#include "baselines.h"
#include "res/resource.h"
#include "workloads.h"

namespace bench {
namespace {

// "Keep Sorted" unchecked while it lives, checked again when it goes: the window keeps the
// choice for the user, and the other workloads meet a list kept sorted.
class InOwnOrder {
 public:
  explicit InOwnOrder(Bench& bench) : bench_(bench) {
    bench_.Clear();
    bench_.CheckSaid(bench_.window.Give(ID_LIST_KEEP_SORTED), {}, "Keep Sorted off");
  }
  ~InOwnOrder() {
    bench_.Clear();
    bench_.CheckSaid(bench_.window.Give(ID_LIST_KEEP_SORTED), {}, "Keep Sorted on");
  }
  InOwnOrder(const InOwnOrder&) = delete;
  InOwnOrder& operator=(const InOwnOrder&) = delete;

 private:
  Bench& bench_;
};

// The list emptied and filled again with the entries it holds, read before, in one pass with
// its drawing held and one repaint: what putting them in a new order cannot do with less.
void Refill(const CListBox& list, const Entries& entries) {
  list.SetRedraw(false);
  list.ResetContent();
  size_t units = 0;
  for (const std::wstring& entry : entries) units += entry.size() + 1;
  list.InitStorage(int(entries.size()), 2 * units);
  for (const std::wstring& entry : entries) list.InsertString(-1, entry.c_str());
  list.SetRedraw(true);
  ::InvalidateRect(list.m_hWnd, nullptr, TRUE);
}

}  // namespace

void OwnOrder(Bench& bench, size_t n, double sortedOpen) {
  Harness& harness = bench.harness;
  const std::wstring random = bench.files.Text(n, "random");
  InOwnOrder ownOrder(bench);

  Trial open = bench.Opening(random, n, "open in own order");
  harness.RunInTurn({&open});
  harness.Target("open into the empty list in own order", n, "random", open.Median(),
                 "open kept sorted", sortedOpen, 1.0);

  // The middle entry down by one, as Alt+Down moves it; each run moves it once more.
  bench.Fill(random);
  Trial move{[&] { bench.list.SetCurSel(int(n / 2)); },
             [&] { bench.CheckSaid(bench.window.Give(ID_LIST_MOVE_DOWN), {}, "move down"); },
             [&] { harness.Check(bench.list.GetCurSel() == int(n / 2) + 1, "the moved entry selected"); }};
  harness.RunInTurn({&move});
  bench.moves.push_back(harness.Time("move an entry down", n, "", move.Median()));

  Trial sort{[&] { bench.Fill(random); },
             [&] { bench.CheckSaid(bench.window.Give(ID_LIST_SORT), {}, "sort"); },
             [&] { bench.CheckCount(int(n), "sort"); }};
  harness.RunInTurn({&sort});
  harness.Target("sort", n, "random", sort.Median(), "open kept sorted", sortedOpen, 1.0);

  // The list holds the only copy of its entries: any new order reads them first.
  bench.Fill(random);
  Trial refill{[] {}, [&] { Refill(bench.list, ReadEveryEntry(bench.list)); }};
  Trial shuffle{[] {}, [&] { bench.CheckSaid(bench.window.Give(ID_LIST_SHUFFLE), {}, "shuffle"); },
                [&] { bench.CheckCount(int(n), "shuffle"); }};
  harness.RunInTurn({&refill, &shuffle});
  const double baseline =
      harness.Baseline("B-refill read, clear and refill the list", n, "", refill.Median());
  harness.Target("shuffle", n, "", shuffle.Median(), "B-refill", baseline, 1.2);

  // The window answers while the list is read, put in its new order and filled again.
  for (const auto& [command, name] : {std::pair{UINT(ID_LIST_SORT), std::string("sort")},
                                      std::pair{UINT(ID_LIST_SHUFFLE), std::string("shuffle")}}) {
    bench.Fill(random);
    const double answer = LongestAnswer(
        bench, [&] { bench.CheckSaid(bench.window.Give(command), {}, name + ", asked meanwhile"); });
    bench.CheckCount(int(n), name + ", asked meanwhile");
    harness.Judged(RowKind::kAnswer, name + ": longest answer", n, "", answer, "100 ms", 100,
                   n >= 100000 ? 1.0 : 0);
  }
}

void MoveGrowth(Bench& bench) {
  const std::vector<size_t>& sizes = bench.harness.Sizes();
  if (sizes.size() < 2 || bench.moves.size() != sizes.size()) return;
  const std::string pair = std::to_string(sizes.back()) + "/" + std::to_string(sizes.front());
  // One entry moved costs the same however long the list: no rebuild.
  bench.harness.Judged(RowKind::kGrowth, "growth of moving an entry " + pair, sizes.back(), "",
                       bench.moves.back(), "itself at the smallest", bench.moves.front(), 2);
}

}  // namespace bench
