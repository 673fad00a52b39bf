// How a text file's bytes are written: UTF-8, UTF-16 with its byte-order mark, or ANSI; and
// UTF-8 to and from the core's UTF-16.
#pragma once

#include <string>
#include <string_view>

#include "utf16.h"

namespace orvelle {

// Whether the text is well-formed UTF-8: no overlong form, no surrogate and nothing beyond
// U+10FFFF.
bool IsValidUtf8(std::string_view text);

// UTF-8 as UTF-16. Each piece of an invalid sequence that could have begun a valid one
// becomes one U+FFFD, as the Unicode standard advises.
Utf16 Utf8ToUtf16(std::string_view utf8);

// UTF-16 as UTF-8. A lone half of a surrogate pair becomes U+FFFD.
std::string Utf16ToUtf8(Utf16View text);

// UTF-16 bytes in either byte order as text. A lone half of a surrogate pair becomes U+FFFD;
// an odd last byte is dropped.
Utf16 Utf16BytesToUtf16(std::string_view bytes, bool bigEndian);

// What a file's text is when no byte-order mark says: found out from its bytes, or UTF-8 (an
// .m3u8 file is by its name).
enum class TextDefault { kDetect, kUtf8 };

enum class FileEncoding { kUtf8WithMark, kUtf16LittleEndian, kUtf16BigEndian, kUtf8, kAnsi };

// How the bytes are written. A byte-order mark says: EF BB BF for UTF-8, FF FE and FE FF for
// UTF-16. Otherwise they are UTF-8 when whenUnmarked says so, or when they are valid UTF-8 with
// a byte above 127 (ANSI text seldom is); and otherwise ANSI.
FileEncoding EncodingOf(std::string_view bytes, TextDefault whenUnmarked);

// A file's whole text as EncodingOf finds it written, its byte-order mark dropped.
Utf16 DecodeFileText(std::string_view bytes, TextDefault whenUnmarked,
                     const AnsiDecoder& fromAnsi);

}  // namespace orvelle
