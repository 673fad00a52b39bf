/*
 * Runs the M3U reader with Latin-1 for the ANSI code page; the single-line form builds a marked
 * UTF-8 file and hands it to the whole-file form.
 */
#include "tests/native/m3u_as_latin1.h"

#include <string>

#include "playlist/m3u.h"
#include "tests/native/fake_code_pages.h"

namespace orvelle::test {

std::vector<Utf16> ParseAsLatin1(std::string_view bytes, Utf16View m3uPath,
                                 TextDefault whenUnmarked) {
  return ParseM3u(bytes, m3uPath, whenUnmarked, Latin1().fromAnsi);
}

std::vector<Utf16> ParseLineAsLatin1(Utf16View line, Utf16View m3uPath) {
  return ParseAsLatin1("\xEF\xBB\xBF#EXTM3U\r\n" + Utf16ToUtf8(line) + "\r\n", m3uPath);
}

}  // namespace orvelle::test
