// The main window's long commands, for its own handlers and for the automation object alike:
// the work off the window's thread through the runner, then what it brings into the list a
// piece at a time.
#include "orvelle_dlg.h"

#include <chrono>
#include <memory>
#include <utility>

#include "platform/within_memory.h"
#include "user_messages.h"
#include "window/commands/playlist_files.h"
#include "window/list/list_insertion.h"

using orvelle::Outcome;
using orvelle::Pieces;

namespace {

// How long one piece of putting entries in holds the window.
constexpr std::chrono::milliseconds kPieceTime{30};

}  // namespace

Pieces COrvelleDlg::FillInPieces(orvelle::SortedBlocks sorted, Opened then, int place) {
  std::shared_ptr<orvelle::ListFilling> filling = Playlist().Filling(std::move(sorted), place);
  return [filling, then = std::move(then)](size_t& done) {
    const bool more = filling->Continue(kPieceTime);
    done = filling->PutIn();
    if (!more) then(filling->Result());
    return more;
  };
}

Outcome COrvelleDlg::StartDrop(const std::vector<std::wstring>& paths, DropAdded added, int place) {
  struct Read {
    orvelle::DropContents contents;
    orvelle::SortedBlocks sorted;
  };
  const orvelle::ListOrdering ordering = Playlist().Ordering();
  return orvelle::WithinMemory([&] {
    return m_longWork.Start<Read>(
        m_hWnd, {orvelle::kAddingMusicCaption, orvelle::kAudioFilesFound},
        [paths, ordering](afx::WorkProgress& progress) {
          Read read;
          read.contents = orvelle::ReadDropContents(paths, [&](size_t found, const std::wstring& where) {
            return progress.Report(found, where);
          });
          if (!progress.Cancelled())
            read.sorted = orvelle::InListOrder(ordering, std::exchange(read.contents.entries, {}));
          return read;
        },
        [this, added, place](const Outcome& outcome, Read& read) -> Pieces {
          if (!outcome) {
            added(outcome, 0, read.contents);
            return {};
          }
          const size_t count = read.sorted.Count();
          if (count == 0) {
            added(outcome, 0, read.contents);
            return {};
          }
          Pieces pieces;
          const Outcome filling = orvelle::WithinMemory([&] {
            auto contents = std::make_shared<orvelle::DropContents>(std::move(read.contents));
            pieces = FillInPieces(std::move(read.sorted), [added, contents, count](const Outcome& in) {
              added(in, in ? count : 0, *contents);
            }, place);
            return Outcome::Success();
          });
          if (!filling) added(filling, 0, read.contents);
          return pieces;
        });
  });
}

Outcome COrvelleDlg::StartOpen(const std::wstring& path, bool m3u, Opened opened) {
  const orvelle::ListOrdering ordering = Playlist().Ordering();
  return orvelle::WithinMemory([&] {
    return m_longWork.Start<orvelle::EntriesRead>(
        m_hWnd, {orvelle::kOpeningCaption, orvelle::kEntriesRead},
        [path, m3u, ordering](afx::WorkProgress& progress) {
          const auto reading = [&](size_t entries) { progress.Report(entries, path); };
          return m3u ? orvelle::ReadM3uInOrder(path, ordering, reading)
                     : orvelle::ReadTextPlaylistInOrder(path, ordering, reading);
        },
        [this, opened](const Outcome& outcome, orvelle::EntriesRead& read) -> Pieces {
          Outcome result = outcome ? read.outcome : outcome;
          Pieces pieces;
          if (result && read.sorted.Count() > 0) {
            result = orvelle::WithinMemory([&] {
              pieces = FillInPieces(std::move(read.sorted), opened);
              return Outcome::Success();
            });
          }
          if (!pieces) opened(result);
          return pieces;
        },
        orvelle::LongWork::Sharing::kAlone);
  });
}

Outcome COrvelleDlg::StartCheck(Checked checked) {
  return orvelle::WithinMemory([&] {
    auto entries = std::make_shared<const std::vector<std::wstring>>(Playlist().Entries());
    return m_longWork.Start<orvelle::EntryCheck>(
        m_hWnd, {orvelle::kCheckingCaption, orvelle::kEntriesChecked},
        [entries](afx::WorkProgress& progress) {
          return orvelle::CheckEntries(*entries, [&](size_t done) {
            return progress.Report(done, done < entries->size() ? (*entries)[done] : L"");
          });
        },
        [entries, checked](const Outcome& outcome, orvelle::EntryCheck& check) -> Pieces {
          checked(outcome, *entries, check);
          return {};
        });
  });
}

Outcome COrvelleDlg::StartMovedSearch(const std::wstring& folder, Searched searched) {
  return orvelle::WithinMemory([&] {
    auto entries = std::make_shared<const std::vector<std::wstring>>(Playlist().Entries());
    return m_longWork.Start<orvelle::MovedSearch>(
        m_hWnd, {orvelle::kFindingCaption, orvelle::kFilesLookedAt},
        [entries, folder](afx::WorkProgress& progress) {
          return orvelle::SearchMoved(*entries, folder, [&](size_t count, const std::wstring& where) {
            return progress.Report(count, where);
          });
        },
        [entries, searched](const Outcome& outcome, orvelle::MovedSearch& search) -> Pieces {
          searched(outcome, *entries, search);
          return {};
        });
  });
}
