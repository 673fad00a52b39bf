// A class's table of the messages and commands it handles, each with its member handler.
// Every kind of entry takes a handler of exactly one signature, so a handler of the wrong
// signature does not compile. Entries are tried in table order; the first match handles.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <vector>

template <class T>
class MessageMap {
 public:
  using Action = void (T::*)();
  using SysCommandHandler = void (T::*)(UINT command, LPARAM extra);
  using QueryIconHandler = HCURSOR (T::*)();

  struct Entry {
    UINT message;
    UINT code;  // WM_COMMAND only: the notification code (0 for menus and clicks)
    UINT id;    // WM_COMMAND only: the control or command id
    Action action;
    SysCommandHandler sysCommand;
    QueryIconHandler queryIcon;
  };

  static Entry SysCommand(SysCommandHandler handler) {
    return {WM_SYSCOMMAND, 0, 0, nullptr, handler, nullptr};
  }
  static Entry Paint(Action handler) { return {WM_PAINT, 0, 0, handler, nullptr, nullptr}; }
  static Entry QueryDragIcon(QueryIconHandler handler) {
    return {WM_QUERYDRAGICON, 0, 0, nullptr, nullptr, handler};
  }
  static Entry Close(Action handler) { return {WM_CLOSE, 0, 0, handler, nullptr, nullptr}; }
  static Entry Clicked(UINT buttonId, Action handler) {
    return {WM_COMMAND, BN_CLICKED, buttonId, handler, nullptr, nullptr};
  }
  // Menu commands arrive with code 0, as clicks do.
  static Entry Command(UINT commandId, Action handler) {
    return {WM_COMMAND, 0, commandId, handler, nullptr, nullptr};
  }

  MessageMap(std::initializer_list<Entry> entries) : entries_(entries) {}

  // Calls the handler of the first matching entry; false when no entry matches.
  bool Dispatch(T& target, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) const {
    for (const Entry& entry : entries_) {
      if (entry.message != message) continue;
      if (message == WM_COMMAND && (entry.code != HIWORD(wParam) || entry.id != LOWORD(wParam)))
        continue;
      if (entry.sysCommand) (target.*entry.sysCommand)(UINT(wParam), lParam);
      else if (entry.queryIcon) result = LRESULT((target.*entry.queryIcon)());
      else (target.*entry.action)();
      return true;
    }
    return false;
  }

 private:
  std::vector<Entry> entries_;
};
