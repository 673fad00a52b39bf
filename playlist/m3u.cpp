#include "m3u.h"

#include <algorithm>
#include <optional>

#include "lines.h"

namespace orvelle {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsSeparator(char c) { return c == '\\' || c == '/'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
char ToUpperAscii(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

int HexValue(char c) {
  if (IsAsciiDigit(c)) return c - '0';
  c = ToUpperAscii(c);
  return (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (ToUpperAscii(a[i]) != ToUpperAscii(b[i])) return false;
  }
  return true;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool HasHighBytes(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) > 127) return true;
  }
  return false;
}

bool HasControlCharacter(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20) return true;
  }
  return false;
}

bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    size_t length;
    if ((lead & 0xE0) == 0xC0) {
      length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
    } else {
      return false;
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};  // below: overlong
    char32_t code = lead & (0x7F >> length);
    if (text.size() - i < length) return false;
    for (size_t k = 1; k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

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

// A lone half of a surrogate pair becomes U+FFFD; an odd last byte is dropped.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  auto unit = [&](size_t i) -> char32_t {
    const unsigned char first = static_cast<unsigned char>(bytes[i]);
    const unsigned char second = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (first << 8 | second) : (second << 8 | first);
  };
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t code = unit(i);
    if (code >= 0xD800 && code <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;
    AppendUtf8(text, code);
  }
  return text;
}

// A '%' that does not begin an escape of two hex digits stands for itself.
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

bool StartsWithDriveRoot(std::string_view path) {
  return path.size() >= 3 && IsAsciiLetter(path[0]) && path[1] == ':' && IsSeparator(path[2]);
}
bool StartsWithDrive(std::string_view path) {
  return path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':';
}
bool StartsWithTwoSeparators(std::string_view path) {
  return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}

// "http" out of "http://host/x". A scheme as URLs spell it, of two characters at least, so
// that a drive letter is never taken for one.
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

// The local path a file: URL names, its escapes decoded: "file:///C:/x" and "file://C:/x"
// name C:\x, "file://server/share/x" a UNC path, "file:///x" a path on the playlist's drive.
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

// Takes the next name out of rest, skipping the separators before it; empty at the end.
std::string_view NextName(std::string_view& rest) {
  size_t start = 0;
  while (start < rest.size() && IsSeparator(rest[start])) ++start;
  size_t end = start;
  while (end < rest.size() && !IsSeparator(rest[end])) ++end;
  const std::string_view name = rest.substr(start, end - start);
  rest.remove_prefix(end);
  return name;
}

// Windows drops the dots and blanks a path ends with; a name of nothing else goes with them.
void DropTrailingDotsAndBlanks(std::vector<std::string_view>& names) {
  while (!names.empty() && names.back() != "..") {
    const size_t kept = names.back().find_last_not_of(". \t");
    if (kept != std::string_view::npos) {
      names.back() = names.back().substr(0, kept + 1);
      return;
    }
    names.pop_back();
  }
}

// The path with backslashes, no runs of them, no "." and no ".." (which never climbs above the
// root: "C:\", "\\server\share", "\"), and no separator, dot or blank at its end.
std::string FoldPath(std::string_view path) {
  if (path.substr(0, 4) == "\\\\?\\") return std::string(path);  // Windows takes these literally
  std::string root;  // "C:\", "\\", "C:", "\" or nothing
  std::vector<std::string_view> serverAndShare;
  std::string_view rest = path;
  if (StartsWithDriveRoot(path)) {
    root = std::string{path[0], ':', '\\'};
    rest.remove_prefix(3);
  } else if (StartsWithTwoSeparators(path)) {
    root = "\\\\";
    rest.remove_prefix(2);
    for (int part = 0; part < 2; ++part) {
      const std::string_view name = NextName(rest);
      if (name.empty()) break;
      serverAndShare.push_back(name);
    }
  } else if (StartsWithDrive(path)) {
    root = path.substr(0, 2);
    rest.remove_prefix(2);
  } else if (!path.empty() && IsSeparator(path[0])) {
    root = "\\";
  }

  std::vector<std::string_view> names;
  for (std::string_view name = NextName(rest); !name.empty(); name = NextName(rest)) {
    if (name == ".") continue;
    if (name == "..") {
      if (!names.empty() && names.back() != "..") {
        names.pop_back();
      } else if (root.empty()) {
        names.push_back(name);  // a relative path may climb out of where it starts
      }
      continue;
    }
    names.push_back(name);
  }
  DropTrailingDotsAndBlanks(names);
  if (names.empty()) DropTrailingDotsAndBlanks(serverAndShare);
  names.insert(names.begin(), serverAndShare.begin(), serverAndShare.end());

  std::string folded = root;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) folded += '\\';
    folded += names[i];
  }
  return folded;
}

// "C:" or "\\server\share" of the playlist's own path, which a path beginning with a single
// separator is taken on.
std::string DriveOf(std::string_view m3uPath) {
  if (StartsWithDrive(m3uPath)) return std::string(m3uPath.substr(0, 2));
  if (StartsWithTwoSeparators(m3uPath) && m3uPath.substr(0, 4) != "\\\\?\\") {
    const std::string folded = FoldPath(m3uPath);
    size_t end = folded.find('\\', 2);
    if (end != std::string::npos) end = folded.find('\\', end + 1);
    return folded.substr(0, end);
  }
  return {};
}

std::string_view FolderOf(std::string_view m3uPath) {
  const size_t end = m3uPath.find_last_of("\\/");
  return end == std::string_view::npos ? std::string_view() : m3uPath.substr(0, end);
}

std::string Joined(std::string_view folder, std::string_view path) {
  if (folder.empty()) return std::string(path);
  return std::string(folder) + "\\" + std::string(path);
}

std::string Resolved(std::string_view path, std::string_view m3uPath) {
  if (path.empty()) return {};
  if (StartsWithDriveRoot(path) || StartsWithTwoSeparators(path)) return FoldPath(path);
  if (IsSeparator(path[0])) return FoldPath(DriveOf(m3uPath) + std::string(path));
  if (StartsWithDrive(path)) {
    // "D:x" is relative to D:'s current folder: the playlist's own folder on its own drive, and
    // the drive's root on any other.
    const std::string_view onDrive = path.substr(2);
    if (StartsWithDrive(m3uPath) && ToUpperAscii(m3uPath[0]) == ToUpperAscii(path[0])) {
      return FoldPath(Joined(FolderOf(m3uPath), onDrive));
    }
    return FoldPath(std::string{path[0], ':', '\\'} + std::string(onDrive));
  }
  return FoldPath(Joined(FolderOf(m3uPath), path));
}

}  // namespace

std::vector<std::string> ParseM3u(std::string_view bytes, std::string_view m3uPath,
                                  const AnsiConverter& toAnsi) {
  std::string fromUtf16;
  bool utf8 = true;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    bytes.remove_prefix(3);
  } else if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
    fromUtf16 = Utf16ToUtf8(bytes.substr(2), bytes[0] == '\xFE');
    bytes = fromUtf16;
  } else {
    utf8 = IsValidUtf8(bytes);
  }
  auto ansi = [&](std::string text) { return HasHighBytes(text) ? toAnsi(text) : text; };
  auto ansiFromFile = [&](std::string_view text) {
    return utf8 ? ansi(std::string(text)) : std::string(text);
  };

  std::vector<std::string> entries;
  for (std::string_view line : SplitLines(bytes)) {
    if (!MayBeEntry(line)) continue;
    const std::string_view text = TrimBlanks(line);
    if (text.empty() || text[0] == '#') continue;

    const std::string_view scheme = UrlScheme(text);
    std::string path;
    if (!scheme.empty() && !EqualsIgnoringCase(scheme, "file")) {
      std::string url = ansiFromFile(text);
      if (!url.empty()) entries.push_back(std::move(url));
      continue;
    }
    if (!scheme.empty()) {
      path = FileUrlPath(text);
      if (path.empty() || HasControlCharacter(path)) continue;  // names no file
      // Escapes stand for UTF-8 as URLs mean them, or for ANSI bytes from older writers.
      if (IsValidUtf8(path)) path = ansi(path);
    } else if (std::optional<std::string> decoded = DecodedReference(text)) {
      path = ansi(*decoded);
    } else {
      path = ansiFromFile(text);
    }
    std::string entry = Resolved(path, m3uPath);
    if (!entry.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace orvelle
