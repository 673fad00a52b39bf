// The M3U reader with path resolution on any bytes: what every entry must look like, and
// that reading its own entries back gives them unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "playlist/m3u.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using Entries = std::vector<std::string>;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool StartsWithRoot(const std::string& entry) {
  return (entry.size() >= 3 && IsLetter(entry[0]) && entry[1] == ':' && entry[2] == '\\') ||
         entry.rfind("\\\\", 0) == 0;
}

// Where the root of a path ends: after "C:\\", or after "\\\\server\\share\\".
size_t RootEnd(const std::string& path) {
  if (path[1] == ':') return 3;
  const size_t server = path.find('\\', 2);
  const size_t share = server == std::string::npos ? server : path.find('\\', server + 1);
  return share == std::string::npos ? path.size() : share + 1;
}

// A resolved path as Windows folds one: backslashes only, no empty, "." or ".." name, and no
// dot, blank or separator at its end.
void RequireFolded(const std::string& path) {
  if (path.rfind("\\\\?\\", 0) == 0) return;  // taken literally
  FUZZ_REQUIRE(path.find('/') == std::string::npos);
  const size_t rootEnd = RootEnd(path);
  if (rootEnd >= path.size()) return;
  const std::string names = "\\" + path.substr(rootEnd) + "\\";
  FUZZ_REQUIRE(names.find("\\\\") == std::string::npos);
  FUZZ_REQUIRE(names.find("\\.\\") == std::string::npos);
  FUZZ_REQUIRE(names.find("\\..\\") == std::string::npos);
  FUZZ_REQUIRE(std::string_view(". \t\\").find(path.back()) == std::string_view::npos);
}

std::string Identity(std::string_view utf8) { return std::string(utf8); }

// Stands for a code page that holds no character above 127, and makes them a character that
// means nothing in a path. ('?' would: it can make a path begin with \\?\, which is then
// taken literally, as Windows takes such ANSI text.)
std::string Underscores(std::string_view utf8) {
  std::string ascii(utf8);
  for (char& c : ascii) {
    if (static_cast<unsigned char>(c) > 127) c = '_';
  }
  return ascii;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static const char* const kPlaylists[] = {"C:\\Lists\\list.m3u", "\\\\server\\share\\a\\list.m3u",
                                           "d:\\a b\\c.d\\list.m3u8"};
  const std::string_view m3uPath = kPlaylists[size % 3];

  const Entries entries = orvelle::ParseM3u(bytes, m3uPath, Identity);
  std::string again;
  for (const std::string& entry : entries) {
    FUZZ_REQUIRE(!entry.empty());
    FUZZ_REQUIRE(entry.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
    if (StartsWithRoot(entry))
      RequireFolded(entry);
    else
      FUZZ_REQUIRE(entry.find("://") != std::string::npos);
    again += entry + "\r\n";
  }
  FUZZ_REQUIRE(orvelle::ParseM3u(again, m3uPath, Identity) == entries);

  // Conversion changes the characters of an entry and nothing else about it.
  const Entries converted = orvelle::ParseM3u(bytes, m3uPath, Underscores);
  FUZZ_REQUIRE(converted.size() == entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    FUZZ_REQUIRE(converted[i].size() == entries[i].size());
    for (size_t k = 0; k < entries[i].size(); ++k) {
      FUZZ_REQUIRE(converted[i][k] == entries[i][k] ||
                   (converted[i][k] == '_' && static_cast<unsigned char>(entries[i][k]) > 127));
    }
  }
  return 0;
}
