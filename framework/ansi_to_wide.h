// The framework's ANSI text as the wide COM calls take it, until the framework is wide itself.
#pragma once

#include <windows.h>

#include <string>

namespace afx {

inline std::wstring AnsiToWide(const std::string& ansi) {
  if (ansi.empty()) return {};
  std::wstring wide(size_t(::MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), nullptr, 0)),
                    L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), wide.data(), int(wide.size()));
  return wide;
}

}  // namespace afx
