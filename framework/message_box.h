// AfxMessageBox: a message box captioned with the application's title, owned by the main
// window while there is one.
#pragma once

#include <windows.h>

#include <string>

int AfxMessageBox(const wchar_t* text, UINT type = MB_OK);
int AfxMessageBox(const std::wstring& text, UINT type = MB_OK);
// The text of this string resource.
int AfxMessageBox(UINT stringId, UINT type = MB_OK);
