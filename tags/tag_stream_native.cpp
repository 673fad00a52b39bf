// Natively, TagLib's own stream, read only.
#include "tag_stream.h"

#include <taglib/tfilestream.h>

namespace orvelle {

std::unique_ptr<TagLib::IOStream> OpenTagStream(const TagFileName& path) {
  auto stream = std::make_unique<TagLib::FileStream>(path.c_str(), true);
  if (!stream->isOpen()) return nullptr;
  return stream;
}

}  // namespace orvelle
