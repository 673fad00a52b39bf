/*
 * Loads the whole file into memory, then hands out its entries one by one, decoded through
 * AnsiLinesToWide.
 */
#include "text_playlist_file.h"

#include "file_io.h"
#include "playlist/text_playlist.h"
#include "text_conversion.h"

namespace orvelle {

Outcome ReadTextPlaylistFile(const std::wstring& path, std::vector<std::wstring>& entries) {
  entries.clear();
  // Each view is copied into a string, so the entries outlive the text they were read from.
  return ReadTextPlaylistEntries(path, [&](std::wstring_view entry) { entries.emplace_back(entry); });
}

Outcome ReadTextPlaylistEntries(const std::wstring& path,
                                const std::function<void(std::wstring_view entry)>& take) {
  std::string bytes;
  Outcome outcome = ReadWholeFile(path, bytes);
  if (outcome) ForEachTextPlaylistEntry(bytes, AnsiLinesToWide, take);
  return outcome;
}

}  // namespace orvelle
