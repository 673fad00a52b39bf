// The control's own order, asked of real list boxes, and the entries the order tests use.
#include "control_order.h"

#include <algorithm>
#include <iterator>
#include <random>

#include "utf16_script_names.h"
#include "tests/support/text_conversion.h"

namespace orvelle::test {

// "\xdf" expands to "ss", "\xe6" to "ae"; octal where a letter follows.
Entries MixedPaths(size_t count, unsigned seed) {
  const std::vector<ScriptName> scripts = ScriptNames();
  const wchar_t* roots[] = {L"C:\\Music\\", L"c:\\music\\", L"C:\\MUSIC\\", L"D:\\Shared Music\\",
                            L"C:\\Documents and Settings\\Ana\\My Documents\\My Music\\",
                            L"D:\\\u041c\u0443\u0437\u044b\u043a\u0430\\"};
  std::vector<std::wstring> artists = {
      L"Co-op",     L"Coop",      L"CO-OP",      L"coop",         L"Don't Stop",
      L"Dont Stop", L"DON'T STOP", L"Bj\xf6rk",   L"Bjork",        L"BJ\xd6RK",
      L"Stra\337e", L"Strasse",   L"\xc6on",     L"Aeon",         L"aeon",
      L"Caf\xe9",   L"Cafe",      L"CAF\xc9",    L"O'Brien",      L"OBrien",
      L"Jean-Luc",  L"JeanLuc",   L"Jean Luc",   L"Sigur R\xf3s", L"A-ha"};
  for (const ScriptName& script : scripts) artists.push_back(script.name);
  const wchar_t* albums[] = {L"01 Intro", L"Best-Of",   L"Best Of", L"BestOf", L"Live '99",
                             L"Live 99",  L"\xe9t\xe9", L"ete",     L"Ete",    L"Z\xfcrich",
                             L"\u6771\u4eac", L"\U0001f3b5"};
  const wchar_t* tracks[] = {L"a.mp3",     L"A.mp3",    L"b-side.mp3", L"bside.mp3",
                             L"B Side.mp3", L"don't.mp3", L"dont.mp3",   L"Zurich.mp3",
                             L"zurich.MP3", L"\xdf.mp3",  L"ss.mp3",     L"\xe6.mp3",
                             L"ae.mp3",     L"10.mp3",    L"9.mp3",      L"e\u0301.mp3"};
  // The standard fixes this generator's sequence, so the same seed in the same build gives the
  // same paths and a failing order can be produced again.
  std::mt19937 random(seed);
  auto pick = [&random](const auto& words) { return words[random() % std::size(words)]; };
  Entries paths;
  while (paths.size() < count) {
    // The emptiness test comes first: with no paths yet, the remainder below would divide by zero.
    // Later about one round in twenty repeats an earlier path, whose copy counts towards the
    // total.
    if (!paths.empty() && random() % 20 == 0) {
      paths.push_back(paths[random() % paths.size()]);  // a duplicate
      continue;
    }
    paths.push_back(std::wstring(pick(roots)) + pick(artists) + L"\\" + pick(albums) + L"\\" +
                    pick(tracks));
  }
  return paths;
}

namespace {

// The character alone, between letters, at either end, and as a folder and a file name.
void AddSurrounded(const std::wstring& c, Entries& entries) {
  // For "-" this adds "-", "a-b", "x-", "-x" and "C:\-\-.mp3". The entries are only compared as
  // text, so characters that no file name may hold are fine here.
  entries.insert(entries.end(),
                 {c, L"a" + c + L"b", L"x" + c, c + L"x", L"C:\\" + c + L"\\" + c + L".mp3"});
}

}  // namespace

Entries EveryCharacter() {
  Entries entries;
  // Zero is left out because entries reach the control as zero-terminated text. The counter is an
  // int since a char could not reach 256; the loop adds 255 times 5, or 1275, entries.
  for (int byte = 1; byte < 256; ++byte) AddSurrounded(Wide(std::string(1, char(byte))), entries);
  return entries;
}

Entries OtherScripts() {
  Entries entries;
  for (const ScriptName& script : ScriptNames()) {
    entries.push_back(script.name);
    for (size_t at = 0; at < script.name.size();) {
      // A surrogate pair stays whole.
      const bool pair = script.name[at] >= 0xD800 && script.name[at] <= 0xDBFF;
      // U+1F3B5 is stored as D83C DFB5, so both units are taken in one step; cut between them,
      // each half would be no character. A combining accent is a unit of its own and is surrounded
      // apart from its letter.
      const size_t size = pair ? 2 : 1;
      AddSurrounded(script.name.substr(at, size), entries);
      at += size;
    }
  }
  return entries;
}

Entries LongEntries() {
  // 3 characters of root, 2^20 - 7 of name and 4 of extension make exactly 2^20. The last entry
  // below shares its first 70003 characters with this one, so the two differ only deep inside.
  const std::wstring longest = L"C:\\" + std::wstring((1u << 20) - 7, L'x') + L".mp3";
  return {longest, L"C:\\z.mp3", L"C:\\" + std::wstring(5000, L'y'), L"C:\\a.mp3",
          L"C:\\" + std::wstring(70000, L'x') + L"y.mp3"};
}

void PrintTo(const EntriesCase& c, std::ostream* os) { *os << c.name; }

namespace {

Entries MixedWithAnEmptyEntry() {
  Entries entries = MixedPaths(1500, 23);
  entries.push_back(L"");  // the empty entry sorts first
  return entries;
}

}  // namespace

std::vector<EntriesCase> HardEntryCases() {
  // Each case holds the function and not its result, so the entries are built only when a case
  // calls for them.
  return {EntriesCase{"MixedPaths", MixedWithAnEmptyEntry},
          EntriesCase{"EveryCharacter", EveryCharacter},
          EntriesCase{"OtherScripts", OtherScripts}, EntriesCase{"LongEntries", LongEntries}};
}

void PrintTo(const EqualCase& c, std::ostream* os) { *os << c.name; }

std::vector<EqualCase> EqualCases() {
  // The expected lists follow the code units: "A" (41) comes before "a" (61), and that before the
  // ligature (E6), whatever order the entries were given in.
  return {EqualCase{"Case",
                    {L"a.mp3", L"A.MP3", L"a.MP3", L"A.mp3"},
                    {L"A.MP3", L"A.mp3", L"a.MP3", L"a.mp3"}},
          EqualCase{"ExpandedLetters",
                    {L"Stra\337e", L"strasse", L"STRASSE"},
                    {L"STRASSE", L"Stra\337e", L"strasse"}},
          EqualCase{"Ligature",
                    {L"\xe6on.mp3", L"aeon.mp3", L"AEON.mp3"},
                    {L"AEON.mp3", L"aeon.mp3", L"\xe6on.mp3"}},
          EqualCase{"CyrillicCase",
                    {L"\u043a\u0438\u043d\u043e", L"\u041a\u0418\u041d\u041e",
                     L"\u041a\u0438\u043d\u043e"},
                    {L"\u041a\u0418\u041d\u041e", L"\u041a\u0438\u043d\u043e",
                     L"\u043a\u0438\u043d\u043e"}},
          EqualCase{"Duplicates", {L"x.mp3", L"X.mp3", L"x.mp3"}, {L"X.mp3", L"x.mp3", L"x.mp3"}}};
}

void ControlOrder::SetUp() {
  // A fatal failure here keeps the test body from running without its boxes.
  ASSERT_TRUE(lists_.Make(naive_));
  ASSERT_TRUE(lists_.Make(scratch_));
}

void ControlOrder::AddOneByOne(const Entries& entries) const {
  for (const std::wstring& entry : entries) naive_.AddString(entry.c_str());
}

// A sorted box puts a new entry in front of an equal one, so index 0 alone proves little: "a"
// added after "b" also gets 0. Only the reverse order, where "b" gets 1, tells them apart. The
// scratch box is emptied before each try, as leftovers would shift the indexes.
bool ControlOrder::ControlCallsEqual(const std::wstring& a, const std::wstring& b) const {
  scratch_.ResetContent();
  scratch_.AddString(a.c_str());
  const int bGoes = scratch_.AddString(b.c_str());
  scratch_.ResetContent();
  scratch_.AddString(b.c_str());
  const int aGoes = scratch_.AddString(a.c_str());
  return aGoes == 0 && bGoes == 0;
}

::testing::AssertionResult ControlOrder::ControlCallsAllEqual(const Entries& entries) const {
  // The first entry is also compared with itself, and an empty set succeeds without front() being
  // touched.
  for (const std::wstring& entry : entries) {
    if (!ControlCallsEqual(entries.front(), entry))
      return ::testing::AssertionFailure() << Utf8(entry) << " is not " << Utf8(entries.front());
  }
  return ::testing::AssertionSuccess();
}

// Works on a copy of the texts, so the box that is read keeps its order; the comparisons go
// through the scratch box.
Entries ControlOrder::InPlaylistOrder(const CListBox& list) const {
  Entries entries;
  for (int i = 0; i < list.GetCount(); ++i) entries.push_back(list.GetText(i));
  for (size_t start = 0; start < entries.size();) {
    // A run grows while neighbours are equal, which takes equal entries to stand together, as they
    // do in a list the control sorted. "AEON.mp3" and "aeon.mp3" followed by "b.mp3" give a run
    // from 0 to 2, and the next starts at 2.
    size_t end = start + 1;
    while (end < entries.size() && ControlCallsEqual(entries[end - 1], entries[end])) ++end;
    std::sort(entries.begin() + ptrdiff_t(start), entries.begin() + ptrdiff_t(end));
    start = end;
  }
  return entries;
}

}  // namespace orvelle::test
