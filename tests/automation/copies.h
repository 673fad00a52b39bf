// What the automation tests see of the copies of Orvelle.exe, as a user and the system show
// them: processes, main windows, the quit question, and the registry entries of the class.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>

#include "win32/unique_handle.h"

namespace orvelle::automation_test {

using Milliseconds = std::chrono::milliseconds;
inline constexpr Milliseconds kPatience{15000};

// Asks `done` again and again, handling this thread's messages in between; true as soon as it
// says so, false once `timeout` has passed.
bool WaitUntil(const std::function<bool()>& done, Milliseconds timeout = kPatience);

// Windows paths of the programs under test (Wine shows the Unix file system as drive Z:).
std::string OrvelleExePath();
std::string DyingClientPath();

// --- Processes -----------------------------------------------------------------------

// The ids of the Orvelle.exe processes running now.
std::set<DWORD> OrvelleProcessIds();

// A process the test knows. Ended by force if it still runs when the object goes, so that a
// failed test leaves nothing behind.
class Process {
 public:
  static Process Open(DWORD id);
  // `arguments` follow the quoted program path on the command line; what it writes to its
  // standard output and error goes into `outputFile` when one is named.
  static Process Start(const std::string& exe, const std::string& arguments = "",
                       const std::string& outputFile = "");
  Process(Process&&) = default;
  ~Process();

  DWORD Id() const { return id_; }
  bool IsRunning() const;
  // Whether the process ends within `timeout`.
  bool EndsWithin(Milliseconds timeout = kPatience) const;
  DWORD ExitCode() const;  // STILL_ACTIVE while it runs
  void Kill();

 private:
  Process(afx::UniqueKernelHandle handle, DWORD id) : handle_(std::move(handle)), id_(id) {}
  afx::UniqueKernelHandle handle_;
  DWORD id_ = 0;
};

// Ends by force every Orvelle.exe that started while it lived and still runs when it goes.
class CopyReaper {
 public:
  CopyReaper() : before_(OrvelleProcessIds()) {}
  CopyReaper(const CopyReaper&) = delete;
  CopyReaper& operator=(const CopyReaper&) = delete;
  ~CopyReaper();

  // The copies started since the reaper was made.
  std::set<DWORD> NewCopies() const;

 private:
  std::set<DWORD> before_;
};

// --- Windows -------------------------------------------------------------------------

// The process's main window, its top-level dialog captioned "Orvelle", shown or hidden; null
// when it has none.
HWND MainWindowOf(DWORD processId);
// A message box that the process shows now, or null.
HWND MessageBoxOf(DWORD processId);
std::string MessageBoxText(HWND box);
// Presses its Yes button; the box goes by itself.
void AnswerYes(HWND box);

// Every way a user ends the main window.
enum class QuitWay { QuitCommand, EscapeKey, TitleBarClose };
const char* NameOf(QuitWay way);
// Posts the action: the question it raises blocks the window's thread until it is answered.
void StartQuit(HWND mainWindow, QuitWay way);

// --- Registry ------------------------------------------------------------------------

// The default value of a key; empty when the key or value is missing.
std::string DefaultValue(HKEY root, const std::string& key);
void SetDefaultValue(HKEY root, const std::string& key, const std::string& value);
void DeleteKey(HKEY root, const std::string& key);

}  // namespace orvelle::automation_test
