// A class's table of the messages and commands it handles, each with its member handler.
// Every kind of entry takes a handler of exactly one signature, named as a member of the
// class itself, so a handler of the wrong signature or class does not compile. Entries are
// tried in table order; the first match handles.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <initializer_list>
#include <vector>

#include "win32/unique_handle.h"

template <class T>
class MessageMap {
 public:
  // Calls the entry's handler with what its kind takes from the message.
  using Invoker = void (*)(T& target, WPARAM wParam, LPARAM lParam, LRESULT& result);

  struct Entry {
    UINT message;
    UINT code;  // WM_COMMAND only: the notification code (0 for menus and clicks)
    UINT id;    // WM_COMMAND only: the control or command id
    Invoker invoke;
    // WM_COMMAND only: code 1, an accelerator's, is taken too.
    bool orAccelerator = false;
  };

  // One factory a kind: the handler is a template argument, so each entry's invoker is a
  // function of its own that calls it directly.
  template <void (T::*handler)(UINT command, LPARAM extra)>
  static Entry SysCommand() {
    return {WM_SYSCOMMAND, 0, 0, [](T& target, WPARAM wParam, LPARAM lParam, LRESULT&) {
              (target.*handler)(UINT(wParam), lParam);
            }};
  }
  template <void (T::*handler)()>
  static Entry Paint() {
    return {WM_PAINT, 0, 0, &CallAction<handler>};
  }
  template <HCURSOR (T::*handler)()>
  static Entry QueryDragIcon() {
    return {WM_QUERYDRAGICON, 0, 0,
            [](T& target, WPARAM, LPARAM, LRESULT& result) { result = LRESULT((target.*handler)()); }};
  }
  template <void (T::*handler)()>
  static Entry Close() {
    return {WM_CLOSE, 0, 0, &CallAction<handler>};
  }
  // A control's notification (LBN_DBLCLK, ...), as WM_COMMAND brings it.
  template <UINT notification, UINT controlId, void (T::*handler)()>
  static Entry Control() {
    return {WM_COMMAND, notification, controlId, &CallAction<handler>};
  }
  template <UINT buttonId, void (T::*handler)()>
  static Entry Clicked() {
    return Control<BN_CLICKED, buttonId, handler>();
  }
  // Menu commands arrive with code 0, as clicks do; the same command from an accelerator key
  // with code 1.
  template <UINT commandId, void (T::*handler)()>
  static Entry Command() {
    return {WM_COMMAND, 0, commandId, &CallAction<handler>, true};
  }

  template <void (T::*handler)(UINT key, UINT repeats, UINT flags)>
  static Entry KeyDown() {
    return {WM_KEYDOWN, 0, 0, [](T& target, WPARAM wParam, LPARAM lParam, LRESULT&) {
              (target.*handler)(UINT(wParam), LOWORD(lParam), HIWORD(lParam));
            }};
  }
  template <void (T::*handler)(UINT flags, POINT point)>
  static Entry LButtonDblClk() {
    return {WM_LBUTTONDBLCLK, 0, 0, [](T& target, WPARAM wParam, LPARAM lParam, LRESULT&) {
              (target.*handler)(UINT(wParam), POINT{short(LOWORD(lParam)), short(HIWORD(lParam))});
            }};
  }
  // The frame's size limits, which the handler may change in place.
  template <void (T::*handler)(MINMAXINFO* limits)>
  static Entry GetMinMaxInfo() {
    return {WM_GETMINMAXINFO, 0, 0, [](T& target, WPARAM, LPARAM lParam, LRESULT&) {
              (target.*handler)(reinterpret_cast<MINMAXINFO*>(lParam));
            }};
  }
  // The client area's new size, and how it came (SIZE_RESTORED, SIZE_MAXIMIZED, ...).
  template <void (T::*handler)(UINT type, int width, int height)>
  static Entry Size() {
    return {WM_SIZE, 0, 0, [](T& target, WPARAM wParam, LPARAM lParam, LRESULT&) {
              (target.*handler)(UINT(wParam), LOWORD(lParam), HIWORD(lParam));
            }};
  }
  template <void (T::*handler)()>
  static Entry Destroy() {
    return {WM_DESTROY, 0, 0, &CallAction<handler>};
  }
  // What the control wants of the dialog manager's keys: the handler gets the key's message
  // (null when the dialog manager asks in general) and answers DLGC_ flags.
  template <UINT (T::*handler)(const MSG* message)>
  static Entry GetDlgCode() {
    return {WM_GETDLGCODE, 0, 0, [](T& target, WPARAM, LPARAM lParam, LRESULT& result) {
              result = LRESULT((target.*handler)(reinterpret_cast<const MSG*>(lParam)));
            }};
  }
  // The drop is released (DragFinish) once the handler returns, whatever it did.
  template <void (T::*handler)(HDROP drop)>
  static Entry DropFiles() {
    return {WM_DROPFILES, 0, 0, [](T& target, WPARAM wParam, LPARAM, LRESULT&) {
              const afx::UniqueDrop drop(reinterpret_cast<HDROP>(wParam));
              (target.*handler)(drop.Get());
            }};
  }
  // A message of the program's own (WM_APP and above), or one a control answers itself
  // (LB_ADDSTRING, ...), its parameters as they come.
  template <UINT message, LRESULT (T::*handler)(WPARAM wParam, LPARAM lParam)>
  static Entry Message() {
    return {message, 0, 0, [](T& target, WPARAM wParam, LPARAM lParam, LRESULT& result) {
              result = (target.*handler)(wParam, lParam);
            }};
  }

  // An owner-drawn control asks its parent to draw it; the entry answers that it did.
  template <UINT controlId, void (T::*handler)(const DRAWITEMSTRUCT& item)>
  static Entry DrawItem() {
    return {WM_DRAWITEM, 0, controlId, [](T& target, WPARAM, LPARAM lParam, LRESULT& result) {
              (target.*handler)(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
              result = TRUE;
            }};
  }
  // The window is now on a monitor of another scale: its new DPI (the same both ways) and
  // the rectangle the system suggests for it there.
  template <void (T::*handler)(UINT dpi, const RECT& suggested)>
  static Entry DpiChanged() {
    return {WM_DPICHANGED, 0, 0, [](T& target, WPARAM wParam, LPARAM lParam, LRESULT&) {
              (target.*handler)(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            }};
  }

  MessageMap(std::initializer_list<Entry> entries) : entries_(entries) {}

  // Calls the handler of the first matching entry; false when no entry matches.
  bool Dispatch(T& target, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) const {
    for (const Entry& entry : entries_) {
      if (entry.message != message) continue;
      if (message == WM_COMMAND && !TakesCommand(entry, wParam)) continue;
      if (message == WM_DRAWITEM && entry.id != wParam) continue;
      entry.invoke(target, wParam, lParam, result);
      return true;
    }
    return false;
  }

 private:
  static bool TakesCommand(const Entry& entry, WPARAM wParam) {
    if (entry.id != LOWORD(wParam)) return false;
    return entry.code == HIWORD(wParam) || (entry.orAccelerator && HIWORD(wParam) == 1);
  }

  // The invoker of every kind whose handler takes nothing and answers nothing.
  template <void (T::*handler)()>
  static void CallAction(T& target, WPARAM, LPARAM, LRESULT&) {
    (target.*handler)();
  }

  std::vector<Entry> entries_;
};
