// The working list's file: what is written reads back unit for unit, and a file cut short or
// changed anywhere reads as no list, never as part of one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playlist/kept_list.h"
#include "tests/native/hard_entries.h"
#include "tests/native/utf16_text.h"

namespace orvelle {
namespace {

using test::U16;

// Here selected is an index into entries, or -1 for no selection.
std::string BytesOf(const std::vector<Utf16>& entries, long selected) {
  return KeptListBytes(EntryBlocks(entries), selected);
}

struct RoundTripCase {
  const char* name;
  std::vector<Utf16> entries;
  long selected;
};
// The name alone identifies the case; entries may hold lone surrogates, which have no valid UTF-8
// form to print.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class KeptListRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(KeptListRoundTrip, ReadsBackTheEntriesTheirOrderAndTheSelection) {
  const RoundTripCase& c = GetParam();
  const std::string bytes = BytesOf(c.entries, c.selected);
  const std::optional<KeptList> read = ReadKeptList(bytes);
  // Must be an ASSERT: it leaves the test when there is no list, before the lines below
  // dereference the optional.
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->entries, c.entries);
  EXPECT_EQ(read->selected, c.selected);
}

// The first text has a high surrogate in place of the M of Music, followed by a plain u; the
// second ends in a low surrogate after a plain p. Neither is half of a pair, so a conversion that
// replaces invalid units would change them. The third holds a proper pair, which must survive as
// well.
std::vector<Utf16> WithLoneSurrogates() {
  Utf16 lone = U16(u"C:\\Music\\x.mp3");
  lone[3] = Utf16Unit(0xD800);
  Utf16 low = U16(u"C:\\Music\\y.mp3");
  low.back() = Utf16Unit(0xDFFF);
  return {lone, low, U16(u"C:\\Music\\\U0001F3B5.mp3")};
}

// The last case has entries that look like the file's own closing line, one of them with line
// breaks around it; they must come back as entries and not end the list early.
INSTANTIATE_TEST_SUITE_P(
    Lists, KeptListRoundTrip,
    ::testing::Values(RoundTripCase{"Empty", {}, -1},
                      RoundTripCase{"HardEntriesNoneSelected", test::HardEntries(), -1},
                      RoundTripCase{"HardEntriesLastSelected", test::HardEntries(),
                                    long(test::HardEntries().size() - 1)},
                      RoundTripCase{"LoneSurrogatesKept", WithLoneSurrogates(), 0},
                      RoundTripCase{"EndLineAsAnEntry", {U16(u"end"), U16(u"\r\nend\r\n")}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Cut at every length short of the whole, the file is no list: the entry lines of a torn
// write never come back as a shorter list.
TEST(KeptList, CutShortAnywhereIsNoList) {
  const std::string bytes = BytesOf({U16(u"C:\\a.mp3"), U16(u"C:\\b.mp3"), U16(u"")}, 1);
  // Starts at the empty file and stops one byte short of the whole, which is a valid list and
  // would fail the expectation.
  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(ReadKeptList(bytes.substr(0, size)).has_value()) << "cut at " << size;
  }
}

struct BrokenCase {
  const char* name;
  std::string bytes;
};
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class KeptListBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(KeptListBroken, IsNoList) { EXPECT_FALSE(ReadKeptList(GetParam().bytes).has_value()); }

// Changes the first occurrence only, in a copy, so kTwo stays intact for the other cases. The text
// sought must occur: otherwise find gives npos and replace throws std::out_of_range.
std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
  bytes.replace(bytes.find(from), from.size(), to);
  return bytes;
}
// Valid as it stands, so each case made from it is broken by its one change alone. The cases rely
// on its containing "count 2", "selected 0" and the closing "end" line.
const std::string kTwo = BytesOf({U16(u"a"), U16(u"b")}, 0);

// With two entries the valid selections are -1, 0 and 1, so 2 and -2 are the nearest wrong values
// on either side. The huge count does not fit in 32 bits. In the last case the odd byte is a
// string of its own because a hex escape takes every hex digit after it: written in one literal,
// \x01end would be the byte 0x1E and then "nd".
INSTANTIATE_TEST_SUITE_P(
    Files, KeptListBroken,
    ::testing::Values(BrokenCase{"Nothing", ""},
                      BrokenCase{"AnotherFile", "C:\\Music\\a.mp3\r\n"},
                      BrokenCase{"MoreEntriesThanCounted", Replaced(kTwo, "count 2", "count 1")},
                      BrokenCase{"FewerEntriesThanCounted", Replaced(kTwo, "count 2", "count 3")},
                      BrokenCase{"CountBeyondTheFile", Replaced(kTwo, "count 2", "count 99999999999")},
                      BrokenCase{"NegativeCount", Replaced(kTwo, "count 2", "count -2")},
                      BrokenCase{"SelectionPastTheEnd", Replaced(kTwo, "selected 0", "selected 2")},
                      BrokenCase{"SelectionBelowNone", Replaced(kTwo, "selected 0", "selected -2")},
                      BrokenCase{"NoNumber", Replaced(kTwo, "selected 0", "selected x")},
                      BrokenCase{"OddByteBeforeTheEnd", Replaced(kTwo, "end\r\n", std::string("\x01") + "end\r\n")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvelle
