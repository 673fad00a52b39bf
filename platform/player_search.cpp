// The registry's App Paths, the known folders and the file associations, read for the player.
#include "player_search.h"

#include <windows.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <cwchar>
#include <vector>

#include "full_path.h"
#include "system_folders.h"
#include "playlist/file_kinds.h"
#include "playlist/url_decoding.h"
#include "win32/registry_text.h"
#include "win32/unique_handle.h"

namespace orvelle {
namespace {

constexpr wchar_t kAppPaths[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\wmplayer.exe";
// Begins with a backslash because it is appended to a folder path that has none at its end.
constexpr wchar_t kPlayerInFolder[] = L"\\Windows Media Player\\wmplayer.exe";

// Trims spaces and tabs, then takes off one surrounding pair of quotes. The size check keeps a
// lone quote from counting as both ends. Blank text gives an empty string.
std::wstring WithoutQuotes(std::wstring text) {
  const size_t first = text.find_first_not_of(L" \t");
  const size_t last = text.find_last_not_of(L" \t");
  if (first == std::wstring::npos) return {};
  text = text.substr(first, last - first + 1);
  if (text.size() >= 2 && text.front() == L'"' && text.back() == L'"')
    text = text.substr(1, text.size() - 2);
  return text;
}

// Gives the text back unchanged when the expansion fails or the result outgrows the buffer between
// the two calls. Both lengths count the terminating null, hence the length - 1 below.
std::wstring Expanded(const std::wstring& text) {
  const DWORD needed = ::ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
  if (needed == 0) return text;
  std::wstring expanded(needed, L'\0');
  const DWORD length = ::ExpandEnvironmentStringsW(text.c_str(), &expanded[0], needed);
  if (length == 0 || length > needed) return text;
  expanded.resize(length - 1);
  return expanded;
}

// The form of the path is tested first, so a path that IsFixedProgramPath refuses never reaches
// the disk. A folder with a program's name does not count.
bool IsProgramFile(const std::wstring& path) {
  if (!IsFixedProgramPath(path)) return false;
  const DWORD attributes = ::GetFileAttributesW(UnlimitedPath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The text with each of the variables of a 32-bit program's Program Files folders put as its
// 64-bit name: %ProgramFiles% as %ProgramW6432%, %CommonProgramFiles% as %CommonProgramW6432%
// (in any case). The text itself when it names neither.
std::wstring In64BitProgramFiles(std::wstring text) {
  const struct {
    const wchar_t* in32;
    const wchar_t* in64;
  } names[] = {{L"%ProgramFiles%", L"%ProgramW6432%"}, {L"%CommonProgramFiles%", L"%CommonProgramW6432%"}};
  for (const auto& name : names) {
    const size_t length = std::wcslen(name.in32);
    for (size_t at = 0; at + length <= text.size(); ++at) {
      if (::CompareStringOrdinal(text.c_str() + at, int(length), name.in32, int(length), TRUE) != CSTR_EQUAL)
        continue;
      text.replace(at, length, name.in64);
      at += std::wcslen(name.in64) - 1;
    }
  }
  return text;
}

// The program of an association's command, its variables expanded. In the x86 build
// %ProgramFiles% is the x86 folder on 64-bit Windows, where a 64-bit player registered so is
// not: where Windows has the other folder (%ProgramW6432%), the program is looked for there
// when it is not in the first.
std::wstring ExpandedProgram(const std::wstring& text) {
  std::wstring expanded = Expanded(text);
  if (IsProgramFile(expanded)) return expanded;
  const std::wstring in64 = In64BitProgramFiles(text);
  if (in64 == text || !EnvironmentFolder(L"ProgramW6432")) return expanded;
  std::wstring other = Expanded(in64);
  return IsProgramFile(other) ? other : expanded;
}

// The places Windows Media Player is looked for, in order.
std::vector<std::wstring> MediaPlayerCandidates() {
  std::vector<std::wstring> candidates;
  for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    if (std::optional<std::wstring> registered = afx::ReadRegistryText(root, kAppPaths))
      candidates.push_back(WithoutQuotes(*registered));
  }
  // The program's own Program Files first (for the x86 build on 64-bit Windows the x86 one,
  // which FOLDERID_ProgramFiles names there too); the other holds the player as well.
  for (std::optional<std::wstring> folder :
       {KnownFolder(FOLDERID_ProgramFiles), KnownFolder(FOLDERID_ProgramFilesX86),
        EnvironmentFolder(L"ProgramFiles"), EnvironmentFolder(L"ProgramFiles(x86)"),
        EnvironmentFolder(L"ProgramW6432")}) {
    if (folder && !folder->empty()) candidates.push_back(*folder + kPlayerInFolder);
  }
  return candidates;
}

// What the association of the entry's type says of its default verb, the one the shell opens
// it with: its command, or the class that runs it instead (ASSOCSTR_DELEGATEEXECUTE, a packaged
// app's). Nothing when it says none.
std::optional<std::wstring> DefaultVerbFor(const std::wstring& entry, ASSOCSTR what) {
  const std::wstring name = entry.substr(entry.find_last_of(L"\\/") + 1);
  const size_t dot = name.find_last_of(L'.');
  if (dot == std::wstring::npos) return std::nullopt;
  const std::wstring extension = name.substr(dot);
  // Asked for the length first; once more if the text grew in between.
  for (int attempt = 0; attempt < 2; ++attempt) {
    DWORD length = 0;
    HRESULT result =
        ::AssocQueryStringW(ASSOCF_NONE, what, extension.c_str(), nullptr, nullptr, &length);
    if (result != S_FALSE && result != S_OK) return std::nullopt;
    if (length == 0) return std::nullopt;
    std::wstring text(length, L'\0');
    result = ::AssocQueryStringW(ASSOCF_NONE, what, extension.c_str(), nullptr, &text[0], &length);
    if (result == HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER) || result == E_POINTER) continue;
    if (result != S_OK) return std::nullopt;
    text.resize(wcsnlen(text.c_str(), text.size()));
    if (text.find_first_not_of(L" \t") == std::wstring::npos) return std::nullopt;
    return text;
  }
  return std::nullopt;
}

// Whether the command says where the file goes (%1, %L or %V): given none, the shell adds no
// file to it.
bool HasPlaceForTheFile(const std::wstring& command) {
  for (size_t at = 0; at + 1 < command.size(); ++at) {
    if (command[at] != L'%') continue;
    const wchar_t next = command[at + 1];
    if (next == L'1' || next == L'l' || next == L'L' || next == L'v' || next == L'V') return true;
    ++at;  // past "%%" and any other pair
  }
  return false;
}

// Whether the command's program is named so that the shell finds that one program: in quotes,
// or without a blank (unquoted, "C:\Program Files\P\p.exe" is tried as "C:\Program.exe" first).
bool NamesItsProgramPlainly(const std::wstring& command) {
  const size_t first = command.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return false;
  if (command[first] == L'"') return true;
  const size_t end = command.find_first_of(L" \t", first);
  const std::wstring program = command.substr(first, end == std::wstring::npos ? end : end - first);
  const size_t exe = program.size() >= 4 ? program.size() - 4 : 0;
  return end == std::wstring::npos ||
         ::CompareStringOrdinal(program.c_str() + exe, int(program.size() - exe), L".exe", 4,
                                TRUE) == CSTR_EQUAL;
}

// Whether the shell opens the entry itself: a file that is there (it opens no missing file, and
// gives a URL to its scheme's program, a browser, instead of the type's).
bool IsFileThere(const std::wstring& entry) {
  if (!UrlScheme(entry).empty()) return false;
  const DWORD attributes = ::GetFileAttributesW(UnlimitedPath(entry).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool HasPlayableKind(const std::wstring& entry) {
  const FileKind kind = KindOfFile(entry);
  return kind == FileKind::kAudio || kind == FileKind::kM3uPlaylist;
}

}  // namespace

// The first candidate that exists as a program file wins, so the order of the list decides.
std::optional<std::wstring> FindMediaPlayer() {
  for (std::wstring& candidate : MediaPlayerCandidates()) {
    if (IsProgramFile(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<PlayerCommand> FindPlayer(const std::wstring& entry, PlayerChoice choice) {
  if (choice == PlayerChoice::kMediaPlayer) {
    if (std::optional<std::wstring> player = FindMediaPlayer())
      return PlayerCommand{std::move(*player), {}};
  }
  if (!HasPlayableKind(entry)) return std::nullopt;
  const std::optional<std::wstring> command = DefaultVerbFor(entry, ASSOCSTR_COMMAND);
  // No command: a packaged app, which the shell starts through the verb's DelegateExecute
  // class. Never the shell for a type it has nothing for: Wine's then starts the file itself as
  // a program.
  if (!command) {
    if (!IsFileThere(entry) || !DefaultVerbFor(entry, ASSOCSTR_DELEGATEEXECUTE))
      return std::nullopt;
    return PlayerCommand{{}, {}, true};
  }
  std::optional<AssociationCommand> parsed = ParseAssociationCommand(*command);
  if (!parsed) return std::nullopt;
  std::wstring program = Expanded(parsed->program);
  // The shell opens the file as Explorer does, unless it would start another program or hand
  // the program something else than the entry: then the program is started with it here. The
  // shell opens no path of MAX_PATH characters or more.
  const std::wstring expanded = Expanded(*command);
  const bool byTheShell = IsProgramFile(program) && HasPlaceForTheFile(expanded) &&
                          NamesItsProgramPlainly(expanded) && entry.size() < MAX_PATH &&
                          IsFileThere(entry);
  if (!byTheShell) program = ExpandedProgram(parsed->program);
  if (!IsProgramFile(program)) return std::nullopt;
  return PlayerCommand{std::move(program), std::move(*parsed), byTheShell};
}

}  // namespace orvelle
