// The system's folders as Windows names them: its known folders, and those the environment
// names.
#pragma once

#include <windows.h>
#include <shlobj.h>

#include <optional>
#include <string>

namespace orvelle {

std::optional<std::wstring> KnownFolder(REFKNOWNFOLDERID id);
// The folder an environment variable names (%ProgramFiles%, %LOCALAPPDATA%), when it is set.
std::optional<std::wstring> EnvironmentFolder(const wchar_t* name);

}  // namespace orvelle
