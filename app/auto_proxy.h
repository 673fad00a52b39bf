// COrvelleDlgAutoProxy: the object automation clients create. While it lives the copy runs,
// and while it is attached to the main window a confirmed quit only hides that window (see
// COrvelleDlg::AttachProxy). Its dual interface IOrvelleApplication (app/orvelle.idl) is the
// window's playlist: every call works on the list the user sees, on the window's thread, and
// is refused while a message box or file dialog of the window is open.
#pragma once

#include <string>

#include "framework/cmd_target.h"
#include "framework/dual_interface.h"
#include "framework/ole_object_factory.h"
#include "orvelle_h.h"
#include "playlist/outcome.h"
#include "window/main/orvelle_dlg.h"
#include "window/list/playlist_box.h"

class COrvelleDlgAutoProxy : public CCmdTarget, public afx::DualInterface<IOrvelleApplication> {
 public:
  COrvelleDlgAutoProxy();
  ~COrvelleDlgAutoProxy() override;

  static constexpr wchar_t kProgId[] = L"Orvelle.Application";
  static const CRuntimeClass runtimeClass;
  static COleObjectFactory factory;

  // The main window this object stands for; empty once the window has gone or has let go
  // of its proxies.
  COrvelleDlg::Link m_pWindow;

  // IOrvelleApplication; indexes start at 1.
  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override;
  HRESULT STDMETHODCALLTYPE Item(LONG index, BSTR* path) override;
  HRESULT STDMETHODCALLTYPE _NewEnum(IUnknown** entries) override;
  HRESULT STDMETHODCALLTYPE Add(BSTR path, LONG* index) override;
  HRESULT STDMETHODCALLTYPE Remove(LONG index) override;
  HRESULT STDMETHODCALLTYPE Clear() override;
  HRESULT STDMETHODCALLTYPE Open(BSTR path) override;
  HRESULT STDMETHODCALLTYPE Save(BSTR path) override;
  HRESULT STDMETHODCALLTYPE Import(BSTR path) override;
  HRESULT STDMETHODCALLTYPE get_Selected(LONG* index) override;
  HRESULT STDMETHODCALLTYPE put_Selected(LONG index) override;
  HRESULT STDMETHODCALLTYPE Play(LONG index) override;
  HRESULT STDMETHODCALLTYPE get_Visible(VARIANT_BOOL* visible) override;
  HRESULT STDMETHODCALLTYPE put_Visible(VARIANT_BOOL visible) override;
  HRESULT STDMETHODCALLTYPE Export(BSTR path, VARIANT_BOOL relative) override;
  HRESULT STDMETHODCALLTYPE RemoveDuplicates(LONG* removed) override;
  HRESULT STDMETHODCALLTYPE PlayAll(LONG fromIndex) override;
  HRESULT STDMETHODCALLTYPE AddFrom(BSTR path, LONG* added) override;
  HRESULT STDMETHODCALLTYPE get_LastProblems(BSTR* problems) override;
  HRESULT STDMETHODCALLTYPE RemoveMissing(LONG* removed) override;
  HRESULT STDMETHODCALLTYPE FindMoved(BSTR folder, LONG* found) override;
  HRESULT STDMETHODCALLTYPE get_Sorted(VARIANT_BOOL* sorted) override;
  HRESULT STDMETHODCALLTYPE put_Sorted(VARIANT_BOOL sorted) override;
  HRESULT STDMETHODCALLTYPE Move(LONG index, LONG newIndex) override;
  HRESULT STDMETHODCALLTYPE Sort() override;
  HRESULT STDMETHODCALLTYPE Shuffle() override;
  HRESULT STDMETHODCALLTYPE Insert(LONG index, BSTR path) override;
  // What is known of the tracks.
  HRESULT STDMETHODCALLTYPE Title(LONG index, BSTR* title) override;
  HRESULT STDMETHODCALLTYPE Artist(LONG index, BSTR* artist) override;
  HRESULT STDMETHODCALLTYPE Album(LONG index, BSTR* album) override;
  HRESULT STDMETHODCALLTYPE Length(LONG index, LONG* seconds) override;
  HRESULT STDMETHODCALLTYPE get_TotalLength(LONG* seconds) override;
  HRESULT STDMETHODCALLTYPE get_TagsPending(LONG* pending) override;
  HRESULT STDMETHODCALLTYPE Undo() override;
  HRESULT STDMETHODCALLTYPE Redo() override;
  HRESULT STDMETHODCALLTYPE get_CanUndo(VARIANT_BOOL* can) override;
  HRESULT STDMETHODCALLTYPE get_CanRedo(VARIANT_BOOL* can) override;

 private:
  using FileCommand = orvelle::Outcome (*)(const COrvelleDlg& window,
                                           const orvelle::PlaylistBox& playlist,
                                           const std::wstring& path);

  // Runs `work`, the call's command, with the window and its list, unless the window is busy
  // or gone, or its long work runs and refuses the command (see busy_rule.h); a failure it
  // returns is the client's COM error, and so is what it throws (see Stopped).
  template <class Work>
  HRESULT OnWindow(Work work, orvelle::PlaylistCommand command = orvelle::PlaylistCommand::kRead) noexcept;
  // One of the File menu's commands that write the file at the path; when it fails, the
  // client's error has the words of the window's message.
  HRESULT OnFile(BSTR path, FileCommand command, orvelle::PlaylistCommand which);
  // One text of the track of the entry at the index (counted from 1), empty when not known.
  HRESULT TrackText(LONG index, BSTR* text, orvelle::Utf16 orvelle::TrackInfo::*field);
  // Open and Import: the file read as the window's long work, which the call waits for.
  HRESULT OpenFile(BSTR path, bool m3u);
  // Sort and Shuffle: the list put in its new order as the window's long work.
  HRESULT Reorder(orvelle::NewOrder order);
  // Undo and Redo, waiting for the window's long work when the step is large; CanUndo and CanRedo.
  HRESULT TakeStep(bool redo);
  HRESULT CanTakeStep(bool redo, VARIANT_BOOL* can);
  // Waits for the long work the call started; the client's error when it was cancelled.
  static HRESULT WaitForWork(COrvelleDlg& window);
  // The client's COM error with these words.
  static HRESULT Refuse(HRESULT code, const std::wstring& description);
  static HRESULT Failed(const orvelle::Outcome& outcome, const std::wstring& message);
  // A call that an exception stopped (E_OUTOFMEMORY, E_UNEXPECTED): its code, with words where
  // there is room for them.
  static HRESULT Stopped(HRESULT code) noexcept;
  static HRESULT NoSuchEntry(const orvelle::PlaylistBox& playlist, LONG index);
  // A change of the order asked of a list kept sorted.
  static HRESULT KeptSorted();
  // The path a client gave for an entry; a NUL in it is the client's error (`refused`).
  static bool EntryFrom(BSTR path, std::wstring& entry, HRESULT& refused);
  // A path holding a NUL character, which names no file.
  static HRESULT NamesNoFile(const std::wstring& path);

  // What the last AddFrom or FindMoved could not read, in the words of a drop's message.
  std::wstring m_lastProblems;
};
