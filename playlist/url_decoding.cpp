// Percent escapes, schemes and file: URLs taken apart.
#include "url_decoding.h"

#include <algorithm>

#include "ascii.h"
#include "path_folding.h"
#include "text_encoding.h"

namespace orvelle {
namespace {

int HexValue(char c) {
  if (IsAsciiDigit(c)) return c - '0';
  c = ToUpperAscii(c);
  return (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
}

}  // namespace

std::string DecodePercentEscapes(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
        HexValue(text[i + 2]) >= 0) {
      decoded += char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

std::string_view UrlScheme(std::string_view text) {
  const size_t end = text.find("://");
  if (end == std::string_view::npos || end < 2 || !IsAsciiLetter(text[0])) return {};
  for (size_t i = 1; i < end; ++i) {
    const char c = text[i];
    if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.') return {};
  }
  return text.substr(0, end);
}

// Some players write a relative path as a URL reference ("My%20Song.mp3"), and a file name
// may hold a real '%' ("100% Hits.mp3"). Only a path that reads as nothing but a reference is
// decoded: folder-relative, with no blank, backslash or colon, every '%' beginning an escape,
// and escapes that make valid UTF-8 without control characters. Any other '%' is kept.
std::optional<std::string> DecodedReference(std::string_view text) {
  if (text.find('%') == std::string_view::npos || IsSeparator(text[0]) ||
      text.find_first_of(" \t\\:") != std::string_view::npos) {
    return std::nullopt;
  }
  for (size_t i = text.find('%'); i != std::string_view::npos; i = text.find('%', i + 1)) {
    if (i + 2 >= text.size() || HexValue(text[i + 1]) < 0 || HexValue(text[i + 2]) < 0) {
      return std::nullopt;
    }
  }
  std::string decoded = DecodePercentEscapes(text);
  if (HasControlCharacter(decoded) || !IsValidUtf8(decoded)) return std::nullopt;
  return decoded;
}

std::string FileUrlPath(std::string_view url) {
  std::string_view rest = url.substr(std::string_view("file://").size());
  const size_t pathStart = std::min(rest.find_first_of("/\\"), rest.size());
  const std::string host = DecodePercentEscapes(rest.substr(0, pathStart));
  std::string path = DecodePercentEscapes(rest.substr(pathStart));
  auto isDrive = [](std::string_view name) {
    return name.size() == 2 && IsAsciiLetter(name[0]) && (name[1] == ':' || name[1] == '|');
  };
  auto onDrive = [](char letter, std::string_view pathOnDrive) {
    return std::string{letter, ':'} + std::string(pathOnDrive.empty() ? "\\" : pathOnDrive);
  };
  if (host.empty() || EqualsIgnoringCase(host, "localhost")) {
    if (path.size() >= 3 && isDrive(std::string_view(path).substr(1, 2)) &&
        (path.size() == 3 || IsSeparator(path[3]))) {
      return onDrive(path[1], std::string_view(path).substr(3));
    }
    return path;
  }
  if (isDrive(host)) return onDrive(host[0], path);
  return "\\\\" + host + path;
}

}  // namespace orvelle
