#include "entry_checks.h"

#include "platform/file_presence.h"
#include "playlist/url_decoding.h"

namespace orvelle {
namespace {

// How many entries are checked between two reports: a report takes a lock and may post.
constexpr size_t kReportEvery = 256;

bool NamesAFile(const std::wstring& entry) { return UrlScheme(entry).empty(); }

}  // namespace

EntryCheck CheckEntries(const std::vector<std::wstring>& entries, const CheckProgress& going) {
  EntryCheck check;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i % kReportEvery == 0 && going && !going(i)) break;
    if (!NamesAFile(entries[i])) continue;
    PresenceCheck presence = CheckPresence(entries[i]);
    if (presence.presence == Presence::kNotThere) check.missing.push_back(i);
    else if (presence.presence == Presence::kUnknown)
      check.unchecked.push_back({i, std::move(presence.outcome)});
  }
  return check;
}

}  // namespace orvelle
