/*
 * Splits a command line and hands each argument after the first to the virtual ParseParam, which a
 * derived class can override.
 */
#include "command_line_info.h"

#include <shellapi.h>

#include "win32/unique_handle.h"

void CCommandLineInfo::ParseParam(const wchar_t* param, BOOL flag, BOOL) {
  if (!flag) m_fileNames.emplace_back(param);
  else if (::lstrcmpiW(param, L"Embedding") == 0) m_bRunEmbedded = TRUE;
  else if (::lstrcmpiW(param, L"Automation") == 0) m_bRunAutomated = TRUE;
}

void AfxParseCommandLine(const wchar_t* commandLine, CCommandLineInfo& info) {
  int count = 0;
  LPWSTR* arguments = ::CommandLineToArgvW(commandLine, &count);
  if (!arguments) return;
  // The array and its strings are one block, freed even if ParseParam throws; names are therefore
  // copied.
  afx::UniqueLocalMemory owner(arguments);
  for (int i = 1; i < count; ++i) {
    const wchar_t* argument = arguments[i];
    const BOOL flag = argument[0] == L'/' || argument[0] == L'-';
    info.ParseParam(flag ? argument + 1 : argument, flag, i == count - 1);
  }
}
