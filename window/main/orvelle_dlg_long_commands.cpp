// The main window's long commands, for its own handlers and for the automation object alike:
// the work off the window's thread through the runner, then what it brings into the list a
// piece at a time.
#include "orvelle_dlg.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <memory>
#include <utility>

#include "platform/file_names.h"
#include "platform/within_memory.h"
#include "playlist/duplicates.h"
#include "user_messages.h"
#include "window/commands/playlist_files.h"
#include "window/list/list_insertion.h"
#include "window/list/list_removal.h"
#include "window/list/listed_texts.h"

using orvelle::Outcome;
using orvelle::Pieces;

namespace {

// How long one piece of putting entries in, taking them out or reading them holds the window.
constexpr std::chrono::milliseconds kPieceTime{30};
// How many entries a piece reads between two looks at the clock.
constexpr int kReadPerLook = 256;

}  // namespace

// The returned piece is called again and again, each time putting entries in for about kPieceTime
// and setting done to the number in so far; it returns false once nothing is left. It shares
// ownership of the filling, so the filling lives as long as the piece or the final callback needs
// it.
Pieces COrvelleDlg::FillInPieces(orvelle::SortedBlocks sorted, Opened then, const std::wstring& stepName,
                                 int place) {
  // Taken before the first entry goes in and carried by the piece until StepDone, which closes the
  // step after the last one.
  const StepStart start = BeginStep();
  std::shared_ptr<orvelle::ListFilling> filling = Playlist().Filling(std::move(sorted), place);
  return [this, filling, then = std::move(then), start, stepName](size_t& done) {
    const bool more = filling->Continue(kPieceTime);
    done = filling->PutIn();
    if (!more) {
      // A filling that failed or put nothing in records no step.
      if (filling->Result() && filling->PutIn() > 0) {
        orvelle::ListStep step;
        step.name = stepName;
        step.in = filling->NewPlaces();
        StepDone(start, std::move(step));
      }
      // The caller hears of the result through ThenAfterEnd and not from inside the piece, which
      // still belongs to the running work.
      m_longWork.ThenAfterEnd([filling, then] { then(filling->Result()); });
    }
    return more;
  };
}

Pieces COrvelleDlg::RemoveInPieces(std::vector<size_t> indexes, Removed then, const std::wstring& stepName) {
  // The work may have begun by counting something else: duplicate removal starts with entries to
  // compare and goes on here to entries taken out.
  m_longWork.CountPiecesAs(orvelle::kEntriesTakenOut);
  // Read now, because indexes is moved into the removal below and its size means nothing
  // afterwards.
  const size_t count = indexes.size();
  const StepStart start = BeginStep();
  // The indexes are needed twice: the removal takes one set, and this copy becomes the recorded
  // step's list of what went out. It sits behind a shared pointer because the lambda's own
  // captures are const and could not be moved from.
  auto going = std::make_shared<std::vector<size_t>>(indexes);
  auto removal = std::make_shared<orvelle::ListRemoval>(m_playlist, std::move(indexes));
  return [this, removal, count, then = std::move(then), start, going, stepName](size_t& done) {
    const bool more = removal->Continue(kPieceTime);
    done = removal->TakenOut();
    if (!more) {
      if (removal->Result() && count > 0) {
        orvelle::ListStep step;
        step.name = stepName;
        step.out = std::move(*going);
        step.outTexts = removal->TakeTexts();
        StepDone(start, std::move(step));
      }
      m_longWork.ThenAfterEnd([removal, count, then] {
        // The caller gets the full count or 0, never a partial number: a removal of 40 that fails
        // reports 0, however many had gone.
        then(removal->Result(), removal->Result() ? count : 0);
      });
    }
    return more;
  };
}

Outcome COrvelleDlg::StartClear(Removed then) {
  return orvelle::WithinMemory([&] {
    // Clearing is a removal of every index, so four entries give 0, 1, 2, 3 and take the same path
    // as any other removal, recorded step included. The max keeps a negative count from turning
    // into a huge size.
    std::vector<size_t> every(size_t(std::max(Playlist().Count(), 0)));
    std::iota(every.begin(), every.end(), size_t(0));
    return m_longWork.StartPieces(m_hWnd, {orvelle::kRemovingCaption, orvelle::kEntriesTakenOut},
                                  RemoveInPieces(std::move(every), std::move(then), orvelle::kClearStep));
  });
}

// Runs in three stages: the entries are read in pieces, compared by the work function, and the
// duplicates then taken out in pieces. The callback then is called once the removal has ended, or
// earlier with 0 when there is nothing to remove or a stage fails.
Outcome COrvelleDlg::StartDuplicateRemoval(Removed then) {
  return orvelle::WithinMemory([&] {
    const int selected = Playlist().Selected();
    auto joined = std::make_shared<orvelle::JoinedEntries>();
    // Noted before reading begins, so that Unchanged can tell later whether the indexes found
    // still fit the list.
    const size_t changes = Playlist().Changes();
    Pieces reading = [this, joined](size_t& done) {
      const auto until = std::chrono::steady_clock::now() + kPieceTime;
      bool more = true;
      while (more && std::chrono::steady_clock::now() < until)
        more = Playlist().ReadMoreJoined(*joined, kReadPerLook);
      done = joined->Count();
      return more;
    };
    return m_longWork.Start<std::vector<size_t>>(
        m_hWnd, {orvelle::kComparingCaption, orvelle::kEntriesToCompare},
        [joined, selected](afx::WorkProgress& progress) {
          progress.Report(joined->Count(), L"");
          // The exchange leaves the shared object empty, so the texts belong to the comparison
          // alone. SIZE_MAX passes on that nothing is selected, as no entry can have that index.
          return orvelle::DuplicateIndexes(std::exchange(*joined, {}),
                                           selected == LB_ERR ? SIZE_MAX : size_t(selected),
                                           orvelle::UpperCaseFileName);
        },
        [this, then, changes](const Outcome& done, std::vector<size_t>& duplicates) -> Pieces {
          const Outcome outcome = Unchanged(done, changes);
          // Finding no duplicates is a success with 0 removed. The empty Pieces says that no work
          // in the list follows.
          if (!outcome || duplicates.empty()) {
            then(outcome, 0);
            return {};
          }
          Pieces pieces;
          // Preparing the removal can itself run out of memory. Then pieces stays empty and no
          // piece will ever call then, so it is called below; RemoveInPieces was given a copy,
          // which leaves this one usable.
          const Outcome removing = orvelle::WithinMemory([&] {
            pieces = RemoveInPieces(std::move(duplicates), then, orvelle::kRemoveDuplicatesStep);
            return Outcome::Success();
          });
          if (!removing) then(removing, 0);
          return pieces;
        },
        orvelle::LongWork::Sharing::kReadsGoOn, std::move(reading));
  });
}

Outcome COrvelleDlg::StartDrop(const std::vector<std::wstring>& paths, DropAdded added, int place,
                               const std::wstring& stepName) {
  struct Read {
    orvelle::DropContents contents;
    orvelle::SortedBlocks sorted;
  };
  // The ordering is taken from the list here and copied into the work function, which must not
  // touch the window's list itself.
  const orvelle::ListOrdering ordering = Playlist().Ordering();
  return orvelle::WithinMemory([&] {
    return m_longWork.Start<Read>(
        m_hWnd, {orvelle::kAddingMusicCaption, orvelle::kAudioFilesFound},
        [paths, ordering](afx::WorkProgress& progress) {
          Read read;
          read.contents = orvelle::ReadDropContents(paths, [&](size_t found, const std::wstring& where) {
            return progress.Report(found, where);
          });
          // After a cancel the sorting would be wasted, so it is skipped. Otherwise the entries
          // are moved out of contents, and what added receives later no longer holds them.
          if (!progress.Cancelled())
            read.sorted = orvelle::InListOrder(ordering, std::exchange(read.contents.entries, {}));
          return read;
        },
        [this, added, place, stepName](const Outcome& outcome, Read& read) -> Pieces {
          if (!outcome) {
            added(outcome, 0, read.contents);
            return {};
          }
          // Done before the count is looked at, so track information read from the drop is passed
          // on even when no entry is to be added.
          m_tracks.Suggest(std::exchange(read.contents.tracks, {}));
          const size_t count = read.sorted.Count();
          if (count == 0) {
            added(outcome, 0, read.contents);
            return {};
          }
          Pieces pieces;
          const Outcome filling = orvelle::WithinMemory([&] {
            // The callback runs long after read is gone, so the contents move into shared
            // ownership that lasts until added has been called.
            auto contents = std::make_shared<orvelle::DropContents>(std::move(read.contents));
            pieces = FillInPieces(std::move(read.sorted), [added, contents, count](const Outcome& in) {
              added(in, in ? count : 0, *contents);
            }, stepName.empty() ? orvelle::AddedStepName(count) : stepName, place);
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
        [this, opened, m3u](const Outcome& outcome, orvelle::EntriesRead& read) -> Pieces {
          // Two things can fail: the long work as a whole, and the reading of this file. The
          // work's own failure comes first, since read means something only when the work
          // succeeded.
          Outcome result = outcome ? read.outcome : outcome;
          if (result) m_tracks.Suggest(std::move(read.tracks));
          Pieces pieces;
          if (result && read.sorted.Count() > 0) {
            result = orvelle::WithinMemory([&] {
              pieces = FillInPieces(std::move(read.sorted), opened,
                                    m3u ? orvelle::kImportStep : orvelle::kOpenStep);
              return Outcome::Success();
            });
          }
          // Without pieces nothing else will call opened: the read failed, the filling could not
          // be prepared, or the playlist was empty, which counts as success. With pieces, the
          // filling calls it at its end, so it is never called from both places.
          if (!pieces) opened(result);
          return pieces;
        },
        orvelle::LongWork::Sharing::kAlone);
  });
}

// Reads at least one batch of kReadPerLook entries at a time and looks at the clock only between
// batches, so a piece can overrun kPieceTime by one batch.
Pieces COrvelleDlg::ReadInPieces(std::shared_ptr<orvelle::ListedTexts> listed) {
  return [this, listed](size_t& done) {
    const auto until = std::chrono::steady_clock::now() + kPieceTime;
    bool more = true;
    while (more && std::chrono::steady_clock::now() < until) more = listed->ReadMore(m_playlist, kReadPerLook);
    done = size_t(listed->Count());
    return more;
  };
}

// A failure passes through as it is; only a success is doubted. With 7 changes noted at the start
// and 8 now, the caller gets ERROR_BUSY and must not use the indexes found.
Outcome COrvelleDlg::Unchanged(const Outcome& outcome, size_t changesAtStart) const {
  // Nothing changes the list while long work runs; should it all the same, what the work
  // found no longer names the list's entries.
  if (outcome && Playlist().Changes() != changesAtStart) return orvelle::SystemFailure(ERROR_BUSY);
  return outcome;
}

Outcome COrvelleDlg::StartCheck(Checked checked) {
  struct Checking {
    std::vector<std::wstring> entries;
    orvelle::EntryCheck check;
  };
  return orvelle::WithinMemory([&] {
    auto listed = std::make_shared<orvelle::ListedTexts>();
    const size_t changes = Playlist().Changes();
    return m_longWork.Start<Checking>(
        m_hWnd, {orvelle::kCheckingCaption, orvelle::kEntriesChecked},
        [listed](afx::WorkProgress& progress) {
          Checking checking;
          // The check works on its own texts, and the shared ones are dropped right after, before
          // the long part begins.
          checking.entries = listed->Entries();
          *listed = {};
          const std::vector<std::wstring>& entries = checking.entries;
          checking.check = orvelle::CheckEntries(
              entries,
              [&](size_t done) {
                // The last report can have done equal to the number of entries, where
                // entries[done] would lie past the end: of three entries, 0 to 2 show a text and 3
                // shows none.
                return progress.Report(done, done < entries.size() ? entries[done] : L"");
              },
              [&] { return progress.Cancelled(); });
          return checking;
        },
        [this, checked, changes](const Outcome& outcome, Checking& checking) {
          // Whatever pieces checked returns become the rest of this same long work, so the caller
          // can act on the list without starting another.
          return checked(Unchanged(outcome, changes), checking.entries, checking.check);
        },
        orvelle::LongWork::Sharing::kReadsGoOn, ReadInPieces(listed));
  });
}

Outcome COrvelleDlg::StartMovedSearch(const std::wstring& folder, Searched searched) {
  struct Searching {
    std::vector<std::wstring> entries;
    orvelle::MovedSearch search;
  };
  return orvelle::WithinMemory([&] {
    auto listed = std::make_shared<orvelle::ListedTexts>();
    const size_t changes = Playlist().Changes();
    return m_longWork.Start<Searching>(
        m_hWnd, {orvelle::kFindingCaption, orvelle::kFilesLookedAt},
        [listed, folder](afx::WorkProgress& progress) {
          Searching searching;
          searching.entries = listed->Entries();
          *listed = {};
          searching.search = orvelle::SearchMoved(
              searching.entries, folder,
              [&](size_t count, const std::wstring& where) { return progress.Report(count, where); },
              [&] { return progress.Cancelled(); });
          return searching;
        },
        [this, searched, changes](const Outcome& outcome, Searching& searching) -> Pieces {
          // The caller is called on failure too and has to look at the outcome before using the
          // search. Unlike the check, nothing goes on into the list from here.
          searched(Unchanged(outcome, changes), searching.entries, searching.search);
          return {};
        },
        orvelle::LongWork::Sharing::kReadsGoOn, ReadInPieces(listed));
  });
}

Pieces COrvelleDlg::ReadBlocksInPieces(std::shared_ptr<orvelle::EntryBlocks> entries) {
  return [this, entries](size_t& done) {
    const int count = m_playlist.GetCount();
    const auto until = std::chrono::steady_clock::now() + kPieceTime;
    // How far the reading has come is not kept separately: the number of entries already added is
    // the index of the next one. Each entry must therefore be added exactly once and in list
    // order.
    int next = int(entries->Count());
    while (next < count && std::chrono::steady_clock::now() < until) {
      // The last batch is cut to the list's end: 600 entries are read as 0 to 255, 256 to 511 and
      // 512 to 599.
      const int end = std::min(count, next + kReadPerLook);
      orvelle::ReadEntries(m_playlist, next, end, [&](std::wstring_view entry) { entries->Add(entry); });
      next = end;
    }
    done = size_t(next);
    return next < count;
  };
}

// Reads all entries, has OrderOf work out the new order as a list of indexes, then puts the
// entries back in that order in pieces. The list is not touched until the order is known, so a
// failure before that leaves it as it was.
Outcome COrvelleDlg::StartReordering(orvelle::NewOrder order, Reordered then, const std::wstring& stepName,
                                     bool sortedAfter) {
  return orvelle::WithinMemory([&] {
    auto entries = std::make_shared<orvelle::EntryBlocks>();
    const size_t changes = Playlist().Changes();
    const LCID locale = Playlist().Locale();
    const StepStart start = BeginStep();
    Pieces reading = ReadBlocksInPieces(entries);
    return m_longWork.Start<std::vector<size_t>>(
        m_hWnd, {orvelle::kReorderingCaption, orvelle::kEntriesRead},
        [entries, order, locale](afx::WorkProgress& progress) {
          progress.Report(entries->Count(), L"");
          return orvelle::OrderOf(order, locale, *entries);
        },
        [this, entries, then, changes, start, stepName, sortedAfter](
            const Outcome& done, std::vector<size_t>& newOrder) -> Pieces {
          const Outcome outcome = Unchanged(done, changes);
          if (!outcome) {
            then(outcome);
            return {};
          }
          auto step = std::make_shared<orvelle::ListStep>();
          step->name = stepName;
          // Copied, not moved: the recorded step needs the order as well as the reordering, which
          // takes newOrder just below.
          step->order = newOrder;
          auto reordering = std::make_shared<orvelle::ListReordering>(
              m_playlist, std::exchange(*entries, {}), std::move(newOrder));
          return [this, reordering, then, start, step, sortedAfter](size_t& done) {
            const bool more = reordering->Continue(kPieceTime);
            done = reordering->PutIn();
            if (!more) {
              // Only a reordering that succeeded is recorded, together with whether the list is to
              // keep itself sorted afterwards. SetKeepsSorted switches the list over later, from
              // its own callback.
              if (reordering->Result()) StepDone(start, std::move(*step), sortedAfter);
              m_longWork.ThenAfterEnd([reordering, then] { then(reordering->Result()); });
            }
            return more;
          };
        },
        orvelle::LongWork::Sharing::kAlone, std::move(reading));
  });
}
