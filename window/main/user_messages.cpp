// The sentences that need the system or the window's types, built on the plain ones.
#include "user_messages.h"

#include "platform/temporary_playlists.h"

namespace orvelle {

std::wstring AddedStepName(size_t count) {
  return count == 1 ? L"Add File" : L"Add " + std::to_wstring(count) + L" Files";
}

std::wstring PlayAllFailedMessage(const PlayAllStart& start) {
  if (!start.written) return PlayAllNotWrittenMessage(TemporaryPlaylistFolder(), start.written);
  return PlayerNotStartedMessage(start.player.program, start.player.outcome);
}

std::wstring NotKeptSafeMessage(const std::wstring& folder) {
  return L"The playlist cannot be kept safe in \"" + folder +
         L"\": should Orvelle not close normally, its latest changes could not be brought back.\n\n";
}

std::wstring DropNotReadMessage(const std::vector<UnreadableFile>& files,
                                const std::vector<UnlistedFolder>& folders) {
  std::vector<PathNotRead> filesNotRead, foldersNotRead;
  filesNotRead.reserve(files.size());
  for (const UnreadableFile& file : files) filesNotRead.push_back({file.path, file.outcome});
  foldersNotRead.reserve(folders.size());
  for (const UnlistedFolder& folder : folders) foldersNotRead.push_back({folder.path, folder.outcome});
  return PathsNotReadMessage(filesNotRead, foldersNotRead);
}

}  // namespace orvelle
