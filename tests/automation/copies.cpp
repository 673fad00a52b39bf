#include "copies.h"

#include <tlhelp32.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "res/resource.h"
#include "tests/support/text_conversion.h"
#include "tests/support/top_level_windows.h"
#include "tests/support/user_files_apart.h"
#include "win32/registry_text.h"
#include "win32/unique_process_information.h"

namespace orvelle::automation_test {

namespace {

// Wine by default maps drive Z: to the Unix root, so "/b/Orvelle.exe" becomes "Z:\b\Orvelle.exe".
// The path must be absolute.
std::string WindowsPathOf(std::string unixPath) {
  std::replace(unixPath.begin(), unixPath.end(), '/', '\\');
  return "Z:" + unixPath;
}

using test::Ansi;
using test::Wide;

// Across processes the ANSI text messages come back garbled under Wine; the wide ones do not.
std::string TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!::SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return {};
  // WM_GETTEXT counts the terminator in the buffer size but not in its result: for "Orvelle" the
  // buffer holds 8 characters, 7 are reported, and the resize below drops the rest.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!::SendMessageTimeoutW(window, WM_GETTEXT, text.size(), LPARAM(text.data()), SMTO_ABORTIFHUNG,
                             5000, &copied))
    return {};
  text.resize(copied);
  return Ansi(text);
}

std::string ClassNameOf(HWND window) {
  std::wstring name(256, L'\0');  // class names are at most 256 characters
  name.resize(size_t(::GetClassNameW(window, name.data(), int(name.size()))));
  return Ansi(name);
}

// "#32770" is the window class the system gives dialogs, message boxes included, so the callers
// must still tell the two apart.
std::vector<HWND> TopLevelDialogsOf(DWORD processId) {
  std::vector<HWND> dialogs;
  for (HWND window : test::TopLevelWindowsOf(processId))
    if (ClassNameOf(window) == "#32770") dialogs.push_back(window);
  return dialogs;
}

void PostOrThrow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!::PostMessageW(window, message, wParam, lParam))
    throw std::runtime_error("cannot post message " + std::to_string(message));
}

}  // namespace

// Tests the condition before the deadline, so even a zero timeout checks it once. The condition
// runs many times and must bear repeating; time spent inside it can stretch the wait beyond the
// timeout.
bool WaitUntil(const std::function<bool()>& done, Milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    MSG message;
    // The calling thread is a single-threaded apartment, where COM delivers incoming calls as
    // window messages. Sleeping without this loop would hold them up for the whole wait.
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
    ::Sleep(20);
  }
}

std::string OrvelleExePath() { return WindowsPathOf(ORVELLE_EXE_UNIX_PATH); }
std::string DyingClientPath() { return WindowsPathOf(DYING_CLIENT_UNIX_PATH); }

std::set<DWORD> OrvelleProcessIds() {
  std::set<DWORD> ids;
  // A failed snapshot is INVALID_HANDLE_VALUE, not null, as with CreateFileW, hence the owner used
  // for files.
  afx::UniqueFile snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) throw std::runtime_error("no process snapshot");
  PROCESSENTRY32W entry{};
  // Process32FirstW fails unless the size is set beforehand.
  entry.dwSize = sizeof(entry);
  for (BOOL more = ::Process32FirstW(snapshot.Get(), &entry); more;
       more = ::Process32NextW(snapshot.Get(), &entry)) {
    if (::lstrcmpiW(entry.szExeFile, L"Orvelle.exe") == 0) ids.insert(entry.th32ProcessID);
  }
  return ids;
}

Process Process::Open(DWORD id) {
  // One right for each use: SYNCHRONIZE for the waits, PROCESS_TERMINATE for Kill, the query right
  // for ExitCode. While the handle is open, Windows does not give the id to another process.
  afx::UniqueKernelHandle handle(
      ::OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
  if (!handle) throw std::runtime_error("cannot open process " + std::to_string(id));
  return Process(std::move(handle), id);
}

Process Process::Start(const std::string& exe, const std::string& arguments, const std::string& outputFile) {
  test::KeepUserFilesApart();
  std::wstring commandLine = Wide("\"" + exe + "\"" + (arguments.empty() ? "" : " " + arguments));
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  afx::UniqueFile output;
  if (!outputFile.empty()) {
    SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
    output.Reset(::CreateFileW(Wide(outputFile).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!output) throw std::runtime_error("cannot write " + outputFile);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output.Get();
    startup.hStdError = output.Get();
  }
  afx::UniqueProcessInformation started;
  if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, output ? TRUE : FALSE, 0, nullptr, nullptr,
                        &startup, started.Put()))
    throw std::runtime_error("cannot start " + exe);
  const DWORD id = started.ProcessId();
  return Process(started.TakeProcess(), id);
}

// Holds for processes from Open as well as Start: one that still runs when its Process goes is
// killed, so a test that fails early leaves none behind.
Process::~Process() {
  if (handle_ && IsRunning()) Kill();
}

bool Process::IsRunning() const { return ::WaitForSingleObject(handle_.Get(), 0) == WAIT_TIMEOUT; }

bool Process::EndsWithin(Milliseconds timeout) const {
  return WaitUntil([this] { return !IsRunning(); }, timeout);
}

// Meaningful only once the process has ended: STILL_ACTIVE is what Windows reports for a running
// one, and also the answer here when the query fails.
DWORD Process::ExitCode() const {
  DWORD code = 0;
  return ::GetExitCodeProcess(handle_.Get(), &code) ? code : STILL_ACTIVE;
}

// TerminateProcess returns before the process is gone, so the wait gives it up to five seconds.
// The nonzero exit code keeps a killed copy from passing for one that ended cleanly.
void Process::Kill() {
  ::TerminateProcess(handle_.Get(), 99);
  ::WaitForSingleObject(handle_.Get(), 5000);
}

CopyReaper::~CopyReaper() {
  for (DWORD id : NewCopies()) {
    // Open throws when the id is already gone. Catching it for each id lets the loop reach the
    // remaining copies and keeps the exception inside the destructor.
    try {
      Process::Open(id).Kill();
    } catch (const std::runtime_error&) {
      // It ended on its own in the meantime.
    }
  }
}

std::set<DWORD> CopyReaper::NewCopies() const {
  std::set<DWORD> copies;
  for (DWORD id : OrvelleProcessIds())
    if (!before_.count(id)) copies.insert(id);
  return copies;
}

// Visibility is not asked for, since the tests also look up the main window after a quit has
// hidden it. Having no owner sets it apart from dialogs that belong to another window.
HWND MainWindowOf(DWORD processId) {
  for (HWND dialog : TopLevelDialogsOf(processId))
    if (!::GetWindow(dialog, GW_OWNER) && TextOf(dialog) == "Orvelle") return dialog;
  return nullptr;
}

// Control 0xFFFF holds the message text that MessageBoxText reads. Requiring a Yes button as well
// leaves out boxes that merely inform.
HWND MessageBoxOf(DWORD processId) {
  for (HWND dialog : TopLevelDialogsOf(processId))
    if (::IsWindowVisible(dialog) && ::GetDlgItem(dialog, 0xFFFF) && ::GetDlgItem(dialog, IDYES))
      return dialog;
  return nullptr;
}

std::string MessageBoxText(HWND box) { return TextOf(::GetDlgItem(box, 0xFFFF)); }

void AnswerYes(HWND box) {
  PostOrThrow(box, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), LPARAM(::GetDlgItem(box, IDYES)));
}

const char* NameOf(QuitWay way) {
  switch (way) {
    case QuitWay::QuitCommand: return "QuitCommand";
    case QuitWay::EscapeKey: return "EscapeKey";
    case QuitWay::TitleBarClose: return "TitleBarClose";
  }
  return "?";
}

void StartQuit(HWND mainWindow, QuitWay way) {
  switch (way) {
    case QuitWay::QuitCommand:  // the menu command "Quit"
      PostOrThrow(mainWindow, WM_COMMAND, MAKEWPARAM(ID_FILE_QUIT, 0), 0);
      break;
    case QuitWay::EscapeKey:  // the dialog's message loop turns it into the Cancel command
      // The last argument is the usual keystroke data: repeat count 1 and scan code 1 for Escape.
      // The key-up message adds the two top bits, for a key that was down and is now released.
      PostOrThrow(mainWindow, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
      PostOrThrow(mainWindow, WM_KEYUP, VK_ESCAPE, 0xC0010001);
      break;
    case QuitWay::TitleBarClose:  // what the title bar's close button sends
      PostOrThrow(mainWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
  }
}

std::string DefaultValue(HKEY root, const std::string& key) {
  return test::Utf8(afx::ReadRegistryText(root, test::FromUtf8(key).c_str()).value_or(std::wstring()));
}

void SetDefaultValue(HKEY root, const std::string& key, const std::string& value) {
  if (afx::WriteRegistryText(root, test::FromUtf8(key).c_str(), nullptr, test::FromUtf8(value)) !=
      ERROR_SUCCESS)
    throw std::runtime_error("cannot write key " + key);
}

// Removes the key with all its subkeys. A missing key counts as success, because HKEY_CLASSES_ROOT
// is a merged view of the user's and the machine's classes: deleting there can already have
// removed the entry under Software\Classes.
void DeleteKey(HKEY root, const std::string& key) {
  LSTATUS status = ::RegDeleteTreeA(root, key.c_str());
  if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
    throw std::runtime_error("cannot delete key " + key);
}

}  // namespace orvelle::automation_test
