#include "entry_checks.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <new>
#include <system_error>
#include <thread>

#include "platform/file_presence.h"
#include "playlist/url_decoding.h"

namespace orvelle {
namespace {

// How many entries one thread checks between two looks at whether to go on.
constexpr size_t kReportEvery = 256;
// Checks wait on the file system, a share's most of all: a few run at once. Below this many
// entries one thread does.
constexpr size_t kMostThreads = 4;
constexpr size_t kEntriesForThreads = 2048;

bool NamesAFile(const std::wstring& entry) { return UrlScheme(entry).empty(); }

// The entries from `begin` to `end` checked into `part`, until `stop`.
void CheckPart(const std::vector<std::wstring>& entries, size_t begin, size_t end,
               std::atomic<size_t>& checked, const std::atomic<bool>& stop, EntryCheck& part) {
  for (size_t i = begin; i < end; ++i) {
    if ((i - begin) % kReportEvery == 0) {
      if (stop.load(std::memory_order_relaxed)) return;
      if (i > begin) checked.fetch_add(kReportEvery, std::memory_order_relaxed);
    }
    if (!NamesAFile(entries[i])) continue;
    PresenceCheck presence = CheckPresence(entries[i]);
    if (presence.presence == Presence::kNotThere) part.missing.push_back(i);
    else if (presence.presence == Presence::kUnknown)
      part.unchecked.push_back({i, std::move(presence.outcome)});
  }
}

}  // namespace

EntryCheck CheckEntries(const std::vector<std::wstring>& entries, const CheckProgress& going) {
  const size_t count = entries.size();
  const size_t parts =
      count < kEntriesForThreads
          ? 1
          : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostThreads);
  std::vector<EntryCheck> checks(parts);
  std::atomic<size_t> checked{0};
  std::atomic<bool> stop{false};
  std::atomic<bool> outOfMemory{false};
  std::atomic<size_t> helpersDone{0};
  auto bounds = [&](size_t part) { return std::pair{count * part / parts, count * (part + 1) / parts}; };

  // Parts 1 and on on threads of their own, part 0 here; a part whose thread cannot start is
  // checked here too, after part 0.
  std::vector<std::thread> helpers;
  std::vector<size_t> here{0};
  for (size_t part = 1; part < parts; ++part) {
    try {
      helpers.emplace_back([&, part] {
        try {
          const auto [begin, end] = bounds(part);
          CheckPart(entries, begin, end, checked, stop, checks[part]);
        } catch (const std::bad_alloc&) {
          outOfMemory = true;
          stop = true;
        }
        ++helpersDone;
      });
    } catch (const std::system_error&) {
      here.push_back(part);
    }
  }
  std::exception_ptr failed;
  try {
    for (size_t part : here) {
      const auto [begin, end] = bounds(part);
      for (size_t at = begin; at < end && !stop; at += kReportEvery) {
        if (going && !going(checked.load(std::memory_order_relaxed))) stop = true;
        else CheckPart(entries, at, std::min(at + kReportEvery, end), checked, stop, checks[part]);
        checked.fetch_add(std::min(kReportEvery, end - at), std::memory_order_relaxed);
      }
    }
    // The others may take longer: a Cancel meanwhile still stops them.
    while (helpersDone < helpers.size()) {
      if (going && !going(checked.load(std::memory_order_relaxed))) stop = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  } catch (...) {
    failed = std::current_exception();
    stop = true;
  }
  for (std::thread& helper : helpers) helper.join();
  if (failed) std::rethrow_exception(failed);
  if (outOfMemory) throw std::bad_alloc();

  EntryCheck check = std::move(checks[0]);
  for (size_t part = 1; part < parts; ++part) {
    check.missing.insert(check.missing.end(), checks[part].missing.begin(), checks[part].missing.end());
    for (UncheckedEntry& entry : checks[part].unchecked) check.unchecked.push_back(std::move(entry));
  }
  // Parts checked here after part 0 came later than their place.
  std::sort(check.missing.begin(), check.missing.end());
  std::sort(check.unchecked.begin(), check.unchecked.end(),
            [](const UncheckedEntry& a, const UncheckedEntry& b) { return a.index < b.index; });
  return check;
}

}  // namespace orvelle
