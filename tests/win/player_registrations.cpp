/*
 * Puts the registry and the player's file into a state for as long as an object lives: the
 * constructors write or move, the destructors delete or move back. The registry classes write
 * through SetValue, which throws on failure, so a test does not go on with a state it did not get.
 * A handler is an extension key that names a class, and the class holds the verbs. Files are
 * renamed within their folder, and the list of those moved decides what is brought back.
 */
#include "tests/win/player_registrations.h"

#include <stdexcept>

#include "playlist/player_command.h"
#include "win32/registry_text.h"

namespace orvelle::test {
namespace {

const wchar_t kAppPath[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\wmplayer.exe";
// Ends in a backslash so that an extension or class name can be appended, and its length is cut
// off again to get the bare class name.
const wchar_t kClasses[] = L"Software\\Classes\\";

const std::wstring kPlayer(kPlayerPath.begin(), kPlayerPath.end());

// Where a player moved aside waits.
std::wstring Aside(const std::wstring& player) { return player + L".moved-aside"; }

void SetValue(HKEY root, const std::wstring& key, const wchar_t* name, const std::wstring& value,
              DWORD type = REG_SZ) {
  // Creates the keys on the path that are missing. The size is in bytes and counts the terminator:
  // "abc" takes (3 + 1) * 2 = 8.
  const LSTATUS status = ::RegSetKeyValueW(root, key.c_str(), name, type, value.c_str(),
                                           DWORD((value.size() + 1) * sizeof(wchar_t)));
  if (status != ERROR_SUCCESS)
    throw std::runtime_error("cannot write the registry: error " + std::to_string(status));
}

void SetDefault(HKEY root, const std::wstring& key, const std::wstring& value, DWORD type) {
  // A null name stands for the key's default value.
  SetValue(root, key, nullptr, value, type);
}

// Empty when the key has no default text.
std::wstring DefaultOf(HKEY root, const std::wstring& key) {
  return afx::ReadRegistryText(root, key.c_str()).value_or(std::wstring());
}

}  // namespace

RegisteredAppPath::RegisteredAppPath(HKEY root, const std::wstring& value, DWORD type)
    : root_(root) {
  SetDefault(root_, kAppPath, value, type);
}

RegisteredAppPath::~RegisteredAppPath() { ::RegDeleteTreeW(root_, kAppPath); }

RegisteredHandler::RegisteredHandler(const std::wstring& extension, const std::wstring& command)
    : RegisteredHandler(extension, {{L"open", command, L""}}) {}

RegisteredHandler::RegisteredHandler(const std::wstring& extension, const std::vector<Verb>& verbs,
                                     const std::wstring& defaultVerb)
    : extension_(kClasses + extension), class_(std::wstring(kClasses) + L"Orvelle.TestHandler" + extension) {
  const std::wstring ours = class_.substr(wcslen(kClasses));
  const std::wstring present = DefaultOf(HKEY_LOCAL_MACHINE, extension_);
  // Checked before anything is written, because a constructor that throws gets no destructor call
  // to clean up. A leftover of an earlier run names our own class and is simply written over.
  if (!present.empty() && present != ours)
    throw std::runtime_error("the extension has an association of its own already");
  // The default value of the class's "shell" key names the verb used when none is asked for.
  if (!defaultVerb.empty()) SetDefault(HKEY_LOCAL_MACHINE, class_ + L"\\shell", defaultVerb, REG_SZ);
  for (const Verb& verb : verbs) {
    const std::wstring key = class_ + L"\\shell\\" + verb.name + L"\\command";
    if (!verb.command.empty()) SetDefault(HKEY_LOCAL_MACHINE, key, verb.command, REG_SZ);
    if (!verb.delegateExecute.empty()) SetValue(HKEY_LOCAL_MACHINE, key, L"DelegateExecute", verb.delegateExecute);
  }
  // Written last, so the extension points to the class only once its verbs are complete.
  SetDefault(HKEY_LOCAL_MACHINE, extension_, ours, REG_SZ);
}

RegisteredHandler::~RegisteredHandler() {
  ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, extension_.c_str());
  ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, class_.c_str());
}

PlayerMovedAside::PlayerMovedAside() {
  // An old copy under the aside name is replaced, so a run that was broken off does not block this
  // one.
  if (!::MoveFileExW(kPlayer.c_str(), Aside(kPlayer).c_str(), MOVEFILE_REPLACE_EXISTING))
    throw std::runtime_error("cannot move the player aside: error " +
                             std::to_string(::GetLastError()));
  moved_.push_back(kPlayer);
  std::wstring x86Folder(32768, L'\0');
  // Returns 0 when the variable is not set, which leaves the string empty and skips the second
  // player.
  x86Folder.resize(::GetEnvironmentVariableW(L"ProgramFiles(x86)", x86Folder.data(), DWORD(x86Folder.size())));
  const std::wstring x86Player = x86Folder + L"\\Windows Media Player\\wmplayer.exe";
  // A failed move is no error here, as there may be no player in this folder. Only a file really
  // moved is noted for the way back.
  if (!x86Folder.empty() && ::MoveFileExW(x86Player.c_str(), Aside(x86Player).c_str(),
                                          MOVEFILE_REPLACE_EXISTING))
    moved_.push_back(x86Player);
}

PlayerMovedAside::~PlayerMovedAside() {
  // Errors are not reported: a destructor must not throw.
  for (const std::wstring& player : moved_)
    ::MoveFileExW(Aside(player).c_str(), player.c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace orvelle::test
