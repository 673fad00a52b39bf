// What the system says of a file without opening it: its size, when it was last written, and
// whether it is only a cloud placeholder, whose reading would download it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvelle {

struct FileStamp {
  uint64_t size = 0;
  uint64_t lastWrite = 0;          // FILETIME, 100 ns since 1601
  bool cloudPlaceholder = false;   // FILE_ATTRIBUTE_RECALL_ON_DATA_ACCESS or RECALL_ON_OPEN

  bool operator==(const FileStamp& other) const {
    return size == other.size && lastWrite == other.lastWrite &&
           cloudPlaceholder == other.cloudPlaceholder;
  }
};

// GetFileAttributesExW on the path (in its long form when it is long); nothing for a folder
// or when the system cannot say.
std::optional<FileStamp> StampOfFile(const std::wstring& path);

}  // namespace orvelle
