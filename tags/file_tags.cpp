// A listed file's tags, asked of its attributes first.
#include "file_tags.h"

#include "platform/full_path.h"
#include "taglib_reading.h"

namespace orvelle {

TrackInfo ReadTagsOfStamped(const std::wstring& path, const FileStamp& stamp) {
  if (stamp.cloudPlaceholder) return {};
  return ReadTagsWithTagLib(UnlimitedPath(path));
}

FileTags ReadFileTags(const std::wstring& path) {
  FileTags tags;
  tags.stamp = StampOfFile(path);
  if (tags.stamp) tags.track = ReadTagsOfStamped(path, *tags.stamp);
  return tags;
}

}  // namespace orvelle
