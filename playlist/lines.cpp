/*
 * One template splits UTF-16 and byte text alike into views of the caller's buffer, which must
 * outlive them.
 */
#include "lines.h"

namespace orvelle {
namespace {

template <class Unit>
bool IsLineEnd(Unit c) { return c == '\r' || c == '\n'; }

template <class View>
std::vector<View> LinesOf(View text) {
  std::vector<View> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    lines.push_back(text.substr(start, end - start));
    if (end == text.size()) break;
    start = end + 1;
    // CR LF is one end: in "a\r\nb" the end is 1, so start becomes 2 and then 3. Without this step
    // an empty line would follow "a".
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

}  // namespace

std::vector<Utf16View> SplitLines(Utf16View text) { return LinesOf(text); }

std::vector<std::string_view> SplitLines(std::string_view bytes) { return LinesOf(bytes); }

bool MayBeEntry(Utf16View line) {
  return line.size() <= kLongestLine && line.find(Utf16Unit(0)) == Utf16View::npos;
}

}  // namespace orvelle
