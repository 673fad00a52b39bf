// The registry and the folder the player is looked up in, put into a state for one test and
// put back as they were afterwards: an App Paths entry for "wmplayer.exe", a machine-wide
// association for an extension (Wine's AssocQueryString reads only those), and the stand-in
// player at the usual path moved aside.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace orvelle::test {

// HKCU or HKLM "...\App Paths\wmplayer.exe" with this default value and type.
class RegisteredAppPath {
 public:
  RegisteredAppPath(HKEY root, const std::wstring& value, DWORD type = REG_SZ);
  ~RegisteredAppPath();
  RegisteredAppPath(const RegisteredAppPath&) = delete;
  RegisteredAppPath& operator=(const RegisteredAppPath&) = delete;

 private:
  HKEY root_;
};

// HKLM\Software\Classes\<extension> naming a class of the tests' own whose "open" command is
// `command`, or with these verbs, the default one first when it is named. Throws when the
// extension already has an association that is not the tests'.
class RegisteredHandler {
 public:
  struct Verb {
    std::wstring name;
    std::wstring command;          // none when empty
    std::wstring delegateExecute;  // the class a packaged app's verb runs instead; none when empty
  };
  RegisteredHandler(const std::wstring& extension, const std::wstring& command);
  RegisteredHandler(const std::wstring& extension, const std::vector<Verb>& verbs,
                    const std::wstring& defaultVerb = L"");
  ~RegisteredHandler();
  RegisteredHandler(const RegisteredHandler&) = delete;
  RegisteredHandler& operator=(const RegisteredHandler&) = delete;

 private:
  std::wstring extension_;
  std::wstring class_;
};

// The player at the usual path under Program Files moved aside, and back again; on 64-bit
// Windows the one under the x86 Program Files too, where the x64 build finds it next.
class PlayerMovedAside {
 public:
  PlayerMovedAside();
  ~PlayerMovedAside();
  PlayerMovedAside(const PlayerMovedAside&) = delete;
  PlayerMovedAside& operator=(const PlayerMovedAside&) = delete;

 private:
  std::vector<std::wstring> moved_;
};

}  // namespace orvelle::test
