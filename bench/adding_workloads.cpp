// Adding music: a folder tree dropped on the window through its drop path, and many files
// picked in one Browse; and how the window answers while a drop's walk runs.
#include <algorithm>

#include "baselines.h"
#include "platform/folder_walk.h"
#include "playlist/file_kinds.h"
#include "res/resource.h"
#include "tests/support/large_music_tree.h"
#include "tests/support/test_files.h"
#include "workloads.h"

namespace bench {

// A folder tree dropped on the window, against walking it and opening a list of its tracks;
// the drop's walk as the window runs it (on its worker thread, the progress window showing
// after half a second), from the drop to the walk's end reaching the window, against the
// walk alone.
void DropTree(Bench& bench, const AddingData& adding) {
  Harness& harness = bench.harness;
  const size_t n = adding.Tracks().size();
  const auto audio = [](std::wstring_view name) {
    return orvelle::KindOfFile(name) == orvelle::FileKind::kAudio;
  };
  size_t walked = 0;
  Trial walk{[] {}, [&] { walked = orvelle::WalkFolderTree(adding.Tree(), audio).files.size(); },
             [&] { harness.Check(walked == n, "B-walk found " + std::to_string(walked)); }};
  Entries opened;
  Trial open = bench.Opening(adding.TracksList(), n, "open the tracks' list",
                             [&] { opened = ReadEveryEntry(bench.list); });
  std::vector<std::wstring> said;
  std::vector<double> walks;
  Trial drop{[&] { bench.Clear(); }, [&] { said = bench.window.Drop({adding.Tree()}); },
             [&] {
               walks.push_back(bench.window.DropWalkMs());
               bench.CheckSaid(said, {}, "the drop");
               harness.Check(ReadEveryEntry(bench.list) == opened,
                             "the drop lists what opening lists");
             }};
  harness.RunInTurn({&walk, &open, &drop});
  const double baseline =
      harness.Baseline("B-walk the folder tree", n, "", walk.Median()) +
      harness.Time("open a list of its tracks", n, "random", open.Median());
  harness.Judged(RowKind::kTime, "drop the folder tree", n, "", drop.Median(), "B-walk+open",
                 baseline, 1.5);
  harness.Judged(RowKind::kTime, "drop's walk, progress window", n, "", Median(walks), "B-walk",
                 walk.Median(), 1.1);
  bench.Clear();
}

// While the window walks a dropped tree of albums * tracks files, the longest wait for an
// answer (see LongestAnswer) up to the walk's end: what follows is the entries going in, not
// the walk.
void AnswerDuringWalk(Bench& bench, int albums, int tracks) {
  const orvelle::test::TemporaryFolder folder;
  const orvelle::test::LargeMusicTree tree(folder.WidePath() + L"\\Collection", albums, tracks);
  bench.window.ForgetLongWorkEnd();
  std::vector<std::wstring> said;
  const double longest = LongestAnswer(
      bench, [&] { said = bench.window.Drop({tree.Top()}); },
      [&] { return bench.window.WorkEndedAt(); });
  bench.CheckSaid(said, {}, "the drop of the large tree");
  const size_t found = size_t(bench.list.GetCount());
  bench.harness.Check(found == size_t(tree.Tracks()),
                      "the drop of the large tree listed " + std::to_string(found));
  bench.harness.Judged(RowKind::kAnswer, "drop's walk: longest answer", found, "", longest,
                       "100 ms", 100, found >= 100000 ? 1.0 : 0);
  bench.Clear();
}

// Many files picked in one Browse, against opening a list of them.
void PickMany(Bench& bench, const AddingData& adding) {
  Harness& harness = bench.harness;
  const size_t n = adding.Picked().size();
  Trial open = bench.Opening(adding.PickedList(), n, "open the picked files' list");
  std::vector<std::wstring> said;
  Trial pick{[&] { bench.Clear(); },
             [&] { said = bench.window.Give(IDC_BROWSE_MP3, afx::FileDialogAnswer{adding.Picked()}); },
             [&] {
               bench.CheckSaid(said, {}, "pick many files");
               bench.CheckCount(int(n), "pick many files");
             }};
  harness.RunInTurn({&open, &pick});
  harness.Time("open a list of them", n, "", open.Median());
  harness.Judged(RowKind::kTime, "pick many files in one Browse", n, "", pick.Median(),
                 "open a list of them", open.Median(), 1.5);
  bench.Clear();
}

}  // namespace bench
