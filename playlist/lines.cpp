#include "lines.h"

namespace orvelle {
namespace {

bool IsLineEnd(Utf16Unit c) { return c == '\r' || c == '\n'; }

}  // namespace

std::vector<Utf16View> SplitLines(Utf16View text) {
  std::vector<Utf16View> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    lines.push_back(text.substr(start, end - start));
    if (end == text.size()) break;
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

bool MayBeEntry(Utf16View line) {
  constexpr size_t kLongestLine = 1 << 20;
  return line.size() <= kLongestLine && line.find(Utf16Unit(0)) == Utf16View::npos;
}

}  // namespace orvelle
