// Entries that are easy to quote wrongly on a Windows command line.
#pragma once

#include <string>
#include <vector>

namespace orvelle::test {

inline std::vector<std::string> HardEntries() {
  return {
      "C:\\Music\\My Song.mp3",
      "C:\\Music\\\"Quoted\" Song.mp3",
      "C:\\Music\\",
      "C:\\Music\\\\\\",
      "a\\\\\\\"b",
      "a\\\\\"b c\\",
      "\\\\server\\share\\a.mp3",
      "\\",
      "\"",
      "\\\"",
      "\"\"",
      "a\"\"b",
      "",
      " ",
      "  leading and trailing  ",
      "a\tb",
      "\ttab\t",
      "C:\\Musik\\\xC9t\xE9 \xFC\xDF\xA0\xFF.mp3",
      "^&|<>()%PATH%!x!",
      "C:\\" + std::string(120, 'x') + " \"" + std::string(100, '\\') + "\" " +
          std::string(72, 'y') + "\\",
  };
}

}  // namespace orvelle::test
