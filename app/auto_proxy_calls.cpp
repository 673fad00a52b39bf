// The automation object's calls: each works on the window's list as the window's own commands
// do, and a failure says what the window's message would.
#include <new>

#include "auto_proxy.h"
#include "automation_errors.h"
#include "exception_reason.h"
#include "bstr_text.h"
#include "framework/com_error.h"
#include "framework/modal_ui.h"
#include "framework/text_enumerator.h"
#include "platform/player_launch.h"
#include "platform/system_error.h"
#include "playlist/player_command.h"
#include "window/drop_contents.h"
#include "window/list_commands.h"
#include "window/playlist_files.h"
#include "window/user_messages.h"
#include "window/within_memory.h"

using orvelle::Outcome;
using orvelle::PlaylistBox;

namespace {

bool NamesEntry(const PlaylistBox& playlist, LONG index) { return index >= 1 && index <= playlist.Count(); }

}  // namespace

HRESULT COrvelleDlgAutoProxy::Refuse(HRESULT code, const std::wstring& description) {
  return afx::ComError(__uuidof(IOrvelleApplication), code, description);
}

HRESULT COrvelleDlgAutoProxy::Failed(const Outcome& outcome, const std::wstring& message) {
  return Refuse(orvelle::ResultCode(outcome), message);
}

// The system would read the path only up to a NUL character: another file.
HRESULT COrvelleDlgAutoProxy::NamesNoFile(const std::wstring& path) {
  const Outcome outcome = orvelle::SystemFailure(ERROR_INVALID_NAME);
  return Failed(outcome, orvelle::CouldNotOpenMessage(path, outcome));
}

HRESULT COrvelleDlgAutoProxy::NoSuchEntry(const PlaylistBox& playlist, LONG index) {
  return Refuse(DISP_E_BADINDEX, orvelle::NoSuchEntryMessage(index, playlist.Count()));
}

HRESULT COrvelleDlgAutoProxy::Stopped(HRESULT code) noexcept {
  try {
    return Refuse(code, orvelle::ExceptionReason(code));
  } catch (...) {
    return code;  // no room even for the words
  }
}

template <class Work>
HRESULT COrvelleDlgAutoProxy::OnWindow(Work work, Changes changes) noexcept {
  try {
    if (afx::ModalUiOpen()) return Refuse(HRESULT_FROM_WIN32(ERROR_BUSY), orvelle::kWindowBusyMessage);
    const std::shared_ptr<COrvelleDlg> window = m_pWindow.lock();
    if (!window || !window->m_hWnd) return Refuse(RPC_E_DISCONNECTED, orvelle::kWindowGoneMessage);
    if (changes == Changes::kTheList && window->LongWorkRunning())
      return Refuse(HRESULT_FROM_WIN32(ERROR_BUSY), orvelle::kWindowWorkingMessage);
    return work(*window, PlaylistBox(window->m_playlist));
  } catch (...) {  // nothing crosses into COM
    return Stopped(afx::CurrentExceptionResult());
  }
}

HRESULT COrvelleDlgAutoProxy::OnFile(BSTR path, FileCommand command, FailureMessage message,
                                     Changes changes) {
  return OnWindow([&](COrvelleDlg&, const PlaylistBox& playlist) {
    const std::wstring file = orvelle::EntryText(path);
    // The system would read the path only up to a NUL character: another file.
    const Outcome outcome = file.find(L'\0') != std::wstring::npos
                                ? orvelle::SystemFailure(ERROR_INVALID_NAME)
                                : orvelle::WithinMemory([&] { return command(playlist, file); });
    return outcome ? S_OK : Failed(outcome, message(file, outcome));
  }, changes);
}

HRESULT COrvelleDlgAutoProxy::get_Count(LONG* count) {
  if (!count) return E_POINTER;
  return OnWindow([&](COrvelleDlg&, const PlaylistBox& playlist) {
    *count = playlist.Count();
    return S_OK;
  });
}

HRESULT COrvelleDlgAutoProxy::Item(LONG index, BSTR* path) {
  if (!path) return E_POINTER;
  *path = nullptr;
  return OnWindow([&](COrvelleDlg&, const PlaylistBox& playlist) {
    if (!NamesEntry(playlist, index)) return NoSuchEntry(playlist, index);
    *path = orvelle::NewBstr(playlist.Text(int(index - 1)));
    return *path ? S_OK : E_OUTOFMEMORY;
  });
}

HRESULT COrvelleDlgAutoProxy::_NewEnum(IUnknown** entries) {
  if (!entries) return E_POINTER;
  *entries = nullptr;
  return OnWindow([&](COrvelleDlg&, const PlaylistBox& playlist) {
    *entries = afx::NewTextEnumerator(playlist.Entries());
    return *entries ? S_OK : E_OUTOFMEMORY;
  });
}

HRESULT COrvelleDlgAutoProxy::Add(BSTR path, LONG* index) {
  return OnWindow([&](COrvelleDlg&, const PlaylistBox& playlist) {
    const std::wstring entry = orvelle::EntryText(path);
    if (entry.find(L'\0') != std::wstring::npos) {
      const Outcome outcome = Outcome::Failed(orvelle::Failure::kEntryHoldsNul);
      return Failed(outcome, orvelle::ReasonText(outcome));
    }
    const int added = playlist.Add(entry);
    if (added < 0) throw std::bad_alloc();  // the list has no room left
    if (index) *index = added + 1;
    return S_OK;
  }, Changes::kTheList);
}

HRESULT COrvelleDlgAutoProxy::Remove(LONG index) {
  return OnWindow([&](COrvelleDlg&, const PlaylistBox& playlist) {
    if (!NamesEntry(playlist, index)) return NoSuchEntry(playlist, index);
    playlist.Remove(int(index - 1));
    return S_OK;
  }, Changes::kTheList);
}

// Unlike the button, no question: the script asked.
HRESULT COrvelleDlgAutoProxy::Clear() {
  return OnWindow([&](COrvelleDlg&, const PlaylistBox& playlist) {
    playlist.Clear();
    return S_OK;
  }, Changes::kTheList);
}

HRESULT COrvelleDlgAutoProxy::Open(BSTR path) {
  return OnFile(path, &orvelle::OpenTextPlaylist, &orvelle::CouldNotOpenMessage, Changes::kTheList);
}

HRESULT COrvelleDlgAutoProxy::Save(BSTR path) {
  return OnFile(path, &orvelle::SaveTextPlaylist, &orvelle::NotSavedMessage, Changes::kNothing);
}

HRESULT COrvelleDlgAutoProxy::Import(BSTR path) {
  return OnFile(path, &orvelle::ImportM3u, &orvelle::CouldNotOpenMessage, Changes::kTheList);
}

HRESULT COrvelleDlgAutoProxy::get_Selected(LONG* index) {
  if (!index) return E_POINTER;
  return OnWindow([&](COrvelleDlg&, const PlaylistBox& playlist) {
    const int selected = playlist.Selected();
    *index = selected < 0 ? 0 : selected + 1;
    return S_OK;
  });
}

HRESULT COrvelleDlgAutoProxy::put_Selected(LONG index) {
  return OnWindow([&](COrvelleDlg&, const PlaylistBox& playlist) {
    if (index != 0 && !NamesEntry(playlist, index)) return NoSuchEntry(playlist, index);
    playlist.Select(int(index - 1));  // 0 selects none
    return S_OK;
  });
}

HRESULT COrvelleDlgAutoProxy::Play(LONG index) {
  return OnWindow([&](COrvelleDlg&, const PlaylistBox& playlist) {
    if (!NamesEntry(playlist, index)) return NoSuchEntry(playlist, index);
    const orvelle::PlayerStart started = orvelle::StartPlayer(playlist.Text(int(index - 1)));
    if (started.outcome) return S_OK;
    return Failed(started.outcome, orvelle::PlayerNotStartedMessage(started.program, started.outcome));
  });
}

HRESULT COrvelleDlgAutoProxy::get_Visible(VARIANT_BOOL* visible) {
  if (!visible) return E_POINTER;
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox&) {
    *visible = ::IsWindowVisible(window.m_hWnd) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  });
}

// A hidden window ends its copy once no object is held, as after a confirmed quit.
HRESULT COrvelleDlgAutoProxy::put_Visible(VARIANT_BOOL visible) {
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox&) {
    window.ShowWindow(visible ? SW_SHOW : SW_HIDE);
    return S_OK;
  });
}

HRESULT COrvelleDlgAutoProxy::Export(BSTR path, VARIANT_BOOL relative) {
  if (relative) {
    return OnFile(path, [](const PlaylistBox& playlist, const std::wstring& file) {
      return orvelle::ExportM3u(playlist, file, true);
    }, &orvelle::NotSavedMessage, Changes::kNothing);
  }
  return OnFile(path, [](const PlaylistBox& playlist, const std::wstring& file) {
    return orvelle::ExportM3u(playlist, file, false);
  }, &orvelle::NotSavedMessage, Changes::kNothing);
}

HRESULT COrvelleDlgAutoProxy::RemoveDuplicates(LONG* removed) {
  return OnWindow([&](COrvelleDlg&, const PlaylistBox& playlist) {
    const size_t gone = orvelle::RemoveDuplicateEntries(playlist);
    if (removed) *removed = LONG(gone);
    return S_OK;
  }, Changes::kTheList);
}

// From the entry at the index, or from the first for 0; nothing at all on an empty list.
HRESULT COrvelleDlgAutoProxy::PlayAll(LONG fromIndex) {
  return OnWindow([&](COrvelleDlg&, const PlaylistBox& playlist) {
    if (fromIndex != 0 && !NamesEntry(playlist, fromIndex)) return NoSuchEntry(playlist, fromIndex);
    if (playlist.Count() == 0) return S_OK;
    Outcome outcome;
    const std::wstring message = orvelle::PlayAllFrom(playlist, int(fromIndex) - 1, outcome);
    return outcome ? S_OK : Failed(outcome, message);
  });
}

// A playlist file that cannot be read is the call's error, as Import's is; folders it could
// not read are only told in LastProblems, and what it did read is added.
HRESULT COrvelleDlgAutoProxy::AddFrom(BSTR path, LONG* added) {
  return OnWindow([&](COrvelleDlg&, const PlaylistBox& playlist) {
    m_lastProblems.clear();
    const std::wstring from = orvelle::EntryText(path);
    if (from.find(L'\0') != std::wstring::npos) return NamesNoFile(from);
    orvelle::DropContents contents = orvelle::ReadDropContents({from});
    if (!contents.unreadableFiles.empty()) {
      const orvelle::UnreadableFile& file = contents.unreadableFiles.front();
      return Failed(file.outcome, orvelle::CouldNotOpenMessage(file.path, file.outcome));
    }
    m_lastProblems = orvelle::DropNotReadMessage({}, contents.unlistedFolders);
    const size_t count = contents.entries.size();
    playlist.AddAll(std::move(contents.entries));
    if (added) *added = LONG(count);
    return S_OK;
  }, Changes::kTheList);
}

HRESULT COrvelleDlgAutoProxy::get_LastProblems(BSTR* problems) {
  if (!problems) return E_POINTER;
  *problems = orvelle::NewBstr(m_lastProblems);
  return *problems ? S_OK : E_OUTOFMEMORY;
}

// The check runs in the call, as the script waits for its answer anyway; an entry that could
// not be checked stays.
HRESULT COrvelleDlgAutoProxy::RemoveMissing(LONG* removed) {
  return OnWindow([&](COrvelleDlg&, const PlaylistBox& playlist) {
    const orvelle::EntryCheck check = orvelle::CheckEntries(playlist.Entries(), {});
    const size_t gone = orvelle::RemoveMissingEntries(playlist, check);
    if (removed) *removed = LONG(gone);
    return S_OK;
  }, Changes::kTheList);
}

HRESULT COrvelleDlgAutoProxy::FindMoved(BSTR folder, LONG* found) {
  return OnWindow([&](COrvelleDlg&, const PlaylistBox& playlist) {
    m_lastProblems.clear();
    const std::wstring under = orvelle::EntryText(folder);
    if (under.find(L'\0') != std::wstring::npos) return NamesNoFile(under);
    const std::vector<std::wstring> entries = playlist.Entries();
    const orvelle::MovedSearch search = orvelle::SearchMoved(entries, under, {});
    const orvelle::MovedFiles moved = orvelle::ReplaceMoved(playlist, entries, search);
    m_lastProblems = orvelle::DropNotReadMessage({}, search.tree.unlisted);
    if (found) *found = LONG(moved.found.size());
    return S_OK;
  }, Changes::kTheList);
}
