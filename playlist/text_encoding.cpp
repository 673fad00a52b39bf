// UTF-8 and UTF-16 encoded and decoded by hand, the same on every platform.
#include "text_encoding.h"

namespace orvelle {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }
bool IsHighSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDBFF; }
bool IsLowSurrogate(char32_t code) { return code >= 0xDC00 && code <= 0xDFFF; }

// One step of decoding. The loops below move on by length, so its being at least one is what makes
// them end, even on invalid bytes.
struct Utf8Sequence {
  char32_t code;  // U+FFFD for an invalid one
  size_t length;  // at least one byte
  bool valid;
};

// The UTF-8 sequence at text[start]. An invalid one is as long as the piece of it that could
// have begun a valid sequence, and one byte at least.
Utf8Sequence NextUtf8(std::string_view text, size_t start) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(start);
  if (lead < 0x80) return {lead, 1, true};
  size_t length;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range: no overlong form,
  if (lead >= 0xC2 && lead <= 0xDF) {     // no surrogate, nothing beyond U+10FFFF
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // E0 80 to E0 9F would spell a code below U+0800, which two bytes already hold; ED A0 to ED BF
    // would spell a surrogate.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {kReplacement, 1, false};
  }
  // Keeps the lead's own bits: the mask is 0x1F for two bytes, 0x0F for three, 0x07 for four.
  char32_t code = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    if (start + k == text.size()) return {kReplacement, k, false};
    const unsigned char next = byte(start + k);
    // The byte that does not fit is left out of the length and read again as a lead: E2 82 41
    // gives one U+FFFD for two bytes, then "A".
    if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
      return {kReplacement, k, false};
    }
    code = (code << 6) | (next & 0x3F);
  }
  return {code, length, true};
}

// The character at text[i], i moved past it; U+FFFD for a lone half of a surrogate pair.
char32_t NextCodePoint(Utf16View text, size_t& i) {
  const char32_t unit = text[i++];
  // A high half without a low one after it uses up only itself, so the next unit is still read in
  // its own right.
  if (IsHighSurrogate(unit) && i < text.size() && IsLowSurrogate(text[i])) {
    // D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600.
    return 0x10000 + ((unit - 0xD800) << 10) + (char32_t(text[i++]) - 0xDC00);
  }
  return IsSurrogate(unit) ? kReplacement : unit;
}

void AppendUtf16(Utf16& text, char32_t code) {
  if (code < 0x10000) {
    text += Utf16Unit(code);
  } else {
    // Less 0x10000, a code has 20 bits, ten for each half: U+1F600 leaves 0xF600, so D83D and
    // DE00.
    text += Utf16Unit(0xD800 + ((code - 0x10000) >> 10));
    text += Utf16Unit(0xDC00 + ((code - 0x10000) & 0x3FF));
  }
}

// The code must be no surrogate, which the three-byte form would encode as invalid UTF-8;
// NextCodePoint has already replaced those.
void AppendUtf8(std::string& text, char32_t code) {
  if (code < 0x80) {
    text += char(code);
  } else if (code < 0x800) {
    text += char(0xC0 | (code >> 6));
    text += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += char(0xE0 | (code >> 12));
    text += char(0x80 | ((code >> 6) & 0x3F));
    text += char(0x80 | (code & 0x3F));
  } else {
    text += char(0xF0 | (code >> 18));
    text += char(0x80 | ((code >> 12) & 0x3F));
    text += char(0x80 | ((code >> 6) & 0x3F));
    text += char(0x80 | (code & 0x3F));
  }
}

bool HasHighBytes(std::string_view bytes) {
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) > 127) return true;
  }
  return false;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const Utf8Sequence sequence = NextUtf8(text, i);
    if (!sequence.valid) return false;
    i += sequence.length;
  }
  return true;
}

Utf16 Utf8ToUtf16(std::string_view utf8) {
  Utf16 text;
  // Enough for any input: no sequence makes more units than it has bytes, and four bytes make two.
  text.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const Utf8Sequence sequence = NextUtf8(utf8, i);
    AppendUtf16(text, sequence.code);
    i += sequence.length;
  }
  return text;
}

std::string Utf16ToUtf8(Utf16View text) {
  std::string utf8;
  // Only a lower bound, exact for ASCII; a unit can take up to three bytes, so other text may grow
  // the string.
  utf8.reserve(text.size());
  for (size_t i = 0; i < text.size();) AppendUtf8(utf8, NextCodePoint(text, i));
  return utf8;
}

Utf16 Utf16BytesToUtf16(std::string_view bytes, bool bigEndian) {
  Utf16 units;
  units.reserve(bytes.size() / 2);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const unsigned char first = static_cast<unsigned char>(bytes[i]);
    const unsigned char second = static_cast<unsigned char>(bytes[i + 1]);
    units += Utf16Unit(bigEndian ? (first << 8 | second) : (second << 8 | first));
  }
  // A second pass over the finished units, because a pair can be told from a lone half only once
  // both units are in the right byte order.
  Utf16 text;
  text.reserve(units.size());
  for (size_t i = 0; i < units.size();) AppendUtf16(text, NextCodePoint(units, i));
  return text;
}

FileEncoding EncodingOf(std::string_view bytes, TextDefault whenUnmarked) {
  // substr stops at the end of short or empty input, which then simply matches no mark. A mark is
  // looked for first and so outweighs whenUnmarked.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return FileEncoding::kUtf8WithMark;
  if (bytes.substr(0, 2) == "\xFF\xFE") return FileEncoding::kUtf16LittleEndian;
  if (bytes.substr(0, 2) == "\xFE\xFF") return FileEncoding::kUtf16BigEndian;
  if (whenUnmarked == TextDefault::kUtf8) return FileEncoding::kUtf8;
  // Pure ASCII is valid UTF-8 too, but without a high byte it is reported as ANSI.
  return HasHighBytes(bytes) && IsValidUtf8(bytes) ? FileEncoding::kUtf8 : FileEncoding::kAnsi;
}

Utf16 DecodeFileText(std::string_view bytes, TextDefault whenUnmarked,
                     const AnsiDecoder& fromAnsi) {
  switch (EncodingOf(bytes, whenUnmarked)) {
    case FileEncoding::kUtf8WithMark:
      // The mark is cut off before decoding, or it would become U+FEFF at the start of the first
      // line.
      return Utf8ToUtf16(bytes.substr(3));
    case FileEncoding::kUtf16LittleEndian:
      return Utf16BytesToUtf16(bytes.substr(2), false);
    case FileEncoding::kUtf16BigEndian:
      return Utf16BytesToUtf16(bytes.substr(2), true);
    case FileEncoding::kUtf8:
      return Utf8ToUtf16(bytes);
    // With kDetect, empty and pure ASCII files come this way too, so fromAnsi must handle both.
    case FileEncoding::kAnsi:
      break;
  }
  return fromAnsi(bytes);
}

}  // namespace orvelle
