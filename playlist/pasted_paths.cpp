/*
 * Splits pasted text into lines and keeps the ones that can be entries, stripped of blanks and of
 * one pair of quotes.
 */
#include "pasted_paths.h"

#include "lines.h"

namespace orvelle {
namespace {

bool IsBlank(Utf16Unit c) { return c == ' ' || c == '\t'; }

Utf16View Trimmed(Utf16View line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return line;
}

}  // namespace

std::vector<Utf16> PathsInText(Utf16View text) {
  std::vector<Utf16> paths;
  for (Utf16View line : SplitLines(text)) {
    line = Trimmed(line);
    // The size check keeps a lone quote from counting as both ends of a pair.
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
      line = Trimmed(line.substr(1, line.size() - 2));
    if (!line.empty() && MayBeEntry(line)) paths.emplace_back(line);
  }
  return paths;
}

}  // namespace orvelle
