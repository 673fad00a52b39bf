// Real files the end-to-end tests make and read, named by UTF-8 paths in any script.
#pragma once

#include <string>
#include <string_view>

namespace orvelle::e2e {

// Empty when the file cannot be read.
std::string ReadBytes(const std::string& path);
// Fails the test when the file cannot be written.
void WriteBytes(const std::string& path, std::string_view bytes);
bool FileExists(const std::string& path);

}  // namespace orvelle::e2e
