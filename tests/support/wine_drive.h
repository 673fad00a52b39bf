// A drive letter of the test's own, mapped to a folder as a USB drive is plugged in, and
// unplugged while programs still hold paths on it: a Wine drive is a link in the prefix's
// dosdevices folder, and without it the drive is gone at once.
#pragma once

#include <string>

namespace orvelle::test {

class WineDrive {
 public:
  // Maps the first free letter from P: down (none of the fixtures' drives) to the folder, a
  // Windows path; throws when none can be mapped.
  explicit WineDrive(const std::wstring& folder);
  ~WineDrive();
  WineDrive(const WineDrive&) = delete;
  WineDrive& operator=(const WineDrive&) = delete;

  // "P:\".
  const std::wstring& Root() const { return root_; }
  std::string RootUtf8() const { return std::string(root_.begin(), root_.end()); }
  // Takes the drive away; throws when it is still there.
  void Unplug();

 private:
  std::wstring root_;
  std::string link_;  // the link's Unix path
  bool plugged_ = false;
};

}  // namespace orvelle::test
