#include "playlist_box.h"

#include "playlist/file_io.h"
#include "playlist/m3u_import.h"
#include "playlist/text_playlist.h"

namespace orvelle {

void PlaylistBox::Add(const std::string& entry) const { list_.AddString(entry.c_str()); }

void PlaylistBox::AddAll(const std::vector<std::string>& entries) const {
  if (entries.empty()) return;
  list_.SetRedraw(false);
  for (const std::string& entry : entries) list_.AddString(entry.c_str());
  list_.SetRedraw(true);
  ::InvalidateRect(list_.m_hWnd, nullptr, TRUE);
}

std::vector<std::string> PlaylistBox::Entries() const {
  const int count = list_.GetCount();
  std::vector<std::string> entries;
  entries.reserve(size_t(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) entries.push_back(list_.GetText(i));
  return entries;
}

void PlaylistBox::RemoveSelected() const {
  const int selected = list_.GetCurSel();
  if (selected != LB_ERR) list_.DeleteString(selected);
}

void PlaylistBox::SelectLast() const {
  const int count = list_.GetCount();
  if (count > 0) list_.SetCurSel(count - 1);
}

Outcome OpenTextPlaylist(const PlaylistBox& playlist, const std::string& path) {
  std::string bytes;
  Outcome outcome = ReadWholeFile(path, bytes);
  if (outcome) playlist.AddAll(ParseTextPlaylist(bytes));
  return outcome;
}

Outcome SaveTextPlaylist(const PlaylistBox& playlist, const std::string& path) {
  Outcome outcome = ReplaceFileContents(path, FormatTextPlaylist(playlist.Entries()));
  if (outcome) playlist.SelectLast();
  return outcome;
}

Outcome ImportM3u(const PlaylistBox& playlist, const std::string& path) {
  std::vector<std::string> entries;
  Outcome outcome = ImportM3uFile(path, entries);
  if (outcome) playlist.AddAll(entries);
  return outcome;
}

}  // namespace orvelle
