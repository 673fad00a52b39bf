// The control's own order, asked of real list boxes, and the entries the order tests use.
#include "control_order.h"

#include <algorithm>
#include <iterator>
#include <random>

namespace orvelle::test {

std::wstring Wide(const std::string& ansi) {
  std::wstring wide(ansi.size(), L'\0');
  wide.resize(size_t(::MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), wide.data(),
                                           int(wide.size()))));
  return wide;
}

// "\xdf" expands to "ss", "\xe6" to "ae"; octal where a letter follows.
Entries MixedPaths(size_t count, unsigned seed) {
  const char* roots[] = {"C:\\Music\\", "c:\\music\\", "C:\\MUSIC\\", "D:\\Shared Music\\",
                         "C:\\Documents and Settings\\Ana\\My Documents\\My Music\\"};
  const char* artists[] = {"Co-op",     "Coop",       "CO-OP",    "coop",         "Don't Stop",
                           "Dont Stop", "DON'T STOP", "Bj\xf6rk", "Bjork",        "BJ\xd6RK",
                           "Stra\337e", "Strasse",    "\xc6on",   "Aeon",         "aeon",
                           "Caf\xe9",   "Cafe",       "CAF\xc9",  "O'Brien",      "OBrien",
                           "Jean-Luc",  "JeanLuc",    "Jean Luc", "Sigur R\xf3s", "A-ha"};
  const char* albums[] = {"01 Intro", "Best-Of",   "Best Of", "BestOf", "Live '99",
                          "Live 99",  "\xe9t\xe9", "ete",     "Ete",    "Z\xfcrich"};
  const char* tracks[] = {"a.mp3",     "A.mp3",    "b-side.mp3", "bside.mp3",  "B Side.mp3",
                          "don't.mp3", "dont.mp3", "Zurich.mp3", "zurich.MP3", "\xdf.mp3",
                          "ss.mp3",    "\xe6.mp3", "ae.mp3",     "10.mp3",     "9.mp3"};
  std::mt19937 random(seed);
  auto pick = [&random](const auto& words) { return words[random() % std::size(words)]; };
  Entries paths;
  while (paths.size() < count) {
    if (!paths.empty() && random() % 20 == 0) {
      paths.push_back(paths[random() % paths.size()]);  // a duplicate
      continue;
    }
    paths.push_back(std::string(pick(roots)) + pick(artists) + "\\" + pick(albums) + "\\" +
                    pick(tracks));
  }
  return paths;
}

Entries EveryCharacter() {
  Entries entries;
  for (int byte = 1; byte < 256; ++byte) {
    const std::string c(1, char(byte));
    entries.insert(entries.end(),
                   {c, "a" + c + "b", "x" + c, c + "x", "C:\\" + c + "\\" + c + ".mp3"});
  }
  return entries;
}

Entries LongEntries() {
  const std::string longest = "C:\\" + std::string((1u << 20) - 7, 'x') + ".mp3";
  return {longest, "C:\\z.mp3", "C:\\" + std::string(5000, 'y'), "C:\\a.mp3",
          "C:\\" + std::string(70000, 'x') + "y.mp3"};
}

void PrintTo(const EntriesCase& c, std::ostream* os) { *os << c.name; }

namespace {

Entries MixedWithAnEmptyEntry() {
  Entries entries = MixedPaths(1500, 23);
  entries.push_back("");  // the empty entry sorts first
  return entries;
}

}  // namespace

std::vector<EntriesCase> HardEntryCases() {
  return {EntriesCase{"MixedPaths", MixedWithAnEmptyEntry},
          EntriesCase{"EveryCharacter", EveryCharacter}, EntriesCase{"LongEntries", LongEntries}};
}

void PrintTo(const EqualCase& c, std::ostream* os) { *os << c.name; }

std::vector<EqualCase> EqualCases() {
  return {EqualCase{"Case",
                    {"a.mp3", "A.MP3", "a.MP3", "A.mp3"},
                    {"A.MP3", "A.mp3", "a.MP3", "a.mp3"}},
          EqualCase{"ExpandedLetters",
                    {"Stra\337e", "strasse", "STRASSE"},
                    {"STRASSE", "Stra\337e", "strasse"}},
          EqualCase{"Ligature",
                    {"\xe6on.mp3", "aeon.mp3", "AEON.mp3"},
                    {"AEON.mp3", "aeon.mp3", "\xe6on.mp3"}},
          EqualCase{"Duplicates", {"x.mp3", "X.mp3", "x.mp3"}, {"X.mp3", "x.mp3", "x.mp3"}}};
}

void ControlOrder::SetUp() {
  ASSERT_TRUE(lists_.Make(naive_));
  ASSERT_TRUE(lists_.Make(scratch_));
}

void ControlOrder::AddOneByOne(const Entries& entries) const {
  for (const std::string& entry : entries) naive_.AddString(entry.c_str());
}

bool ControlOrder::ControlCallsEqual(const std::string& a, const std::string& b) const {
  scratch_.ResetContent();
  scratch_.AddString(a.c_str());
  const int bGoes = scratch_.AddString(b.c_str());
  scratch_.ResetContent();
  scratch_.AddString(b.c_str());
  const int aGoes = scratch_.AddString(a.c_str());
  return aGoes == 0 && bGoes == 0;
}

::testing::AssertionResult ControlOrder::ControlCallsAllEqual(const Entries& entries) const {
  for (const std::string& entry : entries) {
    if (!ControlCallsEqual(entries.front(), entry))
      return ::testing::AssertionFailure() << entry << " is not " << entries.front();
  }
  return ::testing::AssertionSuccess();
}

Entries ControlOrder::InPlaylistOrder(const CListBox& list) const {
  Entries entries;
  for (int i = 0; i < list.GetCount(); ++i) entries.push_back(list.GetText(i));
  for (size_t start = 0; start < entries.size();) {
    size_t end = start + 1;
    while (end < entries.size() && ControlCallsEqual(entries[end - 1], entries[end])) ++end;
    std::sort(entries.begin() + ptrdiff_t(start), entries.begin() + ptrdiff_t(end),
              [](const std::string& a, const std::string& b) { return Wide(a) < Wide(b); });
    start = end;
  }
  return entries;
}

}  // namespace orvelle::test
