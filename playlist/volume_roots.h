// The root of the volume a full path lies on: the drive or the network share whose being
// there tells a file that is gone from a drive that is gone.
#pragma once

#include "utf16.h"

namespace orvelle {

// "C:\" for "C:\Music\a.mp3", "\\server\share\" for "\\server\share\Music\a.mp3", and the same
// for their long forms ("\\?\C:\...", "\\?\UNC\server\share\..."), slashes read as backslashes;
// empty for a path that names no volume of its own (relative, "\Music", "C:Music", a server
// without a share, a device path).
Utf16 VolumeRoot(Utf16View path);

}  // namespace orvelle
