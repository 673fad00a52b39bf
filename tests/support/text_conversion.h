// Text between UTF-8, in which the end-to-end tests keep every path and entry, UTF-16, in
// which the system's wide functions speak, and the ANSI code page, in which older tests and
// the benchmark keep their strings.
#pragma once

#include <string>
#include <string_view>

namespace orvelle::test {

// UTF-8 and UTF-16, without loss either way.
std::wstring FromUtf8(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// The ANSI code page of this process.
std::wstring Wide(std::string_view ansi);
// The same into `wide`, which keeps its buffer: for loops over many entries.
void WideInto(std::string_view ansi, std::wstring& wide);
std::string Ansi(std::wstring_view wide);
std::string Utf8(std::string_view ansi);

}  // namespace orvelle::test
