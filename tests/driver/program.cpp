/*
 * Starts a program under test, finds its windows and sees to its end. The constructor keeps the
 * process id, used to find the top-level windows, and the process handle, used to tell whether it
 * still runs. WaitForMainWindow must come before MainWindow, and it also sets what OtherDialogs
 * leaves out. The waits fail with a message naming the program, so a test that hangs or crashes
 * says where.
 */
#include "tests/driver/program.h"

#include "tests/driver/cross_process_messages.h"
#include "tests/driver/window_reading.h"
#include "tests/support/text_conversion.h"
#include "tests/support/top_level_windows.h"
#include "tests/support/user_files_apart.h"
#include "win32/unique_process_information.h"

namespace orvelle::e2e {
namespace {

bool IsDialogWindow(HWND window) { return ClassName(window) == "#32770"; }

// Gives "app.exe" for "C:\dir\app.exe", and the whole string when it has no slash; used in failure
// messages.
std::string ProgramName(const std::string& exe) {
  const auto slash = exe.find_last_of("\\/");
  return slash == std::string::npos ? exe : exe.substr(slash + 1);
}

}  // namespace

namespace {

// The test's own environment with the variables set, as CreateProcessW takes it: each
// "name=value" ended by a NUL, and a NUL after the last.
std::wstring EnvironmentWith(const std::vector<Program::Variable>& variables) {
  std::wstring block;
  const wchar_t* own = ::GetEnvironmentStringsW();
  // The block is a run of NUL-ended entries, so each step skips one entry and its NUL, and an
  // empty entry ends the loop.
  for (const wchar_t* at = own; at && *at; at += ::lstrlenW(at) + 1) {
    const std::wstring entry(at);
    bool replaced = false;
    // An entry is dropped when a given name matches it without regard to case and "=" follows
    // directly: PATH replaces "Path=..." but leaves "PATHEXT=..." alone.
    for (const Program::Variable& variable : variables)
      replaced |= entry.size() > variable.name.size() && entry[variable.name.size()] == L'=' &&
                  ::CompareStringOrdinal(entry.c_str(), int(variable.name.size()),
                                         test::FromUtf8(variable.name).c_str(), -1, TRUE) == CSTR_EQUAL;
    if (!replaced) block += entry + L'\0';
  }
  if (own) ::FreeEnvironmentStringsW(const_cast<wchar_t*>(own));
  for (const Program::Variable& variable : variables)
    block += test::FromUtf8(variable.name + "=" + variable.value) + L'\0';
  return block + L'\0';
}

}  // namespace

Program::Program(const std::string& exe, const std::string& arguments, const std::string& folder,
                 const std::vector<Variable>& variables)
    : name_(ProgramName(exe)) {
  test::KeepUserFilesApart();
  // The quotes keep a path with spaces together as the program's first argument.
  std::string commandLine = "\"" + exe + "\"";
  if (!arguments.empty()) commandLine += " " + arguments;
  // A named, writable string, because CreateProcessW may change the command line it is given.
  std::wstring wideCommandLine = test::FromUtf8(commandLine);
  const std::wstring wideFolder = test::FromUtf8(folder);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  afx::UniqueProcessInformation started;
  // Without variables a null pointer is passed below instead, and the program inherits the test's
  // environment.
  std::wstring environment = variables.empty() ? L"" : EnvironmentWith(variables);
  if (!::CreateProcessW(test::FromUtf8(exe).c_str(), wideCommandLine.data(), nullptr, nullptr,
                        FALSE, CREATE_UNICODE_ENVIRONMENT,
                        variables.empty() ? nullptr : environment.data(),
                        folder.empty() ? nullptr : wideFolder.c_str(), &startup, started.Put()))
    Fail("cannot start " + commandLine + ": error " + std::to_string(::GetLastError()));
  id_ = started.ProcessId();
  process_ = started.TakeProcess();
}

Program::~Program() {
  // Keeps a program from outliving its test. A wait that runs out is passed over here, unlike in
  // EndByForce, since a destructor must not throw.
  if (process_ && IsRunning()) {
    ::TerminateProcess(process_.Get(), 1);
    ::WaitForSingleObject(process_.Get(), kAnswerTimeoutMs);
  }
}

void Program::EndByForce() {
  if (!IsRunning()) return;
  ::TerminateProcess(process_.Get(), 1);
  if (::WaitForSingleObject(process_.Get(), kAnswerTimeoutMs) != WAIT_OBJECT_0)
    Fail(name_ + " did not end when ended by force");
}

// A wait of 0 ms returns at once; WAIT_TIMEOUT means the process has not ended yet.
bool Program::IsRunning() const { return ::WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT; }

DWORD Program::WaitForExit(Duration timeout) {
  const DWORD waited = ::WaitForSingleObject(process_.Get(), DWORD(timeout.count()));
  if (waited != WAIT_OBJECT_0)
    Fail(name_ + " still runs " + std::to_string(timeout.count()) +
         " ms after it should have ended");
  // Asked only after the wait has succeeded, as a running process would give STILL_ACTIVE instead
  // of its own code.
  DWORD exitCode = 0;
  ::GetExitCodeProcess(process_.Get(), &exitCode);
  return exitCode;
}

// Meant to be called on each look of a wait, so that a program that ended early is reported at
// once with its exit code and not as a timeout.
void Program::ThrowIfEnded(const std::string& whileWaitingFor) const {
  if (IsRunning()) return;
  DWORD exitCode = 0;
  ::GetExitCodeProcess(process_.Get(), &exitCode);
  Fail(name_ + " ended with exit code " + std::to_string(exitCode) + " while waiting for " +
       whileWaitingFor);
}

std::vector<HWND> Program::TopLevelWindows() const { return test::TopLevelWindowsOf(id_); }

HWND Program::WaitForMainWindow(const std::string& caption, Duration timeout) {
  const std::string what = "the main window \"" + caption + "\" of " + name_;
  mainWindow_ = WaitFor(
      what,
      [&]() -> HWND {
        ThrowIfEnded(what);
        for (HWND window : TopLevelWindows()) {
          // The main window is itself a dialog, told from others by being visible, having no owner
          // and bearing the caption.
          if (!::IsWindowVisible(window) || Owner(window) || !IsDialogWindow(window)) continue;
          // A window that shows but does not answer yet is still starting (the first program
          // of a new prefix waits for Wine's services): asked again on the next look.
          try {
            if (WindowText(window) == caption) return window;
          } catch (const DriverFailure&) {
          }
        }
        return nullptr;
      },
      timeout);
  return mainWindow_;
}

HWND Program::MainWindow() const {
  if (!mainWindow_) Fail("the test asked for the main window before waiting for it");
  return mainWindow_;
}

// Until WaitForMainWindow has succeeded mainWindow_ is null, and the main window counts as one of
// these dialogs too.
std::vector<HWND> Program::OtherDialogs() const {
  std::vector<HWND> dialogs;
  for (HWND window : TopLevelWindows())
    if (window != mainWindow_ && ::IsWindowVisible(window) && IsDialogWindow(window))
      dialogs.push_back(window);
  return dialogs;
}

void Program::ExpectNoOtherDialog(Duration settle) const {
  const auto deadline = std::chrono::steady_clock::now() + settle;
  // The check comes before the clock, so even a settle time of 0 looks once.
  do {
    for (HWND dialog : OtherDialogs()) {
      std::string shown = "\"" + WindowText(dialog) + "\"";
      // 0xFFFF is the id of a message box's text, so the failure can quote what the box said.
      if (HWND text = FindControl(dialog, 0xFFFF)) shown += " saying \"" + WindowText(text) + "\"";
      Fail(name_ + " shows the dialog " + shown + " where it should show none");
    }
    PumpMessages();
    ::Sleep(15);
  } while (std::chrono::steady_clock::now() < deadline);
}

// Two checks, each with the full timeout, so the call can take up to twice as long.
// WaitForInputIdle covers only the program's first idle moment; the empty message then shows that
// this window's thread answers now.
void WaitUntilIdle(DWORD processId, HWND window, Duration timeout) {
  afx::UniqueKernelHandle process(
      ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, processId));
  if (!process) Fail("cannot open process " + std::to_string(processId));
  if (::WaitForInputIdle(process.Get(), DWORD(timeout.count())) != 0)
    Fail("process " + std::to_string(processId) + " never waited for input");
  DWORD_PTR answer = 0;
  if (!::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, UINT(timeout.count()),
                             &answer))
    Fail("the window of process " + std::to_string(processId) + " does not answer");
}

}  // namespace orvelle::e2e
