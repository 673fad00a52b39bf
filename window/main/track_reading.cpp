// The scan of the list in pieces, the reading of a batch on worker threads, and what comes back.
#include "track_reading.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <utility>

#include "playlist/parts_on_threads.h"
#include "tags/file_tags.h"
#include "window/list/listed_texts.h"
#include "window/list/playlist_list_box.h"

namespace orvelle {
namespace {

// How often an idle window looks whether its list changed, in milliseconds.
constexpr UINT kWatchDelay = 100;
// A piece of the scan: so many entries, a few milliseconds, then the window's other messages.
constexpr int kScanPiece = 3000;
// The files handed to the worker at once: enough to keep its threads busy, few enough that
// the paths held stay small whatever the list's length.
constexpr size_t kBatch = 2000;
// The reading's threads: files are read as fast on a few as on many, the disk being the limit.
constexpr size_t kMostReadingThreads = 4;

size_t ListChanges(const CListBox& list) { return size_t(list.SendMessage(kChangesMessage)); }

}  // namespace

void TrackReading::Start(HWND window, const CListBox& list, std::function<void()> changed,
                         std::function<bool()> mayReadList) {
  window_ = window;
  list_ = &list;
  changed_ = std::move(changed);
  mayReadList_ = std::move(mayReadList);
  Schedule(USER_TIMER_MINIMUM);
}

void TrackReading::Stop() {
  if (timerSet_) ::KillTimer(window_, TimerId());
  timerSet_ = false;
  worker_.Cancel();
  worker_.Join();
  window_ = nullptr;
}

void CALLBACK TrackReading::Tick(HWND window, UINT, UINT_PTR id, DWORD) {
  ::KillTimer(window, id);
  auto* reading = reinterpret_cast<TrackReading*>(id);
  reading->timerSet_ = false;
  // No exception leaves a timer's procedure. One here (too little memory, an entry the list
  // cannot give) stops nothing the user asked for: the status bar stays as it was, and the
  // reading looks again at its next tick.
  try {
    reading->OnTick();
    // The selection may have changed too, which no message tells the reading.
    reading->changed_();
  } catch (const std::exception&) {
    reading->Schedule(kWatchDelay);
  }
}

// Replaces the timer set before, if any.
void TrackReading::Schedule(UINT delay) {
  if (window_ == nullptr) return;
  timerSet_ = ::SetTimer(window_, TimerId(), delay, &TrackReading::Tick) != 0;
}

void TrackReading::OnTick() {
  const size_t changes = ListChanges(*list_);
  if (changes != changesSeen_) {
    // What is being read belongs to an older list: it stops (what it read still counts for
    // the files), and the scan begins again from the first entry.
    changesSeen_ = changes;
    worker_.Cancel();
    batchWaiting_.clear();
    batchEntries_ = 0;
    jobs_.clear();
    scanning_ = list_->GetCount() > 0;
    ++scan_;
    scanned_ = 0;
    scanTimes_ = ListTimes();
    if (!scanning_) {
      times_ = ListTimes();
      times_.settled = true;
    }
  }
  if (!scanning_) return Schedule(kWatchDelay);
  // A batch is being read: the scan goes on once it is in.
  if (batchEntries_ > 0) {
    if (!worker_.Running()) StartWorker();
    return Schedule(kWatchDelay);
  }
  if (!mayReadList_()) return Schedule(kWatchDelay);
  ScanPiece();
  if (!jobs_.empty() && (jobs_.size() >= kBatch || scanned_ >= list_->GetCount())) {
    if (!worker_.Running()) StartWorker();
    return Schedule(kWatchDelay);
  }
  if (jobs_.empty() && scanned_ >= list_->GetCount()) {
    scanning_ = false;
    lastWholeScan_ = scan_;
    times_ = scanTimes_;
    times_.settled = true;
    return Schedule(kWatchDelay);
  }
  Schedule(USER_TIMER_MINIMUM);
}

void TrackReading::ScanPiece() {
  const int count = list_->GetCount();
  const int end = std::min(count, scanned_ + kScanPiece);
  int index = scanned_;
  ReadEntries(*list_, scanned_, end, [&](std::wstring_view path) {
    ++index;
    if (jobs_.size() >= kBatch) return;  // read again at the next piece
    scanned_ = index;
    ++scanTimes_.entries;
    const uint64_t key = PathKey(path);
    TrackStore::Record* record = store_.Find(key);
    // Listed since the last whole scan: what was read stands. Come back since: its file is
    // asked again whether it is as it was.
    if (record != nullptr && lastWholeScan_ != 0 && record->seen >= lastWholeScan_) {
      record->seen = scan_;
      Count(record->seconds, 1);
      return;
    }
    ++batchEntries_;
    if (batchWaiting_[key]++ == 0) {
      std::optional<FileStamp> known;
      if (record != nullptr) known = record->stamp;
      jobs_.push_back(Job{std::wstring(path), key, known});
    }
  });
}

void TrackReading::Count(int seconds, size_t entries) {
  scanTimes_.read += entries;
  if (seconds == kUnknownLength) {
    scanTimes_.unknown += entries;
  } else {
    scanTimes_.knownSeconds += (long long)seconds * (long long)entries;
  }
}

void TrackReading::StartWorker() {
  if (jobs_.empty()) return;
  auto jobs = std::make_shared<std::vector<Job>>(std::move(jobs_));
  jobs_ = {};
  returns_ = std::make_shared<Returns>();
  auto returns = returns_;
  const DWORD started = worker_.Start(window_, [jobs, returns](afx::WorkProgress& progress) {
    std::atomic<size_t> next{0}, done{0};
    PartsRunning running;
    const size_t parts =
        std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostReadingThreads);
    try {
      RunInParts(
          parts,
          [&](size_t, bool) {
            while (!progress.Cancelled() && !running.failed) {
              const size_t index = next++;
              if (index >= jobs->size()) return;
              const Job& job = (*jobs)[index];
              Result result{job.key, StampOfFile(job.path), false, {}};
              if (result.stamp && job.known && *job.known == *result.stamp) {
                result.unchanged = true;
              } else if (result.stamp) {
                result.track = ReadTagsOfStamped(job.path, *result.stamp);
              }
              {
                const std::lock_guard<std::mutex> lock(returns->mutex);
                returns->results.push_back(std::move(result));
              }
              progress.Report(++done, std::wstring());
            }
          },
          [] {}, running);
    } catch (const std::exception&) {
      // Too little memory for the results: what was read so far comes back, the rest of
      // the batch counts as unknown.
    }
  });
  if (started != ERROR_SUCCESS) {
    // No thread could be had: the batch counts as unknown, and the scan goes on.
    for (const auto& [key, entries] : batchWaiting_) Count(kUnknownLength, entries);
    batchWaiting_.clear();
    batchEntries_ = 0;
  }
}

void TrackReading::OnRead() {
  worker_.TakeProgress();
  if (!returns_) return;
  std::vector<Result> results;
  {
    const std::lock_guard<std::mutex> lock(returns_->mutex);
    results.swap(returns_->results);
  }
  Apply(std::move(results));
}

void TrackReading::OnEnded() {
  const bool cancelled = worker_.Cancelled();
  worker_.Join();
  OnRead();
  returns_.reset();
  if (!jobs_.empty()) {
    StartWorker();  // a new list's batch, which waited for the older one's end
  } else if (!cancelled && batchEntries_ > 0) {
    // What the batch could not read counts as unknown.
    for (const auto& [key, entries] : batchWaiting_) Count(kUnknownLength, entries);
    batchWaiting_.clear();
    batchEntries_ = 0;
  }
  Schedule(USER_TIMER_MINIMUM);
}

void TrackReading::Apply(std::vector<Result> results) {
  for (Result& result : results) {
    const TrackStore::Record* record = nullptr;
    if (result.stamp) {
      TrackStore::Record* kept = result.unchanged ? store_.Find(result.key) : nullptr;
      if (kept == nullptr) kept = &store_.Keep(result.key, *result.stamp, result.track);
      kept->seen = scan_;
      record = kept;
    }
    const auto waiting = batchWaiting_.find(result.key);
    if (waiting == batchWaiting_.end()) continue;  // an older list's, or came twice
    Count(record ? record->seconds : kUnknownLength, waiting->second);
    batchEntries_ -= waiting->second;
    batchWaiting_.erase(waiting);
  }
  // The batch is in: the scan goes on at once.
  if (batchEntries_ == 0 && !results.empty()) Schedule(USER_TIMER_MINIMUM);
}

bool TrackReading::Unsettled() const {
  return list_ == nullptr || ListChanges(*list_) != changesSeen_;
}

ListTimes TrackReading::Times() const {
  const size_t entries = size_t(list_ ? list_->GetCount() : 0);
  ListTimes times;
  if (Unsettled()) {
    times.entries = entries;  // the count alone, until the new list is looked at
  } else if (scanning_) {
    times = scanTimes_;
    times.settled = true;
    times.reading = true;
    times.toRead = entries;
  } else {
    times = times_;
  }
  times.entries = entries;
  return times;
}

std::optional<TrackInfo> TrackReading::Track(const std::wstring& path) const {
  const TrackStore::Record* record = store_.Find(PathKey(path));
  if (record == nullptr) return {};
  return TrackStore::TrackOf(*record);
}

void TrackReading::Suggest(std::vector<M3uTrack> tracks) {
  // A stamp no file has: the file's own is never the same, so it is read all the same.
  const FileStamp suggested{UINT64_MAX, UINT64_MAX, false};
  for (const M3uTrack& track : tracks) {
    const uint64_t key = PathKey(track.entry);
    const TrackStore::Record* record = store_.Find(key);
    if (record != nullptr && !(record->stamp == suggested)) continue;  // read from its file
    store_.Keep(key, suggested, track.track).seen = 0;
  }
}

size_t TrackReading::Pending() const {
  if (list_ == nullptr) return 0;
  const size_t entries = size_t(list_->GetCount());
  if (entries == 0) return 0;
  if (Unsettled()) return entries;
  if (!scanning_) return 0;
  return std::max<size_t>(1, entries - std::min(entries, scanTimes_.read));
}

}  // namespace orvelle
