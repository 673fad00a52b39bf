// The tags of many real MP3 files (copies of one of tests/fixtures/tags): read by the window in
// the background once they are dropped, against the floor of reading the first 128 KB of each
// file on as many threads; the window's longest answer meanwhile; and what the tags of many
// entries take in memory.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "playlist/parts_on_threads.h"
#include "tags/track_store.h"
#include "tests/support/test_files.h"
#include "win32/unique_handle.h"
#include "workloads.h"

namespace bench {
namespace {

// As many as the window reads on (see window/main/track_reading.cpp).
constexpr size_t kReadingThreads = 4;
constexpr DWORD kFloorBytes = 128 * 1024;

// The first 128 KB of every file, on the reading's threads: the least reading the tags costs.
void ReadFirstBytes(const std::vector<std::wstring>& files) {
  std::atomic<size_t> next{0};
  orvelle::PartsRunning running;
  const size_t parts = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kReadingThreads);
  orvelle::RunInParts(
      parts,
      [&](size_t, bool) {
        std::vector<char> buffer(kFloorBytes);
        for (size_t index; (index = next++) < files.size();) {
          afx::UniqueFile file(::CreateFileW(files[index].c_str(), GENERIC_READ,
                                                     FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                                     FILE_ATTRIBUTE_NORMAL, nullptr));
          DWORD read = 0;
          if (file) ::ReadFile(file.Get(), buffer.data(), kFloorBytes, &read, nullptr);
        }
      },
      [] {}, running);
}

// Runs the window's messages until it has read every file its list names.
void WaitForTags(BenchWindow& window) {
  MSG message;
  while (window.Tracks().Pending() > 0) {
    if (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    } else {
      ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
  }
}

// What the process holds in memory now: the records are written as they are made, so every
// page they take is in its working set (Wine reports no private bytes).
size_t PrivateBytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
  return counters.WorkingSetSize;
}

}  // namespace

void TrackTags(Bench& bench, size_t count) {
  Harness& harness = bench.harness;
  const orvelle::test::TemporaryFolder folder;
  const std::string track = orvelle::test::ReadBytes(std::string(ORVELLE_TAG_FIXTURE));
  harness.Check(!track.empty(), "the tag fixture was read");
  std::vector<std::wstring> files;
  for (size_t i = 0; i < count; ++i) {
    files.push_back(folder.File(L"Track " + std::to_wstring(100000 + i) + L".mp3"));
    orvelle::test::WriteBytes(files.back(), track);
  }
  // Once each: what was read is kept for the path, size and time, so a second run would read
  // nothing. The floor runs first, with the files as warm as for the tags.
  Trial floor{[] {}, [&] { ReadFirstBytes(files); }};
  bench.window.ForgetLongWorkEnd();
  double longest = 0;
  Trial tags{[&] { bench.Clear(); }, [&] {
               longest = LongestAnswer(bench, [&] {
                 bench.window.Drop({folder.WidePath()});
                 WaitForTags(bench.window);
               });
             },
             [&] {
               const orvelle::ListTimes times = bench.window.Tracks().Times();
               harness.Check(times.entries == count && times.unknown == 0 &&
                                 times.knownSeconds == (long long)(3 * count),
                             "every track read, each three seconds long");
             }};
  // The same drop again: every file is known by its path, size and time, so this is the drop
  // and the look at each file without its reading, which the first drop's time less this is.
  Trial again{[&] { bench.Clear(); }, [&] {
                bench.window.Drop({folder.WidePath()});
                WaitForTags(bench.window);
              }};
  harness.RunInTurn(1, {&floor, &tags, &again});
  const double baseline = harness.Baseline("B-read the first 128 KB of each", count, "",
                                           floor.Median());
  harness.Time("drop and read the tags of MP3s", count, "", tags.Median());
  harness.Time("the same drop, the tags known", count, "", again.Median());
  harness.Judged(RowKind::kTime, "reading the tags (the difference)", count, "",
                 tags.Median() - again.Median(), "B-128KB", baseline, 1.5);
  harness.Judged(RowKind::kAnswer, "reading tags: longest answer", count, "", longest, "100 ms",
                 100, 1.0);
  bench.Clear();
}

void TagMemory(Bench& bench, size_t entries) {
  // Texts as long as usual tags' and a path's key: what the reading keeps for each entry.
  const size_t before = PrivateBytes();
  {
    orvelle::TrackStore store;
    orvelle::TrackInfo track{L"A Title of Twenty Ch", L"Artist of Fifteen", L"An Album Named So Far",
                             245};
    for (size_t i = 0; i < entries; ++i) {
      const std::wstring path = L"C:\\Music\\Artist\\Album\\" + std::to_wstring(i) + L".mp3";
      store.Keep(orvelle::PathKey(path), orvelle::FileStamp{i, i, false}, track);
    }
    const double megabytes = double(PrivateBytes() - std::min(before, PrivateBytes())) / (1024 * 1024);
    bench.harness.Judged(RowKind::kMemory, "the tags kept, 200 bytes an entry at most", entries, "",
                         megabytes, "200 bytes an entry", 200.0 * double(entries) / (1024 * 1024),
                         1.0);
  }
}

}  // namespace bench
