// The working list kept safe: within a second of every change of the list (its entries,
// their order, the selection), the list is written as this copy's working list (see
// WorkingListFiles). The list is read on the window's thread a piece at a time, never while
// long work has it, and written on a thread of its own, so the window never waits for it.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "framework/list_box.h"
#include "framework/worker_thread.h"
#include "platform/working_list_files.h"
#include "playlist/entry_blocks.h"
#include "playlist/outcome.h"

namespace orvelle {

class WorkingListKeeper {
 public:
  // What the list's state is now: how many times it changed so far (see
  // PlaylistBox::Changes), and whether it may be read now (no long work has it).
  // And whom to tell when the list cannot be kept: once, until it can be again.
  struct Sources {
    std::function<size_t()> changes;
    std::function<bool()> mayRead;
    std::function<void(const Outcome&)> cannotKeep;
  };
  // The messages its writer posts to the window, which hands kWrittenMessage to OnWritten.
  static constexpr UINT kWriterProgressMessage = WM_APP + 90;
  static constexpr UINT kWrittenMessage = WM_APP + 91;

  WorkingListKeeper() : writer_(kWriterProgressMessage, kWrittenMessage) {}
  ~WorkingListKeeper();
  WorkingListKeeper(const WorkingListKeeper&) = delete;
  WorkingListKeeper& operator=(const WorkingListKeeper&) = delete;

  // Starts keeping the list of `window`; the failure, told as cannotKeep is, when this copy
  // can keep none.
  Outcome Start(HWND window, const CListBox& list, Sources sources);
  bool Keeping() const { return files_.Claimed(); }
  // Takes the list another copy left as this copy's working list (see WorkingListFiles::Adopt).
  Outcome Adopt(const std::wstring& left);
  // Writes the list as it is now and waits for it: for Windows signing out or shutting down,
  // when no timer will come again.
  void WriteNow();
  // A normal end: the list as it is now becomes the last list (an empty one leaves the last
  // list as it was), and keeping ends.
  void EndNormally();

  void OnWritten();
  // Whether the working list holds the list as it is now, written whole.
  bool UpToDate() const { return everWritten_ && !writer_.Running() && !reading_ && Now() == written_; }

 private:
  static void CALLBACK OnTimer(HWND window, UINT message, UINT_PTR id, DWORD time);
  // Looks whether the list changed since it was last written, and reads it a piece at a time.
  void Look();
  // The state of the list to be written: its changes and its selection.
  struct State {
    size_t changes = 0;
    int selected = LB_ERR;
    bool operator==(const State& other) const {
      return changes == other.changes && selected == other.selected;
    }
  };
  State Now() const;
  void StartWriting(State state);
  void SetTimer(UINT delay);
  void Failed(const Outcome& failure);
  UINT_PTR TimerId() const { return reinterpret_cast<UINT_PTR>(this); }

  HWND window_ = nullptr;
  const CListBox* list_ = nullptr;
  Sources sources_;
  WorkingListFiles files_;
  afx::WorkerThread writer_;
  std::shared_ptr<const std::string> writing_;  // what the writer writes, until it has
  bool everWritten_ = false;
  State written_;        // what the working list holds, or is being written with
  Outcome writeResult_;  // how the last write went, set by the writer
  bool failing_ = false;       // the last write failed: tried again at the next change, or later
  ULONGLONG retryAt_ = 0;      // when it is tried again without a change
  bool toldOfFailure_ = false; // cannotKeep was told since the last write that went well
  bool reading_ = false;
  State readingFrom_;    // the list's state when the reading began
  EntryBlocks read_;     // what was read of it so far
};

}  // namespace orvelle
