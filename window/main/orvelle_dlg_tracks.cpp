// COrvelleDlg: what the window knows of its tracks. Their tags are read in the background once
// entries come in (see TrackReading), and the status bar under the list shows the count, the
// playing time and the selected entry's artist, title, album and length.
#include "orvelle_dlg.h"

#include "platform/user_settings.h"
#include "res/resource.h"

void COrvelleDlg::StartTrackReading() {
  m_statusBar.Attach(::GetDlgItem(m_hWnd, IDC_STATUS_BAR));
  m_statusBar.Arrange();
  // The tip over a cut-off entry shows what the status bar shows of it, beside the path.
  m_playlist.SetTipAddition([this](const std::wstring& entry) {
    const auto track = m_tracks.Track(entry);
    return track ? orvelle::TrackSummary(*track) : std::wstring();
  });
  m_tracks.Start(
      m_hWnd, m_playlist, [this] { ShowTrackTimes(); }, [this] { return !m_longWork.Busy(); });
  ShowTrackTimes();
}

void COrvelleDlg::ShowTrackTimes() {
  std::wstring selected;
  const int index = m_playlist.GetCurSel();
  if (index >= 0) {
    if (const auto track = m_tracks.Track(m_playlist.GetText(index))) {
      selected = orvelle::TrackSummary(*track);
    }
  }
  m_statusBar.Show(orvelle::ListTimesText(m_tracks.Times()), selected);
}

LRESULT COrvelleDlg::OnTracksRead(WPARAM, LPARAM) {
  m_tracks.OnRead();
  return 0;
}

LRESULT COrvelleDlg::OnTrackReadingEnded(WPARAM, LPARAM) {
  m_tracks.OnEnded();
  return 0;
}

namespace {

// Whether exports write #EXTINF lines: the Export dialog's check box, kept for the user.
constexpr wchar_t kTrackInformationSetting[] = L"ExportTrackInformation";

bool ExportsTrackInformation() {
  return orvelle::ReadUserSwitch(kTrackInformationSetting);
}

}  // namespace

orvelle::TrackInfoOf COrvelleDlg::ExportedTracks() const {
  return ExportedTracks(ExportsTrackInformation());
}

orvelle::TrackInfoOf COrvelleDlg::ExportedTracks(bool withTrackInformation) const {
  if (!withTrackInformation) return {};
  return [this](const std::wstring& entry) { return m_tracks.Track(entry); };
}

void COrvelleDlg::OfferTrackInformation(CFileDialog& dialog) {
  dialog.AddCheckBox(IDC_EXPORT_TRACK_INFORMATION, L"Track information (#EXTINF)",
                     ExportsTrackInformation());
}

void COrvelleDlg::KeepTrackInformationChoice(const CFileDialog& dialog) {
  if (dialog.IsCheckBoxChecked() == ExportsTrackInformation()) return;
  // Not kept: this export still goes as chosen, and the next dialog offers the old choice.
  orvelle::WriteUserSwitch(kTrackInformationSetting, dialog.IsCheckBoxChecked());
}
