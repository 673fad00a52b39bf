#include "win_app.h"

#include <shellapi.h>

#include <cstring>

#include "ole_init.h"
#include "platform/unique_handle.h"

namespace {

CWinApp* theApplication = nullptr;

bool CommandLineHas(const char* switchName) {
  int count = 0;
  LPWSTR* arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (!arguments) return false;
  afx::UniqueLocalMemory owner(arguments);
  std::wstring wanted(switchName, switchName + strlen(switchName));
  bool found = false;
  for (int i = 1; i < count && !found; ++i) {
    const wchar_t* argument = arguments[i];
    if (argument[0] == L'/' || argument[0] == L'-') found = ::lstrcmpiW(argument + 1, wanted.c_str()) == 0;
  }
  return found;
}

}  // namespace

CWinApp::CWinApp() {
  theApplication = this;
  m_hInstance = ::GetModuleHandleA(nullptr);
  std::string path = AfxGetModulePath();
  size_t start = path.find_last_of("\\/:");
  m_appName = path.substr(start == std::string::npos ? 0 : start + 1);
  size_t dot = m_appName.rfind('.');
  if (dot != std::string::npos) m_appName.erase(dot);
  m_pszAppName = m_appName.c_str();
}

CWinApp::~CWinApp() {
  if (theApplication == this) theApplication = nullptr;
}

BOOL CWinApp::RunEmbedded() const { return CommandLineHas("Embedding"); }
BOOL CWinApp::RunAutomated() const { return CommandLineHas("Automation"); }

CWinApp* AfxGetApp() { return theApplication; }
CWnd* AfxGetMainWnd() { return theApplication ? theApplication->m_pMainWnd : nullptr; }
HINSTANCE AfxGetInstanceHandle() {
  return theApplication ? theApplication->m_hInstance : ::GetModuleHandleA(nullptr);
}

std::string AfxLoadString(UINT id) {
  // With a zero length LoadString hands out a pointer to the resource's own UTF-16 text.
  const wchar_t* text = nullptr;
  int length = ::LoadStringW(AfxGetInstanceHandle(), id, reinterpret_cast<LPWSTR>(&text), 0);
  if (length <= 0 || !text) return {};
  int size = ::WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string result(size_t(size), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, text, length, result.data(), size, nullptr, nullptr);
  return result;
}

std::string AfxGetModulePath() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    DWORD length = ::GetModuleFileNameA(nullptr, path.data(), DWORD(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

int AfxWinMain() {
  CWinApp* app = AfxGetApp();
  if (app) app->InitInstance();
  AfxOleTerm();
  return 0;
}
