// A long working session in the real window: twenty rounds of opening a playlist of 100,000
// entries, saving it and clearing the list. Whatever a round takes, it gives back: after the
// last round the program holds no more memory than after the first, give or take 10%.
//
// One warm-up round comes first, with every command of a round given once. The first rounds
// leave the process heap a few megabytes larger than they found it: the file dialogs' first
// use, and the heap settling around a list of 100,000 entries that went (Wine gives heap
// memory back only from the end of a region). Through the automation object, which opens no
// dialog, the same commands stay flat from the first round; through the menus the second
// round is where the figures settle, and from there they stay flat.
#include <gtest/gtest.h>

#include <windows.h>

// After windows.h, whose types it uses.
#include <psapi.h>

#include <algorithm>
#include <iostream>

#include "tests/driver/user_steps.h"
#include "tests/support/text_conversion.h"

namespace orvelle::e2e {
namespace {

constexpr int kRounds = 20;
constexpr int kEntries = 100000;
constexpr Duration kLongWork{120000};

struct Memory {
  SIZE_T working_set = 0;
  SIZE_T private_bytes = 0;
};

// As the system counts it for the process. Wine leaves PrivateUsage at zero; the commit
// charge (PagefileUsage) is the same figure on Windows.
Memory MemoryOf(HANDLE process) {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  if (!::GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                              sizeof counters))
    Fail("cannot read the memory of the program: error " + std::to_string(::GetLastError()));
  return {counters.WorkingSetSize, std::max(counters.PrivateUsage, counters.PagefileUsage)};
}

std::string Megabytes(SIZE_T bytes) {
  const SIZE_T tenths = bytes * 10 / (1024 * 1024);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB";
}

TEST(Endurance, TwentyRoundsOfOpenSaveAndClearGiveBackWhatTheyTake) {
  RunningOrvelle app;
  Entries entries;
  entries.reserve(kEntries);
  for (int i = 0; i < kEntries; ++i)
    entries.push_back("C:\\Music\\Artist " + std::to_string(100 + i / 1000) + "\\Album\\Track " +
                      std::to_string(100000 + i) + ".mp3");
  const std::string list_bytes = TextPlaylistBytes(entries);
  const std::string list = app.File("list.txt");
  const std::string saved = app.File("saved.txt");
  WriteBytes(list, list_bytes);
  const afx::UniqueKernelHandle process(
      ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, app.Process().Id()));
  ASSERT_TRUE(process);

  Memory first;
  Memory last;
  for (int round = 0; round <= kRounds; ++round) {
    ChooseFile(app, kOpen, list, kLongWork);
    ChooseFile(app, kSave, saved, kLongWork);
    ClearList(app, kLongWork);
    WaitFor(
        "the list to empty", [&] { return ListCount(app.List()) == 0; }, kLongWork);
    ASSERT_EQ(ReadBytes(saved), list_bytes) << "round " << round;
    ::DeleteFileW(test::FromUtf8(saved).c_str());

    last = MemoryOf(process.Get());
    if (round == 1) first = last;
    std::cout << (round == 0 ? std::string("after the warm-up round")
                             : "after round " + std::to_string(round))
              << ": working set " << Megabytes(last.working_set)
              << ", private bytes " << Megabytes(last.private_bytes) << "\n";
  }

  EXPECT_LE(last.working_set, first.working_set + first.working_set / 10)
      << "the working set grew from " << first.working_set << " to " << last.working_set;
  EXPECT_LE(last.private_bytes, first.private_bytes + first.private_bytes / 10)
      << "the private bytes grew from " << first.private_bytes << " to " << last.private_bytes;
  Quit(app, kLongWork);
}

}  // namespace
}  // namespace orvelle::e2e
