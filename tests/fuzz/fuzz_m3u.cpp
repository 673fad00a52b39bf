// The M3U reader with path resolution on any bytes: what every entry must look like, that
// reading its own entries back gives them unchanged (in a file written by hand, and in one the
// M3U writer wrote), and that the code page changes the characters of an entry and nothing
// else about it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "playlist/m3u.h"
#include "playlist/m3u_writer.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/native/fake_code_pages.h"

namespace {

using orvelle::Utf16;
using orvelle::Utf16Unit;
using orvelle::Utf16View;
using Entries = std::vector<Utf16>;

bool IsLetter(Utf16Unit c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool StartsWith(Utf16View text, std::string_view ascii) {
  return text.size() >= ascii.size() && std::equal(ascii.begin(), ascii.end(), text.begin());
}

bool Contains(Utf16View text, std::string_view ascii) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (StartsWith(text.substr(i), ascii)) return true;
  }
  return false;
}

bool StartsWithRoot(const Utf16& entry) {
  return (entry.size() >= 3 && IsLetter(entry[0]) && entry[1] == ':' && entry[2] == '\\') ||
         StartsWith(entry, "\\\\");
}

// Where the root of a path ends: after "C:\\", or after "\\\\server\\share\\".
size_t RootEnd(const Utf16& path) {
  if (path[1] == ':') return 3;
  const size_t server = path.find(Utf16Unit('\\'), 2);
  const size_t share = server == Utf16::npos ? server : path.find(Utf16Unit('\\'), server + 1);
  return share == Utf16::npos ? path.size() : share + 1;
}

// A resolved path as Windows folds one: backslashes only, no empty, "." or ".." name, and no
// dot, blank or separator at its end.
void RequireFolded(const Utf16& path) {
  if (StartsWith(path, "\\\\?\\")) return;  // taken literally
  FUZZ_REQUIRE(path.find(Utf16Unit('/')) == Utf16::npos);
  const size_t rootEnd = RootEnd(path);
  if (rootEnd >= path.size()) return;
  Utf16 names(1, '\\');
  names += path.substr(rootEnd);
  names += Utf16Unit('\\');
  FUZZ_REQUIRE(!Contains(names, "\\\\"));
  FUZZ_REQUIRE(!Contains(names, "\\.\\"));
  FUZZ_REQUIRE(!Contains(names, "\\..\\"));
  const Utf16Unit last = path.back();
  FUZZ_REQUIRE(last != '.' && last != ' ' && last != '\t' && last != '\\');
}

std::string Utf8File(const Entries& entries) {
  std::string file = "\xEF\xBB\xBF";
  for (const Utf16& entry : entries) file += orvelle::Utf16ToUtf8(entry) + "\r\n";
  return file;
}

// The code page as one that makes every character above 127 a character that means nothing in
// a path. ('?' would: it can make a path begin with \\?\, which is then taken literally.)
orvelle::AnsiDecoder Underscores(const orvelle::AnsiDecoder& fromAnsi) {
  return [fromAnsi](std::string_view bytes) {
    Utf16 text = fromAnsi(bytes);
    for (Utf16Unit& c : text) {
      if (c > 127) c = '_';
    }
    return text;
  };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static const Utf16 kPlaylists[] = {
      orvelle::AsciiToUtf16("C:\\Lists\\list.m3u"),
      orvelle::AsciiToUtf16("\\\\server\\share\\a\\list.m3u"),
      orvelle::AsciiToUtf16("d:\\a b\\c.d\\list.m3u8"),
  };
  const Utf16& m3uPath = kPlaylists[size % 3];
  // As the program reads it: by the file's name.
  const orvelle::TextDefault whenUnmarked =
      size % 3 == 2 ? orvelle::TextDefault::kUtf8 : orvelle::TextDefault::kDetect;
  // The double-byte code page's second bytes may be those of '\\', '/', '.' and ' '.
  const orvelle::AnsiDecoder& fromAnsi = (size / 3) % 2 == 0
                                             ? orvelle::test::DoubleByte().fromAnsi
                                             : orvelle::test::Latin1().fromAnsi;

  const Entries entries = orvelle::ParseM3u(bytes, m3uPath, whenUnmarked, fromAnsi);
  for (const Utf16& entry : entries) {
    FUZZ_REQUIRE(!entry.empty());
    for (Utf16Unit c : entry) FUZZ_REQUIRE(c != '\r' && c != '\n' && c != 0);
    if (StartsWithRoot(entry))
      RequireFolded(entry);
    else
      FUZZ_REQUIRE(Contains(entry, "://"));
  }
  FUZZ_REQUIRE(orvelle::ParseM3u(Utf8File(entries), m3uPath, orvelle::TextDefault::kDetect,
                                 fromAnsi) == entries);
  // The program's own export, read as an .m3u8 file and as any other.
  const std::string exported = orvelle::FormatM3u(entries);
  FUZZ_REQUIRE(orvelle::ParseM3u(exported, m3uPath, orvelle::TextDefault::kUtf8, fromAnsi) ==
               entries);
  FUZZ_REQUIRE(orvelle::ParseM3u(exported, m3uPath, orvelle::TextDefault::kDetect, fromAnsi) ==
               entries);

  const Entries converted = orvelle::ParseM3u(bytes, m3uPath, whenUnmarked, Underscores(fromAnsi));
  FUZZ_REQUIRE(converted.size() == entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    FUZZ_REQUIRE(converted[i].size() == entries[i].size());
    for (size_t k = 0; k < entries[i].size(); ++k) {
      FUZZ_REQUIRE(converted[i][k] == entries[i][k] ||
                   (converted[i][k] == '_' && entries[i][k] > 127));
    }
  }
  return 0;
}
