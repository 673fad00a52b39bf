// Percent escapes, schemes and file: URLs taken apart.
#include "url_decoding.h"

#include <algorithm>
#include <string>

#include "ascii.h"
#include "path_folding.h"
#include "text_encoding.h"

namespace orvelle {
namespace {

int HexValue(Utf16Unit c) {
  if (IsAsciiDigit(c)) return c - '0';
  c = ToUpperAscii(c);
  return (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
}

bool IsEscapeAt(Utf16View text, size_t i) {
  return text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
         HexValue(text[i + 2]) >= 0;
}

// The text with each run of escapes replaced by what decodeRun makes of its bytes.
template <class DecodeRun>
Utf16 WithEscapeRunsDecoded(Utf16View text, const DecodeRun& decodeRun) {
  Utf16 decoded;
  decoded.reserve(text.size());
  std::string run;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsEscapeAt(text, i)) {
      run += char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
      continue;
    }
    if (!run.empty()) decoded += decodeRun(run);
    run.clear();
    decoded += text[i];
  }
  if (!run.empty()) decoded += decodeRun(run);
  return decoded;
}

// The text with its escapes decoded as UTF-8; nothing when a run of them is no valid UTF-8.
std::optional<Utf16> EscapesDecodedAsUtf8(Utf16View text) {
  bool valid = true;
  Utf16 decoded = WithEscapeRunsDecoded(text, [&valid](std::string_view bytes) {
    valid = valid && IsValidUtf8(bytes);
    return Utf8ToUtf16(bytes);
  });
  if (!valid) return std::nullopt;
  return decoded;
}

bool HasAnyOf(Utf16View text, std::string_view ascii) {
  for (Utf16Unit c : text) {
    if (c < 0x80 && ascii.find(char(c)) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

Utf16 DecodePercentEscapes(Utf16View text, const AnsiDecoder& fromAnsi) {
  if (std::optional<Utf16> utf8 = EscapesDecodedAsUtf8(text)) return std::move(*utf8);
  return WithEscapeRunsDecoded(text, fromAnsi);
}

Utf16View UrlScheme(Utf16View text) {
  const size_t end = text.find(AsciiToUtf16("://"));
  if (end == Utf16View::npos || end < 2 || !IsAsciiLetter(text[0])) return {};
  for (size_t i = 1; i < end; ++i) {
    const Utf16Unit c = text[i];
    if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.') return {};
  }
  return text.substr(0, end);
}

// Some players write a relative path as a URL reference ("My%20Song.mp3"), and a file name
// may hold a real '%' ("100% Hits.mp3"). Only a path that reads as nothing but a reference is
// decoded: folder-relative, with no blank, backslash or colon, every '%' beginning an escape,
// and escapes that make valid UTF-8 without control characters. Any other '%' is kept.
std::optional<Utf16> DecodedReference(Utf16View text) {
  if (text.find(Utf16Unit('%')) == Utf16View::npos || IsSeparator(text[0]) ||
      HasAnyOf(text, " \t\\:")) {
    return std::nullopt;
  }
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && !IsEscapeAt(text, i)) return std::nullopt;
  }
  std::optional<Utf16> decoded = EscapesDecodedAsUtf8(text);
  if (!decoded || HasControlCharacter(*decoded)) return std::nullopt;
  return decoded;
}

Utf16 FileUrlPath(Utf16View url, const AnsiDecoder& fromAnsi) {
  Utf16View rest = url.substr(std::string_view("file://").size());
  size_t pathStart = 0;
  while (pathStart < rest.size() && !IsSeparator(rest[pathStart])) ++pathStart;
  const Utf16 host = DecodePercentEscapes(rest.substr(0, pathStart), fromAnsi);
  const Utf16 path = DecodePercentEscapes(rest.substr(pathStart), fromAnsi);
  auto isDrive = [](Utf16View name) {
    return name.size() == 2 && IsAsciiLetter(name[0]) && (name[1] == ':' || name[1] == '|');
  };
  auto onDrive = [](Utf16Unit letter, Utf16View pathOnDrive) {
    Utf16 onIt{letter, Utf16Unit(':')};
    onIt += pathOnDrive.empty() ? AsciiToUtf16("\\") : Utf16(pathOnDrive);
    return onIt;
  };
  if (host.empty() || EqualsAsciiIgnoringCase(host, "localhost")) {
    if (path.size() >= 3 && isDrive(Utf16View(path).substr(1, 2)) &&
        (path.size() == 3 || IsSeparator(path[3]))) {
      return onDrive(path[1], Utf16View(path).substr(3));
    }
    return path;
  }
  if (isDrive(host)) return onDrive(host[0], path);
  return AsciiToUtf16("\\\\") + host + path;
}

}  // namespace orvelle
