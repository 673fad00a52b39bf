#include "volume_reach.h"

#include <windows.h>

#include "playlist/volume_roots.h"
#include "system_error.h"

namespace orvelle {
namespace {

Outcome RootAnswers(const std::wstring& root) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (::GetFileAttributesExW(root.c_str(), GetFileExInfoStandard, &data)) return Outcome::Success();
  Outcome failed = SystemFailure(::GetLastError());
  failed.failure = Failure::kVolumeNotReached;
  return failed;
}

}  // namespace

const Outcome& VolumeReach::Of(const std::wstring& path) {
  static const Outcome kNoVolume;
  std::wstring root = VolumeRoot(path);
  if (root.empty()) return kNoVolume;
  auto known = roots_.find(root);
  if (known == roots_.end()) {
    Outcome answer = RootAnswers(root);
    known = roots_.emplace(std::move(root), std::move(answer)).first;
  }
  return known->second;
}

}  // namespace orvelle
