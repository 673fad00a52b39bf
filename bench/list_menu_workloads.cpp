// The List menu's commands on a long list, their questions answered Yes, against the least
// work each one needs.
#include <cwctype>

#include "baselines.h"
#include "res/resource.h"
#include "window/main/user_messages.h"
#include "workloads.h"

namespace bench {

// "Remove Missing Files" on a list of n: the tracks on disk and, for the rest, paths of no
// file; against checking the same paths with GetFileAttributesExW alone.
void RemoveMissing(Bench& bench, const AddingData& adding, size_t n) {
  Harness& harness = bench.harness;
  Entries entries = adding.Tracks();
  const Entries gone =
      RealisticPaths(n > entries.size() ? n - entries.size() : 0, 91, bench.files.Root());
  entries.insert(entries.end(), gone.begin(), gone.end());
  const std::wstring list = bench.files.Output(L"present-and-missing.txt");
  Write(list, TextPlaylistBytes(Shuffled(entries, 8)));
  Trial attributes{[] {}, [&] {
                     WIN32_FILE_ATTRIBUTE_DATA data;
                     for (const std::wstring& entry : entries)
                       ::GetFileAttributesExW(entry.c_str(), GetFileExInfoStandard, &data);
                   }};
  std::vector<std::wstring> said;
  const std::wstring question =
      orvelle::RemoveMissingQuestion(gone.size(), entries.size(), 0, L"", orvelle::Outcome());
  Trial remove{[&] { bench.Fill(list); },
               [&] { said = bench.window.Give(ID_LIST_REMOVE_MISSING); },
               [&] {
                 bench.CheckSaid(said, {question}, "Remove Missing");
                 bench.CheckCount(int(adding.Tracks().size()), "what Remove Missing left");
               }};
  harness.RunInTurn({&attributes, &remove});
  bench.Fill(list);
  const double answer = LongestAnswer(bench, [&] { said = bench.window.Give(ID_LIST_REMOVE_MISSING); });
  bench.CheckSaid(said, {question}, "Remove Missing, asked meanwhile");
  harness.Baseline("B-attributes GetFileAttributesExW each", entries.size(), "",
                   attributes.Median());
  harness.Judged(RowKind::kTime, "remove missing files", entries.size(), "", remove.Median(),
                 "B-attributes", attributes.Median(), 1.2);
  harness.Judged(RowKind::kAnswer, "remove missing files: longest answer", entries.size(), "",
                 answer, "100 ms", 100, n >= 100000 ? 1.0 : 0);
  bench.Clear();
}

// "Remove Duplicates" on a list of n and a hundredth more, its copies in other cases (the
// made-up paths have a few of their own), against reading the list once.
void RemoveDuplicates(Bench& bench, size_t n) {
  Harness& harness = bench.harness;
  Entries entries = RealisticPaths(n, 1, bench.files.Root());
  const size_t copies = n / 100;
  for (size_t i = 0; i < copies; ++i) {
    std::wstring copy = entries[i * 97 % n];
    for (wchar_t& c : copy) c = wchar_t(::towupper(c));
    entries.push_back(copy);
  }
  const std::wstring list = bench.files.Output(L"with-duplicates.txt");
  Write(list, TextPlaylistBytes(Shuffled(entries, 9)));
  bench.Fill(list);
  Trial read{[&] { bench.Unselect(); }, [&] { ReadEveryEntry(bench.list); }};
  size_t removed = 0;
  std::vector<std::wstring> said;
  Trial remove{[&] { bench.Fill(list); },
               [&] { said = bench.window.Give(ID_LIST_REMOVE_DUPLICATES); },
               [&] {
                 removed = entries.size() - size_t(bench.list.GetCount());
                 bench.CheckSaid(said, {orvelle::DuplicatesRemovedMessage(removed)},
                                 "Remove Duplicates");
               }};
  harness.RunInTurn({&read, &remove});
  harness.Check(removed >= copies, "Remove Duplicates removed " + std::to_string(removed));
  bench.Fill(list);
  const double answer = LongestAnswer(bench, [&] { said = bench.window.Give(ID_LIST_REMOVE_DUPLICATES); });
  bench.CheckSaid(said, {orvelle::DuplicatesRemovedMessage(removed)}, "Remove Duplicates, asked meanwhile");
  harness.Baseline("B-read every entry once", entries.size(), "", read.Median());
  harness.Judged(RowKind::kTime, "remove duplicates", entries.size(), "", remove.Median(),
                 "B-read every entry once", read.Median(), 1.5);
  harness.Judged(RowKind::kAnswer, "remove duplicates: longest answer", entries.size(), "", answer,
                 "100 ms", 100, n >= 100000 ? 1.0 : 0);
  bench.Clear();
}

}  // namespace bench
