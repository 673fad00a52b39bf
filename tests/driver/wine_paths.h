// Windows paths of the files the build makes, as a program under Wine sees them.
#pragma once

#include <string>

namespace orvelle::e2e {

// Wine shows the Unix file system as drive Z:.
std::string WinePathOfUnixPath(const std::string& unixPath);
// The Orvelle.exe of this build, as a Windows path.
std::string OrvelleExePath();

}  // namespace orvelle::e2e
