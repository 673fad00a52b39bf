// The tags of one listed file on Windows: read only when it is there in full, never when it is
// a cloud placeholder (opening one would download it).
#pragma once

#include <optional>
#include <string>

#include "platform/file_stamp.h"
#include "playlist/track_info.h"

namespace orvelle {

struct FileTags {
  std::optional<FileStamp> stamp;  // nothing when the file is not there or cannot be asked
  TrackInfo track;                 // empty when nothing could be read
};

// The file's stamp, and, unless it is a placeholder or not there, what TagLib reads in it.
FileTags ReadFileTags(const std::wstring& path);

// What TagLib reads in a file whose stamp is known already: nothing for a placeholder.
TrackInfo ReadTagsOfStamped(const std::wstring& path, const FileStamp& stamp);

}  // namespace orvelle
