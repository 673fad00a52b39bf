// A program the test starts, and the top-level windows it shows: its main window and the
// dialogs it opens over it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/driver/waiting.h"
#include "win32/unique_handle.h"

namespace orvelle::e2e {

// A started program. Ends it by force if it is still running when the object goes, so that
// a failed test never leaves a copy behind.
class Program {
 public:
  // An environment variable the program gets in the place of the test's (UTF-8).
  struct Variable {
    std::string name;
    std::string value;
  };
  // `arguments` follow the quoted program path on the command line; an empty `folder`
  // keeps the test's working folder. All in UTF-8. The program's environment is the test's,
  // with `variables` set.
  explicit Program(const std::string& exe, const std::string& arguments = "",
                   const std::string& folder = "", const std::vector<Variable>& variables = {});
  ~Program();
  Program(Program&&) = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  DWORD Id() const { return id_; }
  // Ends it at once, as the task manager does or Windows once a session has ended, and waits
  // until it has gone.
  void EndByForce();
  bool IsRunning() const;
  // Waits for the process to end and gives its exit code.
  DWORD WaitForExit(Duration timeout = kWait);

  // The visible, unowned, top-level dialog ("#32770") of this process with this caption.
  HWND WaitForMainWindow(const std::string& caption = "Orvelle", Duration timeout = kStartWait);
  HWND MainWindow() const;

  // Top-level windows of this process, in Z order.
  std::vector<HWND> TopLevelWindows() const;
  // Visible top-level dialogs of this process other than the main window.
  std::vector<HWND> OtherDialogs() const;
  // Waits for one of them that `matches` (a message box, a file dialog...); fails if
  // the process ends first.
  template <class Matches>
  HWND WaitForDialog(const std::string& what, Matches matches, Duration timeout = kWait) const {
    return WaitFor(
        what,
        [&]() -> HWND {
          ThrowIfEnded(what);
          for (HWND dialog : OtherDialogs())
            if (matches(dialog)) return dialog;
          return nullptr;
        },
        timeout);
  }
  // Fails when no dialog but the main window shows after `settle`: for actions that must
  // not ask anything.
  void ExpectNoOtherDialog(Duration settle = Duration(500)) const;

 private:
  void ThrowIfEnded(const std::string& whileWaitingFor) const;

  afx::UniqueKernelHandle process_;
  DWORD id_ = 0;
  std::string name_;
  HWND mainWindow_ = nullptr;
};

// Waits until process `processId` has first run out of messages and waited for input, and
// `window` of it has answered a message since: what a program does at its first idle moment
// is done by then.
void WaitUntilIdle(DWORD processId, HWND window, Duration timeout = kWait);

}  // namespace orvelle::e2e
