// CCommandLineInfo: what the program's command line asks for, one argument at a time.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class CCommandLineInfo {
 public:
  CCommandLineInfo() = default;
  CCommandLineInfo(const CCommandLineInfo&) = delete;
  CCommandLineInfo& operator=(const CCommandLineInfo&) = delete;
  virtual ~CCommandLineInfo() = default;

  // One argument after the program's name: a switch when it begins with '/' or '-' (param is
  // then the rest), otherwise a file's name. The switches OLE starts a server with set their
  // flags; any other switch means nothing here.
  virtual void ParseParam(const wchar_t* param, BOOL flag, BOOL last);

  BOOL m_bRunEmbedded = FALSE;   // /Embedding
  BOOL m_bRunAutomated = FALSE;  // /Automation
  // Every file named, in order, as given.
  std::vector<std::wstring> m_fileNames;
};

// Splits the command line as Windows programs do (CommandLineToArgvW) and hands each argument
// after the program's name to info.ParseParam.
void AfxParseCommandLine(const wchar_t* commandLine, CCommandLineInfo& info);
