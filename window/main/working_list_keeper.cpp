#include "working_list_keeper.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <string>
#include <utility>

#include "platform/system_error.h"
#include "playlist/kept_list.h"
#include "window/list/listed_texts.h"

namespace orvelle {
namespace {

// How often the list is looked at for a change, in milliseconds: a change is written well
// within a second.
constexpr UINT kLookEvery = 250;
// How long one piece of reading holds the window.
constexpr std::chrono::milliseconds kPieceTime{25};
// How many entries a piece reads between two looks at the clock.
constexpr int kReadPerLook = 256;
// How long after a failed write the same list is written again, in milliseconds: a full disk
// is not read and written again four times a second.
constexpr ULONGLONG kRetryAfter = 5000;

}  // namespace

WorkingListKeeper::~WorkingListKeeper() {
  if (window_) ::KillTimer(window_, TimerId());
}

Outcome WorkingListKeeper::Start(HWND window, const CListBox& list, Sources sources) {
  sources_ = std::move(sources);
  const Outcome claimed = files_.Claim();
  if (!claimed) {
    Failed(claimed);
    return claimed;
  }
  window_ = window;
  list_ = &list;
  SetTimer(kLookEvery);
  return Outcome::Success();
}

void WorkingListKeeper::Failed(const Outcome& failure) {
  if (toldOfFailure_) return;
  toldOfFailure_ = true;  // first: the telling may wait for the user while timers go on
  if (sources_.cannotKeep) sources_.cannotKeep(failure);
}

void WorkingListKeeper::SetTimer(UINT delay) { ::SetTimer(window_, TimerId(), delay, &OnTimer); }

void CALLBACK WorkingListKeeper::OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
  reinterpret_cast<WorkingListKeeper*>(id)->Look();
}

WorkingListKeeper::State WorkingListKeeper::Now() const { return {sources_.changes(), list_->GetCurSel()}; }

void WorkingListKeeper::Look() {
  SetTimer(kLookEvery);
  if (!Keeping() || writer_.Running()) return;
  // Long work changes the list a piece at a time, or reads it for itself: what is read now
  // would be neither the list before nor after.
  if (!sources_.mayRead()) {
    reading_ = false;
    return;
  }
  const State now = Now();
  if (!reading_ || now.changes != readingFrom_.changes) {
    if (!reading_ && everWritten_ && now == written_ && (!failing_ || ::GetTickCount64() < retryAt_))
      return;
    reading_ = true;
    read_ = {};
  }
  readingFrom_ = now;
  try {
    const int count = list_->GetCount();
    int next = int(read_.Count());
    const auto until = std::chrono::steady_clock::now() + kPieceTime;
    while (next < count && std::chrono::steady_clock::now() < until) {
      const int end = std::min(count, next + kReadPerLook);
      ReadEntries(*list_, next, end, [&](std::wstring_view entry) { read_.Add(entry); });
      next = end;
    }
    if (next < count) {
      SetTimer(USER_TIMER_MINIMUM);  // the next piece, once input and drawing have gone first
      return;
    }
  } catch (const std::bad_alloc&) {
    // Tried again at the next look, when memory may be back.
    reading_ = false;
    read_ = {};
    return;
  }
  reading_ = false;
  StartWriting(readingFrom_);
}

void WorkingListKeeper::StartWriting(State state) {
  auto entries = std::make_shared<EntryBlocks>();
  entries->Swap(read_);
  const long selected = state.selected;
  const DWORD started = writer_.Start(window_, [this, entries, selected](afx::WorkProgress&) {
    try {
      writeResult_ = files_.Write(KeptListBytes(*entries, selected));
    } catch (const std::bad_alloc&) {
      writeResult_ = SystemFailure(ERROR_NOT_ENOUGH_MEMORY);
    }
  });
  if (started != ERROR_SUCCESS) return;  // tried again at the next look
  written_ = state;
  everWritten_ = true;
}

Outcome WorkingListKeeper::Adopt(const std::wstring& left) {
  // What the writer is writing is older than the list taken.
  if (writer_.Running()) writer_.Join();
  reading_ = false;
  read_ = {};
  return files_.Adopt(left);
}

void WorkingListKeeper::OnWritten() {
  if (writer_.Running()) writer_.Join();
  failing_ = !writeResult_;
  if (!failing_) {
    toldOfFailure_ = false;
    return;
  }
  retryAt_ = ::GetTickCount64() + kRetryAfter;
  Failed(writeResult_);
}

void WorkingListKeeper::WriteNow() {
  if (!Keeping()) return;
  if (writer_.Running()) writer_.Join();
  reading_ = false;
  read_ = {};
  try {
    EntryBlocks entries;
    ReadEachEntry(*list_, [&](std::wstring_view entry) { entries.Add(entry); });
    files_.Write(KeptListBytes(entries, list_->GetCurSel()));
    written_ = Now();
    everWritten_ = true;
  } catch (const std::bad_alloc&) {
    // What was written last stays.
  }
}

void WorkingListKeeper::EndNormally() {
  if (!Keeping()) return;
  WriteNow();
  ::KillTimer(window_, TimerId());
  files_.EndNormally(list_->GetCount() > 0);
}

}  // namespace orvelle
