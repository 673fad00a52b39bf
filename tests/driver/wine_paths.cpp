/*
 * Turns an absolute Unix path into one on Wine's drive Z:, "/tmp/a.mp3" into "Z:\tmp\a.mp3".
 */
#include "tests/driver/wine_paths.h"

#include <algorithm>

namespace orvelle::e2e {

std::string WinePathOfUnixPath(const std::string& unixPath) {
  std::string path = "Z:" + unixPath;
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

std::string OrvelleExePath() { return WinePathOfUnixPath(ORVELLE_EXE_UNIX_PATH); }

}  // namespace orvelle::e2e
