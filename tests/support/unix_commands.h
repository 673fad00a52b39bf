// What a test under Wine cannot make through Windows: symbolic links (Wine 8's
// CreateSymbolicLink answers TRUE and makes nothing; Wine lists a Unix link as a reparse
// point) and folders deeper than Wine itself can open. Unix commands make them.
#pragma once

#include <string>
#include <vector>

namespace orvelle::test {

// The Unix path (UTF-8) a Windows path stands for under Wine; throws where there is none.
std::string UnixPathOf(const std::wstring& windowsPath);

// Runs the script with bash (whose cd goes deeper than PATH_MAX), the arguments as $1, $2...;
// throws when it cannot be started or does not end within a minute.
// Wine does not pass a Unix program's exit code on whole: callers check what it made.
void RunBash(const std::string& script, const std::vector<std::string>& arguments);

// A symbolic link at `link` to `target`, both Windows paths, for as long as the object lives
// (Wine removes no link to a folder itself); throws when it cannot be made.
class UnixLink {
 public:
  UnixLink(const std::wstring& link, const std::wstring& target);
  ~UnixLink();
  UnixLink(const UnixLink&) = delete;
  UnixLink& operator=(const UnixLink&) = delete;

 private:
  std::string link_;  // its Unix path
};

// A folder at `top` (a Windows path) with a chain of folders below it, the last of them just
// deeper than Wine can open: Wine opens a folder by its Unix path, at most 4,095 bytes long, so
// that folder is listed in its parent and cannot itself be listed. Wine cannot make it either;
// bash makes it a folder at a time, and takes the whole chain away again with the object.
class FolderTooDeepToOpen {
 public:
  explicit FolderTooDeepToOpen(const std::wstring& top);
  ~FolderTooDeepToOpen();
  FolderTooDeepToOpen(const FolderTooDeepToOpen&) = delete;
  FolderTooDeepToOpen& operator=(const FolderTooDeepToOpen&) = delete;

  // The folder that cannot be listed.
  const std::wstring& Deepest() const { return deepest_; }

 private:
  std::string top_;  // its Unix path
  std::wstring deepest_;
};

}  // namespace orvelle::test
