// Entries that are easy to quote or convert wrongly on a Windows command line.
#pragma once

#include <vector>

#include "playlist/utf16.h"
#include "tests/native/utf16_text.h"

namespace orvelle::test {

inline std::vector<Utf16> HardEntries() {
  return {
      U16(u"C:\\Music\\My Song.mp3"),
      U16(u"C:\\Music\\\"Quoted\" Song.mp3"),
      U16(u"C:\\Music\\"),
      U16(u"C:\\Music\\\\\\"),
      U16(u"a\\\\\\\"b"),
      U16(u"a\\\\\"b c\\"),
      U16(u"\\\\server\\share\\a.mp3"),
      U16(u"\\"),
      U16(u"\""),
      U16(u"\\\""),
      U16(u"\"\""),
      U16(u"a\"\"b"),
      U16(u""),
      U16(u" "),
      U16(u"  leading and trailing  "),
      U16(u"a\tb"),
      U16(u"\ttab\t"),
      U16(u"C:\\Musik\\\u00C9t\u00E9 \u00FC\u00DF\u00A0\u00FF.mp3"),
      U16(u"C:\\\u041C\u0443\u0437\u044B\u043A\u0430\\\u03A4\u03C1\u03B1\u03B3\u03BF\u03CD\u03B4"
          u"\u03B9 \"\u017B\u00F3\u0142\u0107\"\\"),  // Cyrillic, Greek, Polish
      U16(u"C:\\\u97F3\u697D\\\uB178\uB798 \U0001F3B5.mp3"),  // CJK, Korean, a musical note
      U16(u"C:\\Cafe\u0301\\\U0001F3B5\\"),  // a combining accent; the note's two units last
      U16(u"^&|<>()%PATH%!x!"),
      U16(u"C:\\") + Utf16(120, 'x') + U16(u" \"") + Utf16(100, '\\') + U16(u"\" ") +
          Utf16(72, 'y') + U16(u"\\"),
  };
}

}  // namespace orvelle::test
