// The tags of the listed files, read in the background once entries have come in, however
// they came: the list is scanned a piece at a time on the window's thread (between its other
// messages), what is not known yet is read on worker threads a batch at a time, and what they
// read comes back to the window's thread. The list itself never waits for it: a change of the
// list starts the scan again, and work for entries that went is dropped. What was read is kept
// for the path (see TrackStore), and a file that comes back unchanged is not read again. At
// most one batch of paths is held, however long the list.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/list_box.h"
#include "framework/worker_thread.h"
#include "playlist/m3u.h"
#include "playlist/track_info.h"
#include "tags/track_store.h"

namespace orvelle {

class TrackReading {
 public:
  // The messages the reading's worker posts to the window, which hands them to OnRead and
  // OnEnded.
  static constexpr UINT kReadMessage = WM_APP + 80;
  static constexpr UINT kEndedMessage = WM_APP + 81;

  TrackReading() : worker_(kReadMessage, kEndedMessage) {}
  ~TrackReading() { Stop(); }
  TrackReading(const TrackReading&) = delete;
  TrackReading& operator=(const TrackReading&) = delete;

  // Watches `list` of `window` from now on; `changed` hears whenever what Times() or Track()
  // say may have changed. `mayReadList` says whether the list may be scanned now (not while
  // long work puts entries in).
  void Start(HWND window, const CListBox& list, std::function<void()> changed,
             std::function<bool()> mayReadList);
  // Stops the reading and waits for its threads: for the window's end.
  void Stop();

  // The list's count and what is known of its playing time.
  ListTimes Times() const;
  // What was read of the file at the path, when it has been.
  std::optional<TrackInfo> Track(const std::wstring& path) const;
  // How many listed entries are still to be read.
  size_t Pending() const;
  // What an imported playlist said of its entries' tracks, shown until their files are read
  // (a file that is not there keeps it).
  void Suggest(std::vector<M3uTrack> tracks);

  void OnRead();
  void OnEnded();

 private:
  struct Job {
    std::wstring path;
    uint64_t key;
    std::optional<FileStamp> known;  // the stamp it was read at before, if it was
  };
  struct Result {
    uint64_t key;
    std::optional<FileStamp> stamp;
    bool unchanged;
    TrackInfo track;
  };
  // What the worker hands back, under its lock.
  struct Returns {
    std::mutex mutex;
    std::vector<Result> results;
  };

  static void CALLBACK Tick(HWND window, UINT message, UINT_PTR id, DWORD time);
  UINT_PTR TimerId() const { return reinterpret_cast<UINT_PTR>(this); }
  void Schedule(UINT delay);
  void OnTick();
  bool Unsettled() const;
  // Scans on until the list's end or a full batch.
  void ScanPiece();
  void StartWorker();
  void Apply(std::vector<Result> results);
  void Count(int seconds, size_t entries);
  HWND window_ = nullptr;
  const CListBox* list_ = nullptr;
  std::function<void()> changed_;
  std::function<bool()> mayReadList_;
  TrackStore store_;

  // The scan under way, and the last one done.
  size_t changesSeen_ = SIZE_MAX;  // the list's count of changes the scan began at
  bool scanning_ = false;
  int scanned_ = 0;
  uint32_t scan_ = 0;           // the number of the scan under way, or of the last
  uint32_t lastWholeScan_ = 0;  // the last scan that ended, its entries found there
  ListTimes scanTimes_;         // what the scan under way counted so far
  // The batch being read: its listed entries by key, and the files still to hand over.
  std::unordered_map<uint64_t, size_t> batchWaiting_;
  size_t batchEntries_ = 0;
  std::vector<Job> jobs_;
  // What the last whole scan counted.
  ListTimes times_;
  afx::WorkerThread worker_;
  std::shared_ptr<Returns> returns_;
  bool timerSet_ = false;
};

}  // namespace orvelle
