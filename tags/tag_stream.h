// The file TagLib reads a track's tags from, opened for reading only: on Windows shared with
// every other program (they may write, rename or delete it meanwhile), never opened for
// writing as TagLib's own stream first tries.
#pragma once

#include <taglib/tiostream.h>

#include <memory>

#include "taglib_reading.h"

namespace orvelle {

// The open file, or nothing when it cannot be opened.
std::unique_ptr<TagLib::IOStream> OpenTagStream(const TagFileName& path);

}  // namespace orvelle
