// The text playlist reader on any bytes, and what a save and an open must keep, in either of
// the made-up code pages.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "playlist/text_encoding.h"
#include "playlist/text_playlist.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/native/fake_code_pages.h"

namespace {

using orvelle::Utf16;
using orvelle::Utf16Unit;
using Entries = std::vector<Utf16>;

bool IsLineEnd(Utf16Unit c) { return c == '\r' || c == '\n'; }

bool IsOneLine(const Utf16& entry) {
  for (Utf16Unit c : entry) {
    if (IsLineEnd(c) || c == 0) return false;
  }
  return !entry.empty();
}

bool IsAscii(const Utf16& entry) {
  for (Utf16Unit c : entry) {
    if (c > 0x7F) return false;
  }
  return true;
}

// The input's bytes as little-endian UTF-16 units, lone surrogates and all, cut at each U+0000
// into entries a playlist may hold; those with a line end cannot be written as one line and
// are left out.
Entries EntriesMadeOf(std::string_view bytes) {
  Entries entries;
  Utf16 piece;
  bool oneLine = true;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const Utf16Unit unit = Utf16Unit(static_cast<unsigned char>(bytes[i]) |
                                     static_cast<unsigned char>(bytes[i + 1]) << 8);
    if (unit == 0) {
      if (oneLine) entries.push_back(std::move(piece));
      piece.clear();
      oneLine = true;
      continue;
    }
    oneLine = oneLine && !IsLineEnd(unit);
    piece += unit;
  }
  if (oneLine) entries.push_back(std::move(piece));
  return entries;
}

// The entry as it reads back from UTF-8: a lone half of a surrogate pair has no UTF-8 of its
// own and becomes U+FFFD.
Utf16 AsReadBack(const Utf16& entry) { return orvelle::Utf8ToUtf16(orvelle::Utf16ToUtf8(entry)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const orvelle::test::FakeCodePage& codePage =
      size % 2 == 0 ? orvelle::test::Latin1() : orvelle::test::DoubleByte();

  const Entries read = orvelle::ParseTextPlaylist(bytes, codePage.fromAnsi);
  for (const Utf16& entry : read) FUZZ_REQUIRE(IsOneLine(entry));
  FUZZ_REQUIRE(orvelle::ParseTextPlaylist(orvelle::FormatTextPlaylist(read, codePage.toAnsi),
                                          codePage.fromAnsi) == read);

  const Entries saved = EntriesMadeOf(bytes);
  Entries nonEmpty;
  bool allAscii = true;
  std::string asciiFile;
  for (const Utf16& entry : saved) {
    if (entry.empty()) continue;
    nonEmpty.push_back(AsReadBack(entry));
    allAscii = allAscii && IsAscii(entry);
    asciiFile += std::string(entry.begin(), entry.end()) + "\r\n";
  }
  const std::string file = orvelle::FormatTextPlaylist(saved, codePage.toAnsi);
  FUZZ_REQUIRE(file.size() >= 2 && file.compare(file.size() - 2, 2, "\r\n") == 0);
  FUZZ_REQUIRE(orvelle::ParseTextPlaylist(file, codePage.fromAnsi) == nonEmpty);
  // A list of ASCII entries is the file the program has always written, byte for byte.
  if (allAscii) FUZZ_REQUIRE(file == asciiFile + "\r\n");
  return 0;
}
