// Stands in for the player in tests. It writes down how it was started into
// received-<process id>.txt beside itself, then stays as long as a file "hold" lies there.
//
// The record is a list of fields, each "<name> <length>\n<bytes>\n": "pid", "line" (the command
// line), "show" (the show state it was given, or "none"), then one "crt" field for each
// argument the C runtime gave main() and one "shell" field for each argument
// CommandLineToArgvW splits out, in the ANSI code page.
#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>

#include <string>

#include "platform/unique_handle.h"
#include "tests/support/text_conversion.h"

namespace {

void AddField(std::string& record, const char* name, const std::string& value) {
  record += name;
  record += ' ' + std::to_string(value.size()) + '\n' + value + '\n';
}

std::string OwnFolder() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameA(nullptr, &path[0], DWORD(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return path.substr(0, path.find_last_of('\\'));
}

}  // namespace

int main(int argc, char** argv) {
  std::string record;
  AddField(record, "pid", std::to_string(::GetCurrentProcessId()));
  AddField(record, "line", ::GetCommandLineA());
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  ::GetStartupInfoA(&startup);
  AddField(record, "show",
           (startup.dwFlags & STARTF_USESHOWWINDOW) ? std::to_string(startup.wShowWindow)
                                                    : std::string("none"));
  for (int i = 0; i < argc; ++i) AddField(record, "crt", argv[i]);
  int count = 0;
  wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  afx::UniqueLocalMemory owner(arguments);
  for (int i = 0; arguments && i < count; ++i)
    AddField(record, "shell", orvelle::test::Ansi(arguments[i]));

  // Written whole under another name first, so that a reader never sees half of it.
  const std::string folder = OwnFolder();
  const std::string name = folder + "\\received-" + std::to_string(::GetCurrentProcessId());
  {
    afx::UniqueFile file(::CreateFileA((name + ".tmp").c_str(), GENERIC_WRITE, 0, nullptr,
                                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (!file || !::WriteFile(file.Get(), record.data(), DWORD(record.size()), &written, nullptr)) {
      return 1;
    }
  }
  if (!::MoveFileA((name + ".tmp").c_str(), (name + ".txt").c_str())) return 1;

  const std::string hold = folder + "\\hold";
  for (int waited = 0;
       waited < 60000 && ::GetFileAttributesA(hold.c_str()) != INVALID_FILE_ATTRIBUTES;
       waited += 20) {
    ::Sleep(20);
  }
  return 0;
}
