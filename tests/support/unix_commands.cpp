#include "tests/support/unix_commands.h"

#include <windows.h>

#include <stdexcept>

#include "playlist/player_command.h"
#include "tests/support/text_conversion.h"
#include "win32/unique_process_information.h"

namespace orvelle::test {
namespace {

// Quoted as the C runtime's rules split it back, which Wine follows for Unix programs too.
std::wstring Quoted(const std::string& utf8) { return QuoteArgument(FromUtf8(utf8)); }

}  // namespace

std::string UnixPathOf(const std::wstring& windowsPath) {
  // Wine's own export; the name it gives is on the process heap.
  using UnixFileName = char*(CDECL*)(const wchar_t*);
  const auto unixFileName = reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(
      ::GetProcAddress(::GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
  if (!unixFileName) throw std::runtime_error("not under Wine: no Unix paths");
  char* name = unixFileName(windowsPath.c_str());
  if (!name) throw std::runtime_error("no Unix path for a Windows path");
  std::string unixPath(name);
  ::HeapFree(::GetProcessHeap(), 0, name);
  return unixPath;
}

void RunBash(const std::string& script, const std::vector<std::string>& arguments) {
  // Wine starts a Unix program named by its Windows path as it starts a Windows one, but its
  // process handle tells nothing of its end: the script leaves a file behind when it ends.
  std::wstring done(::GetTempPathW(0, nullptr), L'\0');
  done.resize(::GetTempPathW(DWORD(done.size()), done.data()));
  static unsigned count = 0;
  done += L"orvelle-bash-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
          std::to_wstring(++count) + L".done";
  std::wstring commandLine = L"Z:\\bin\\bash -c " +
                             Quoted("trap ': > \"$0\"' EXIT\n" + script) + L" " +
                             Quoted(UnixPathOf(done));
  for (const std::string& argument : arguments) commandLine += L" " + Quoted(argument);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  afx::UniqueProcessInformation started;
  if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                        nullptr, nullptr, &startup, started.Put()))
    throw std::runtime_error("cannot start bash");
  for (int waited = 0; ::GetFileAttributesW(done.c_str()) == INVALID_FILE_ATTRIBUTES; waited += 10) {
    if (waited > 60000) throw std::runtime_error("bash did not end within a minute");
    ::Sleep(10);
  }
  ::DeleteFileW(done.c_str());
}

UnixLink::UnixLink(const std::wstring& link, const std::wstring& target) : link_(UnixPathOf(link)) {
  RunBash("ln -s -- \"$1\" \"$2\"", {UnixPathOf(target), link_});
  const DWORD attributes = ::GetFileAttributesW(link.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    throw std::runtime_error("ln made no link");
}

UnixLink::~UnixLink() { RunBash("rm -f -- \"$1\"", {link_}); }

FolderTooDeepToOpen::FolderTooDeepToOpen(const std::wstring& top) : top_(UnixPathOf(top)) {
  constexpr size_t kLongestUnixPath = 4095;
  const std::string name(200, 'd');
  // Just one level below the longest path Wine opens: its parent can still be listed.
  const size_t levels = (kLongestUnixPath - top_.size()) / (name.size() + 1) + 1;
  RunBash(
      "mkdir -- \"$1\" && cd -- \"$1\" && i=0 && "
      "while [ $i -lt $2 ]; do mkdir $3 && cd $3 || exit 1; i=$((i + 1)); done",
      {top_, std::to_string(levels), name});
  deepest_ = top;
  for (size_t level = 0; level < levels; ++level) deepest_ += L"\\" + std::wstring(200, L'd');
  // Too deep to be looked at itself: its parent is.
  const std::wstring parent = deepest_.substr(0, deepest_.rfind(L'\\'));
  if (::GetFileAttributesW((L"\\\\?\\" + parent).c_str()) == INVALID_FILE_ATTRIBUTES)
    throw std::runtime_error("bash made no deep folder");
}

FolderTooDeepToOpen::~FolderTooDeepToOpen() { RunBash("rm -rf -- \"$1\"", {top_}); }

}  // namespace orvelle::test
