// The made-up code pages, each a few lines, so a failing test is never the code page's fault.
#include "tests/native/fake_code_pages.h"

namespace orvelle::test {
namespace {

bool IsLead(unsigned char byte) { return byte >= 0x81 && byte <= 0x9F; }
bool IsTrail(unsigned char byte) { return byte >= 0x40; }

Utf16 Latin1ToUtf16(std::string_view bytes) {
  Utf16 text;
  // Through unsigned char, since a signed char of 0xE9 would widen to 0xFFE9.
  for (char c : bytes) text += Utf16Unit(static_cast<unsigned char>(c));
  return text;
}

std::optional<std::string> Utf16ToLatin1(Utf16View text) {
  std::string bytes;
  for (Utf16Unit unit : text) {
    // One such character refuses the whole text; no partial bytes are returned.
    if (unit > 0xFF) return std::nullopt;
    bytes += char(unit);
  }
  return bytes;
}

Utf16 DoubleByteToUtf16(std::string_view bytes) {
  Utf16 text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(bytes[i]);
    if (!IsLead(byte)) {
      text += Utf16Unit(byte);
    } else if (i + 1 == bytes.size() || !IsTrail(static_cast<unsigned char>(bytes[i + 1]))) {
      // Only the lead byte is used up. The next byte gets its own turn, so 0x95 and '.' read as
      // "?.".
      text += Utf16Unit('?');
    } else {
      // 0x95 and 0x5C give 0x4E00 + 0x145C, which is U+625C; the increment skips the second byte.
      text += Utf16Unit(DoubleByteCharacter(byte, static_cast<unsigned char>(bytes[++i])));
    }
  }
  return text;
}

std::optional<std::string> Utf16ToDoubleByte(Utf16View text) {
  // U+4E00 and U+6CFF. A trail of 0 in the first makes the low byte of the distance from it the
  // trail itself.
  const char32_t first = DoubleByteCharacter(0x81, 0), last = DoubleByteCharacter(0x9F, 0xFF);
  std::string bytes;
  for (Utf16Unit unit : text) {
    // U+0081 to U+009F are refused, because their bytes would read back as lead bytes.
    if (unit <= 0xFF && !IsLead(static_cast<unsigned char>(unit))) {
      bytes += char(unit);
    } else if (unit >= first && unit <= last && IsTrail((unit - first) & 0xFF)) {
      // U+625C is 0x145C past the first: 0x81 + 0x14 is the lead 0x95, and 0x5C is the trail.
      bytes += char(0x81 + ((unit - first) >> 8));
      bytes += char((unit - first) & 0xFF);
    } else {
      return std::nullopt;
    }
  }
  return bytes;
}

}  // namespace

const FakeCodePage& Latin1() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const FakeCodePage codePage{"Latin1", Latin1ToUtf16, Utf16ToLatin1};
  return codePage;
}

const FakeCodePage& DoubleByte() {
  static const FakeCodePage codePage{"DoubleByte", DoubleByteToUtf16, Utf16ToDoubleByte};
  return codePage;
}

}  // namespace orvelle::test
