// Text between the ANSI code page, in which the program keeps its strings, UTF-16, in which
// the system's wide functions speak, and UTF-8, as playlist files may hold it.
#pragma once

#include <string>
#include <string_view>

namespace orvelle::test {

std::wstring Wide(std::string_view ansi);
// The same into `wide`, which keeps its buffer: for loops over many entries.
void WideInto(std::string_view ansi, std::wstring& wide);
std::string Ansi(std::wstring_view wide);
std::string Utf8(std::wstring_view wide);
std::string Utf8(std::string_view ansi);

}  // namespace orvelle::test
