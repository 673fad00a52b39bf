// Stands in for the player in tests. It writes down how it was started into
// received-<process id>.txt beside itself, then stays as long as a file "hold" lies there.
//
// The record is a list of fields, each "<name> <length>\n<bytes>\n": "pid", "line" (the command
// line), "show" (the show state it was given, or "none"), then one "crt" field for each
// argument the C runtime gave wmain() and one "shell" field for each argument
// CommandLineToArgvW splits out. Text is in UTF-8: no character of a name is lost.
#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>

#include <string>

#include "tests/support/text_conversion.h"
#include "win32/unique_handle.h"

namespace {

using orvelle::test::Utf8;

void AddField(std::string& record, const char* name, const std::string& value) {
  record += name;
  record += ' ' + std::to_string(value.size()) + '\n' + value + '\n';
}

std::wstring OwnFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, &path[0], DWORD(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return path.substr(0, path.find_last_of(L'\\'));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::string record;
  AddField(record, "pid", std::to_string(::GetCurrentProcessId()));
  AddField(record, "line", Utf8(::GetCommandLineW()));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  ::GetStartupInfoW(&startup);
  AddField(record, "show",
           (startup.dwFlags & STARTF_USESHOWWINDOW) ? std::to_string(startup.wShowWindow)
                                                    : std::string("none"));
  for (int i = 0; i < argc; ++i) AddField(record, "crt", Utf8(argv[i]));
  int count = 0;
  wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  afx::UniqueLocalMemory owner(arguments);
  for (int i = 0; arguments && i < count; ++i) AddField(record, "shell", Utf8(arguments[i]));

  // Written whole under another name first, so that a reader never sees half of it.
  const std::wstring folder = OwnFolder();
  const std::wstring name = folder + L"\\received-" + std::to_wstring(::GetCurrentProcessId());
  {
    afx::UniqueFile file(::CreateFileW((name + L".tmp").c_str(), GENERIC_WRITE, 0, nullptr,
                                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (!file || !::WriteFile(file.Get(), record.data(), DWORD(record.size()), &written, nullptr)) {
      return 1;
    }
  }
  if (!::MoveFileW((name + L".tmp").c_str(), (name + L".txt").c_str())) return 1;

  const std::wstring hold = folder + L"\\hold";
  for (int waited = 0;
       waited < 60000 && ::GetFileAttributesW(hold.c_str()) != INVALID_FILE_ATTRIBUTES;
       waited += 20) {
    ::Sleep(20);
  }
  return 0;
}
