/*
 * Has one bash script make the whole tree and another remove it, both given the Unix form of the
 * top path.
 */
#include "large_music_tree.h"

#include <windows.h>

#include <stdexcept>

#include "unix_commands.h"

namespace orvelle::test {

LargeMusicTree::LargeMusicTree(const std::wstring& top, int albums, int tracksPerAlbum)
    : top_(top), unixTop_(UnixPathOf(top)), tracks_(albums * tracksPerAlbum) {
  RunBash(
      "mkdir -p -- \"$1\" && cd -- \"$1\" || exit 1\n"
      "for a in $(seq 1 \"$2\"); do\n"
      "  mkdir \"Album $a\" && cd \"Album $a\" && touch cover.jpg $(seq -f 't%g.mp3' 1 \"$3\") && cd .. || exit 1\n"
      "done",
      {unixTop_, std::to_string(albums), std::to_string(tracksPerAlbum)});
  // Albums are made in order and the script stops at the first that fails, so the last track
  // stands for all: for 1000 albums of 60, "Album 1000\t60.mp3".
  const std::wstring last = top + L"\\Album " + std::to_wstring(albums) + L"\\t" +
                            std::to_wstring(tracksPerAlbum) + L".mp3";
  if (::GetFileAttributesW(last.c_str()) == INVALID_FILE_ATTRIBUTES)
    throw std::runtime_error("bash made no music tree");
}

// RunBash can throw, and an exception leaving a destructor would end the test program.
LargeMusicTree::~LargeMusicTree() {
  try {
    RunBash("rm -rf -- \"$1\"", {unixTop_});
  } catch (const std::exception&) {
    // The test's folder goes with what is left.
  }
}

}  // namespace orvelle::test
