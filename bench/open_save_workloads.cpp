// Opening, importing, saving and exporting playlists, adding one entry and clearing, each
// given as its File menu command or list button, against the least work each one needs.
#include <optional>

#include "baselines.h"
#include "platform/file_io.h"
#include "platform/m3u_import.h"
#include "platform/text_conversion.h"
#include "playlist/lines.h"
#include "res/resource.h"
#include "window/main/user_messages.h"
#include "workloads.h"

namespace bench {
namespace {

// Runs the importer directly, outside the window, to learn how many entries the M3U file yields.
// Import builds its expected list length from this count.
int ImportedCount(const DataFiles& files, size_t n) {
  Entries imported;
  orvelle::ImportM3uFile(files.Import(n), imported);
  return int(imported.size());
}

}  // namespace

// Times opening one text playlist against two yardsticks: the sum of three separately timed steps
// (read and split, sort, append), and adding the entries one by one. A run with order "random"
// also leaves its median in bench.openRandom, which ClearList and Literal read, so it has to come
// before them.
void Open(Bench& bench, size_t n, const std::string& order) {
  Harness& harness = bench.harness;
  const std::wstring path = bench.files.Text(n, order);
  std::string bytes;
  orvelle::ReadWholeFile(path, bytes);
  const std::wstring text = orvelle::AnsiToWide(bytes);
  Entries entries;
  // Blank lines are dropped, so entries holds just what the list should show. The yardsticks work
  // on this copy, prepared before any timing starts.
  for (std::wstring_view line : orvelle::SplitLines(text))
    if (!line.empty()) entries.emplace_back(line);
  // The keys are made for the list box's own locale, so that the yardstick sorts by the same
  // language rules as the control.
  const LCID locale = LCID(bench.list.SendMessage(LB_GETLOCALE));
  Entries sorted;
  // SortByKeys gives back indexes into entries, not strings. The sorted copy is built here,
  // outside the trials, so that B-lb times appending alone.
  for (size_t index : SortByKeys(entries, locale)) sorted.push_back(entries[index]);
  std::optional<UnsortedListOver> unsorted;

  Trial io{[] {}, [&] { ReadAndSplit(path); }};
  Trial key{[] {}, [&] { SortByKeys(entries, locale); }};
  // The optional lets the unsorted list be built anew before a run and destroyed in the check
  // after it. The other trials, which take turns with this one, then never meet it.
  Trial lb{[&] { unsorted.emplace(bench.list); }, [&] { unsorted->Append(sorted); },
           [&] {
             harness.Check(unsorted->Count() == int(n), "B-lb count");
             unsorted.reset();
           }};
  Trial naive{[&] { bench.Clear(); }, [&] { AddEachHoldingRedraw(bench.list, entries); }};
  Trial open = bench.Opening(path, n, "open");
  harness.RunInTurn({&io, &key, &lb, &naive, &open});

  // The three steps are timed apart and their medians added: 20, 30 and 50 ms would make a
  // baseline of 100 ms, which opening is held to at a ratio of 1.0.
  const double baseline = harness.Baseline("B-io read and split", n, order, io.Median()) +
                          harness.Baseline("B-key sort keys, sort", n, order, key.Median()) +
                          harness.Baseline("B-lb append, no LBS_SORT", n, order, lb.Median());
  harness.Baseline("B-naive LB_ADDSTRING each", n, order, naive.Median());
  harness.Target("open into the empty list", n, order, open.Median(), "B-io+B-key+B-lb", baseline,
                 1.0, MemoryWorkload::kOpen);
  // The limit is a ratio: with a naive median of 500 ms, opening has 100 ms. The 5.0 matters,
  // since 1 / 5 in integers would be 0.
  harness.Target("open into the empty list", n, order, open.Median(), "B-naive", naive.Median(),
                 1 / 5.0, MemoryWorkload::kOpen);
  if (order == "random") bench.openRandom.push_back(open.Median());
  bench.Clear();
}

// Times importing an M3U into a list that already holds n entries, against opening one playlist
// that holds the union of both.
void Import(Bench& bench, size_t n) {
  Harness& harness = bench.harness;
  // The lengths are simply added, so an entry dropped during the import fails the count. With n =
  // 1000 and 100 imported entries, both is 1100.
  const size_t both = n + size_t(ImportedCount(bench.files, n));
  std::vector<std::wstring> said;
  Trial all = bench.Opening(bench.files.Union(n), both, "open the union");
  // The list is filled again before every run because an import adds to it. Without this, a second
  // run would start from the first one's result and miss the expected count.
  Trial import{[&] { bench.Fill(bench.files.Text(n, "random")); },
               [&] { said = bench.window.Give(ID_FILE_IMPORT_M3U, bench.files.Import(n)); },
               [&] {
                 bench.CheckSaid(said, {}, "import");
                 bench.CheckCount(int(both), "import");
               }};
  harness.RunInTurn({&all, &import});
  harness.Time("open the union", both, "random", all.Median());
  harness.Target("import " + std::to_string(n / 10) + "-track M3U", n, "random", import.Median(),
                 "open the union", all.Median(), 1.5, MemoryWorkload::kImport);
  bench.imports.push_back(import.Median());
  bench.Clear();
}

// Times saving against reading every entry once plus writing the same bytes, and compares the
// saved file byte for byte with what the list held.
void Save(Bench& bench, size_t n) {
  Harness& harness = bench.harness;
  bench.Fill(bench.files.Text(n, "random"));
  // The expected bytes come from the list itself rather than from the playlist it was filled from,
  // because the file must follow the order the list shows.
  const std::string expected = TextPlaylistBytes(ReadEveryEntry(bench.list));
  const std::wstring out = bench.files.Output(L"saved.txt");
  std::vector<std::wstring> said;
  Trial read{[&] { bench.Unselect(); }, [&] { ReadEveryEntry(bench.list); }};
  // The plain write goes to a file of its own, so it can't supply the bytes that the check reads
  // back from the saved file.
  Trial write{[] {}, [&] { WriteFileBytes(bench.files.Output(L"written.txt"), expected); }};
  Trial save{[&] { bench.Unselect(); }, [&] { said = bench.window.Give(ID_FILE_SAVE_LIST, out); },
             [&] {
               bench.CheckSaid(said, {}, "save");
               std::string saved;
               orvelle::ReadWholeFile(out, saved);
               harness.Check(saved == expected, "saved bytes");
               // The selection is dropped before each run, so finding index n - 1 selected here is
               // the work of this save and not left over from an earlier one.
               harness.Check(bench.list.GetCurSel() == int(n) - 1,
                             "last entry selected after saving");
             }};
  harness.RunInTurn({&read, &write, &save});
  const double baseline = harness.Baseline("B-read every entry once", n, "", read.Median()) +
                          harness.Baseline("B-write the file's bytes", n, "", write.Median());
  harness.Target("save", n, "", save.Median(), "B-read+B-write", baseline, 1.2,
                 MemoryWorkload::kSave);
  bench.saves.push_back(save.Median());
  bench.Clear();
}

// Times adding one entry through the window against a bare AddString. The list is filled once and
// not reset between runs, so it grows slightly as the trials go on.
void AddOne(Bench& bench, size_t n) {
  Harness& harness = bench.harness;
  bench.Fill(bench.files.Text(n, "random"));
  const size_t runs = size_t(harness.Runs());
  const Entries ours = RealisticPaths(runs, 97, bench.files.Root());
  const Entries theirs = RealisticPaths(runs, 98, bench.files.Root());
  size_t next = 0;  // each run adds an entry of its own, the same for both
  std::vector<std::wstring> said;
  // The control reads next without moving it, and the add trial advances it afterwards. Both
  // therefore use the same index in a round, which depends on the control standing first in
  // RunInTurn.
  Trial control{[] {}, [&] { bench.list.AddString(theirs[next % theirs.size()].c_str()); }};
  Trial add{[] {}, [&] { said = bench.window.Give(IDC_BROWSE_MP3, ours[next++ % ours.size()]); },
            [&] { bench.CheckSaid(said, {}, "add one entry"); }};
  harness.RunInTurn({&control, &add});
  // Both trials leave their entries in the list, hence two per run: n = 1000 with 5 runs must end
  // at 1010.
  bench.CheckCount(int(n + 2 * runs), "add");
  harness.Baseline("B-add one LB_ADDSTRING", n, "", control.Median());
  harness.Target("add one entry", n, "", add.Median(), "B-add one LB_ADDSTRING", control.Median(),
                 2.0, MemoryWorkload::kAdd);
  bench.Clear();
}

// Times clearing the list against a fixed 50 ms, then undoing the clear against the latest median
// in bench.openRandom. Open must already have run in random order, at this same n for the
// comparison to mean anything, as back() needs a vector that isn't empty.
void ClearList(Bench& bench, size_t n) {
  Harness& harness = bench.harness;
  std::vector<std::wstring> said;
  Trial clear{[&] { bench.Fill(bench.files.Text(n, "random")); },
              [&] { said = bench.window.Give(IDC_CLEAR_LIST); },
              [&] {
                bench.CheckSaid(said, {orvelle::kClearListQuestion}, "clear");
                bench.CheckCount(0, "clear");
              }};
  harness.RunInTurn({&clear});
  bench.clears.push_back(clear.Median());
  harness.Target("clear", n, "", clear.Median(), "50 ms", 50, 1.0, MemoryWorkload::kClear);

  // The Clear undone brings every entry back: no dearer than opening them into the empty list.
  Entries whole;
  // Filling, taking the snapshot and clearing all belong to the preparation, so the timed part is
  // the undo alone. The snapshot is compared entry by entry, which catches a wrong order as well
  // as a wrong count.
  Trial undo{[&] {
               bench.Fill(bench.files.Text(n, "random"));
               whole = ReadEveryEntry(bench.list);
               bench.CheckSaid(bench.window.Give(IDC_CLEAR_LIST), {orvelle::kClearListQuestion}, "clear");
             },
             [&] { said = bench.window.Give(ID_EDIT_UNDO); },
             [&] {
               bench.CheckSaid(said, {}, "undo of clear");
               harness.Check(ReadEveryEntry(bench.list) == whole, "the undone clear brings every entry back");
             }};
  harness.RunInTurn({&undo});
  harness.Target("undo of clear", n, "random", undo.Median(), "open", bench.openRandom.back(), 1.0);
}

// Times exporting with relative paths against exporting with full ones. Exporting leaves the
// entries in place, so one fill serves both trials.
void ExportRelative(Bench& bench, size_t n) {
  Harness& harness = bench.harness;
  bench.Fill(bench.files.Text(n, "random"));
  const std::wstring full = bench.files.Output(L"full.m3u8");
  const std::wstring relative = bench.files.Output(L"relative.m3u8");
  std::vector<std::wstring> said;
  // Stands in for the user's answer to the file dialog: the path together with the number of the
  // chosen kind, which decides between full and relative paths. The window's messages go to said,
  // where check looks for them.
  const auto exported = [&](const std::wstring& path, size_t kind) {
    said = bench.window.Give(ID_FILE_EXPORT_M3U, afx::FileDialogAnswer{{path}, DWORD(kind)});
  };
  // Imports the exported file again and compares the number of entries, not their text.
  const auto check = [&](const std::wstring& path, const std::string& what) {
    bench.CheckSaid(said, {}, what);
    Entries back;
    orvelle::ImportM3uFile(path, back);
    harness.Check(back.size() == n, what + " imports " + std::to_string(back.size()));
  };
  Trial fullExport{[] {}, [&] { exported(full, orvelle::kExportFullPaths); },
                   [&] { check(full, "the export with full paths"); }};
  Trial relativeExport{[] {}, [&] { exported(relative, 1); },
                       [&] { check(relative, "the export with relative paths"); }};
  harness.RunInTurn({&fullExport, &relativeExport});
  harness.Time("export with full paths", n, "", fullExport.Median());
  harness.Judged(RowKind::kTime, "export with relative paths", n, "", relativeExport.Median(),
                 "export with full paths", fullExport.Median(), 1.3);
  bench.Clear();
}

// Times the entry-by-entry reader and writer, then sets the first recorded open and save medians
// against them. Open in random order and Save must have run before, with their first runs at this
// n, or front() would describe another size or an empty vector.
void Literal(Bench& bench, size_t n) {
  Harness& harness = bench.harness;
  const std::wstring path = bench.files.Text(n, "random");
  Trial read{[&] { bench.Clear(); }, [&] { ReadEntryByEntry(bench.list, path); },
             [&] { bench.CheckCount(int(n), "literal reader"); }};
  // The reader runs apart from the writer because it starts from an empty list, while the writer
  // needs the full one that Fill then provides.
  harness.RunInTurn({&read});
  bench.Fill(path);
  Trial write{[&] { bench.Unselect(); },
              [&] { WriteEntryByEntry(bench.list, bench.files.Output(L"literal.txt")); }};
  harness.RunInTurn({&write});
  bench.Clear();
  harness.Baseline("B-literal reader, visible", n, "random", read.Median());
  harness.Baseline("B-literal writer, visible", n, "", write.Median());
  // Opening and saving the smallest list, as measured before.
  harness.Judged(RowKind::kTime, "open into the empty list", n, "random", bench.openRandom.front(),
                 "B-literal reader", read.Median(), 0.01, MemoryWorkload::kOpen);
  // A limit of 0.01 asks for a hundredfold gain: if the literal writer takes 10 s, saving has 100
  // ms.
  harness.Judged(RowKind::kTime, "save", n, "", bench.saves.front(), "B-literal writer",
                 write.Median(), 0.01, MemoryWorkload::kSave);
}

}  // namespace bench
