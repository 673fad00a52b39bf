#include "entry_checks.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/file_presence.h"
#include "platform/volume_reach.h"
#include "playlist/parts_on_threads.h"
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

// The entries from `begin` to `end` checked into `part`. A file that is not there is missing
// only when its drive or share answers: an unplugged drive says of every file on it that its
// path is not found.
template <class Stopped>
void CheckPart(const std::vector<std::wstring>& entries, size_t begin, size_t end,
               VolumeReach& volumes, const Stopped& stopped, EntryCheck& part) {
  for (size_t i = begin; i < end; ++i) {
    if (!NamesAFile(entries[i])) continue;
    if (stopped()) return;
    PresenceCheck presence = CheckPresence(entries[i]);
    if (presence.presence == Presence::kNotThere) {
      const Outcome& reached = volumes.Of(entries[i]);
      if (reached) part.missing.push_back(i);
      else part.unchecked.push_back({i, reached});
    } else if (presence.presence == Presence::kUnknown) {
      part.unchecked.push_back({i, std::move(presence.outcome)});
    }
  }
}

}  // namespace

EntryCheck CheckEntries(const std::vector<std::wstring>& entries, const CheckProgress& going,
                        const CheckCancelled& cancelledNow) {
  const size_t count = entries.size();
  const size_t parts =
      count < kEntriesForThreads
          ? 1
          : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostThreads);
  std::vector<EntryCheck> checks(parts);
  std::vector<VolumeReach> volumes(parts);
  std::atomic<size_t> checked{0};
  std::atomic<bool> cancelled{false};
  PartsRunning running;
  auto stopped = [&] {
    if (cancelled || running.failed) return true;
    if (cancelledNow && cancelledNow()) cancelled = true;
    return cancelled.load();
  };
  // On this thread only: a Cancel meanwhile stops every part.
  auto askGoing = [&] {
    if (going && !going(checked.load(std::memory_order_relaxed))) cancelled = true;
  };
  RunInParts(parts, [&](size_t part, bool here) {
    const auto [begin, end] = PartBounds(count, parts, part);
    for (size_t at = begin; at < end; at += kReportEvery) {
      if (here) askGoing();
      if (stopped()) return;
      const size_t next = std::min(at + kReportEvery, end);
      CheckPart(entries, at, next, volumes[part], stopped, checks[part]);
      checked.fetch_add(next - at, std::memory_order_relaxed);
    }
  }, askGoing, running);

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
