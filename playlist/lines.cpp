#include "lines.h"

namespace orvelle {

std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
    if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return lines;
}

bool MayBeEntry(std::string_view line) {
  constexpr size_t kLongestLine = 1 << 20;
  return line.size() <= kLongestLine && line.find('\0') == std::string_view::npos;
}

}  // namespace orvelle
