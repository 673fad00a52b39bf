#include "win_app.h"

#include "command_line_info.h"

namespace {

CWinApp* theApplication = nullptr;

}  // namespace

CWinApp::CWinApp() {
  theApplication = this;
  m_hInstance = ::GetModuleHandleW(nullptr);
  std::wstring path = AfxGetModulePath();
  size_t start = path.find_last_of(L"\\/:");
  m_appName = path.substr(start == std::wstring::npos ? 0 : start + 1);
  // Only the last extension goes: C:\Tools\app.v2.exe gives app.v2.
  size_t dot = m_appName.rfind(L'.');
  if (dot != std::wstring::npos) m_appName.erase(dot);
  // Points into m_appName, so it is taken after the last change to that string.
  m_pszAppName = m_appName.c_str();
}

CWinApp::~CWinApp() {
  if (theApplication == this) theApplication = nullptr;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const {
  AfxParseCommandLine(::GetCommandLineW(), info);
}

BOOL CWinApp::RunEmbedded() const {
  CCommandLineInfo info;
  ParseCommandLine(info);
  return info.m_bRunEmbedded;
}

BOOL CWinApp::RunAutomated() const {
  CCommandLineInfo info;
  ParseCommandLine(info);
  return info.m_bRunAutomated;
}

CWinApp* AfxGetApp() { return theApplication; }
CWnd* AfxGetMainWnd() { return theApplication ? theApplication->m_pMainWnd : nullptr; }
HINSTANCE AfxGetInstanceHandle() {
  return theApplication ? theApplication->m_hInstance : ::GetModuleHandleW(nullptr);
}

std::wstring AfxLoadString(UINT id) {
  // With a zero length LoadString hands out a pointer to the resource's own text.
  const wchar_t* text = nullptr;
  int length = ::LoadStringW(AfxGetInstanceHandle(), id, reinterpret_cast<LPWSTR>(&text), 0);
  if (length <= 0 || !text) return {};
  // The resource's text has no terminating null, so the length must bound the copy.
  return std::wstring(text, size_t(length));
}

std::wstring AfxGetModulePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = ::GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    // A path that fits returns a length below the buffer size; a truncated one returns the size
    // itself, so the buffer doubles, from 260 to 520, and the call is repeated.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

LRESULT CWinApp::ProcessWndProcException(const MSG& message) {
  // Not painted now, so that it is not asked again at once.
  if (message.message == WM_PAINT) ::ValidateRect(message.hwnd, nullptr);
  return message.message == WM_CREATE ? -1 : 0;
}

LRESULT AfxProcessWndProcException(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  try {
    if (!theApplication) return 0;
    MSG handled{};
    handled.hwnd = window;
    handled.message = message;
    handled.wParam = wParam;
    handled.lParam = lParam;
    return theApplication->ProcessWndProcException(handled);
  } catch (...) {
    return 0;
  }
}
