// The splitting rules spelled out on their own, apart from the quoting they check.
#include "command_line_splitter.h"

#include <algorithm>

namespace orvelle::test {
namespace {

bool IsBlank(Utf16Unit c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<Utf16> SplitWindowsCommandLine(Utf16View line) {
  std::vector<Utf16> arguments;
  // Without this an empty line would come back as one empty argument, the unread program.
  if (line.empty()) return arguments;
  size_t i = 0;
  Utf16 program;
  for (bool quoted = false; i < line.size(); ++i) {
    // A backslash before a quote has no effect here: "C:\dir\"p.exe gives C:\dir\p.exe.
    if (line[i] == '"') {
      quoted = !quoted;
    } else if (!quoted && IsBlank(line[i])) {
      break;
    } else {
      program += line[i];
    }
  }
  arguments.push_back(std::move(program));

  for (;;) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) break;
    Utf16 argument;
    bool quoted = false;
    while (i < line.size() && (quoted || !IsBlank(line[i]))) {
      if (line[i] == '\\') {
        // Backslashes that run to the end make the search give npos, which min brings back to the
        // line's size.
        const size_t end = std::min(line.find_first_not_of(Utf16Unit('\\'), i), line.size());
        const size_t run = end - i;
        i = end;
        if (i < line.size() && line[i] == '"') {
          // Five backslashes and a quote give two backslashes and a literal quote; four give two
          // and leave the quote to the next turn.
          argument.append(run / 2, '\\');
          if (run % 2 == 1) argument += line[i++];  // an escaped quote
        } else {
          argument.append(run, '\\');
        }
      } else if (line[i] == '"') {
        // The quoted part stays open: a"b"" c d is the single argument ab" c d.
        if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
          argument += '"';
          i += 2;
        } else {
          quoted = !quoted;
          ++i;
        }
      } else {
        argument += line[i++];
      }
    }
    // Pushed even when empty, so "" counts as an argument.
    arguments.push_back(std::move(argument));
  }
  return arguments;
}

}  // namespace orvelle::test
