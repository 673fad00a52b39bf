// The playlist's order on plain vectors of entries, judged by the list box control's comparison.
#include "window/list/playlist_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "control_order.h"

namespace orvelle {
namespace {

using test::Entries;

class PlaylistOrder : public test::ControlOrder {
 protected:
  // The control sorts by its own locale, so the comparisons here must ask for the same one.
  LCID Locale() const { return LCID(scratch_.SendMessage(LB_GETLOCALE)); }

  // The entries as ListOrder orders them.
  Entries Sorted(const Entries& entries) const {
    Entries sorted;
    // ListOrder gives positions in `entries`, not texts, so they are looked up here.
    for (size_t index : ListOrder(Locale(), entries)) sorted.push_back(entries[index]);
    return sorted;
  }
  int Compare(const std::wstring& a, const std::wstring& b) const {
    // Only the sign has a meaning. Brought down to -1, 0 or 1, it can be compared with the
    // expected value, and negated for the swapped pair.
    const int order = CompareTexts(Locale(), a.c_str(), b.c_str());
    return order < 0 ? -1 : order > 0 ? 1 : 0;
  }
};

class OrderOf : public PlaylistOrder,
                public ::testing::WithParamInterface<test::EntriesCase> {};

TEST_P(OrderOf, IsTheControlsWhateverOrderTheEntriesCameIn) {
  Entries entries = GetParam().entries();
  // The reference is built once, from the entries as they came; the orders tried after it must all
  // lead to that same list.
  AddOneByOne(entries);
  const Entries expected = NaiveInPlaylistOrder();
  EXPECT_EQ(Sorted(entries), expected) << "as they came";
  std::reverse(entries.begin(), entries.end());
  EXPECT_EQ(Sorted(entries), expected) << "in reverse";
  // The fixed seed makes a failure repeat itself.
  std::shuffle(entries.begin(), entries.end(), std::mt19937(5));
  EXPECT_EQ(Sorted(entries), expected) << "shuffled";
  EXPECT_EQ(Sorted(expected), expected) << "already sorted";
}

// A list in order but for the tie-break, as another program may have sorted it: each run of
// entries the control calls level stands the wrong way round, and so does the whole list.
TEST_P(OrderOf, IsTheControlsWhenOnlyLevelEntriesStandTheOtherWayRound) {
  Entries entries = GetParam().entries();
  AddOneByOne(entries);
  const Entries expected = NaiveInPlaylistOrder();
  auto level = [&](const std::wstring& a, const std::wstring& b) {
    // The length -1 means that the texts end at their null. A failed call returns 0, which is not
    // CSTR_EQUAL, so it does not count as level.
    return ::CompareStringW(Locale(), NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) == CSTR_EQUAL;
  };
  Entries levelSwapped = expected;
  // Neighbours are compared until one differs, then the run is turned round. A.mp3, a.mp3, b.mp3
  // becomes a.mp3, A.mp3, b.mp3; a run of one stays as it is.
  for (auto begin = levelSwapped.begin(); begin != levelSwapped.end();) {
    auto end = begin + 1;
    while (end != levelSwapped.end() && level(*(end - 1), *end)) ++end;
    std::reverse(begin, end);
    begin = end;
  }
  EXPECT_EQ(Sorted(levelSwapped), expected) << "level entries the other way round";
  EXPECT_EQ(Sorted(Entries(levelSwapped.rbegin(), levelSwapped.rend())), expected)
      << "the whole list in reverse";
}

INSTANTIATE_TEST_SUITE_P(Entries, OrderOf, ::testing::ValuesIn(test::HardEntryCases()),
                         [](const auto& info) { return std::string(info.param.name); });

class EqualEntriesSorted : public PlaylistOrder,
                           public ::testing::WithParamInterface<test::EqualCase> {};

TEST_P(EqualEntriesSorted, StandInTheOrderOfTheirText) {
  const test::EqualCase& c = GetParam();
  // Without this a case could pass on the control's comparison alone and say nothing about the
  // tie-break.
  ASSERT_TRUE(ControlCallsAllEqual(c.entries));
  EXPECT_EQ(Sorted(c.entries), c.expected);
  EXPECT_EQ(Sorted(Entries(c.entries.rbegin(), c.entries.rend())), c.expected) << "in reverse";
}

INSTANTIATE_TEST_SUITE_P(Cases, EqualEntriesSorted, ::testing::ValuesIn(test::EqualCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct CompareCase {
  const char* name;
  std::wstring a, b;
  int order;  // -1, 0 or 1 as a comes before, is, or comes after b
};
void PrintTo(const CompareCase& c, std::ostream* os) { *os << c.name; }

class CompareEntries : public PlaylistOrder, public ::testing::WithParamInterface<CompareCase> {};

TEST_P(CompareEntries, AsTheControlDoesThenByCodeUnits) {
  const CompareCase& c = GetParam();
  EXPECT_EQ(Compare(c.a, c.b), c.order);
  // The swapped pair must give the opposite answer, or a sort built on the comparison would depend
  // on the order of its input.
  EXPECT_EQ(Compare(c.b, c.a), -c.order);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, CompareEntries,
    ::testing::Values(CompareCase{"Before", L"a.mp3", L"b.mp3", -1},
                      CompareCase{"CaseIgnoredFirst", L"B.mp3", L"a.mp3", 1},
                      CompareCase{"Same", L"C:\\x.mp3", L"C:\\x.mp3", 0},
                      CompareCase{"CaseByCodeUnits", L"a.mp3", L"A.mp3", 1},
                      CompareCase{"ExpandedLetterByCodeUnits", L"stra\337e", L"strasse", 1},
                      CompareCase{"CyrillicCaseIgnoredFirst", L"\u0411", L"\u0430", 1},
                      CompareCase{"OutsideTheBasicPlaneSame", L"\U0001f3b5", L"\U0001f3b5", 0},
                      CompareCase{"Empty", L"", L"a", -1}),
    [](const auto& info) { return std::string(info.param.name); });

// A locale the system's comparison refuses (it answers 0): entries still come in one order,
// whichever way round they are compared and whatever order they came in, letter case aside
// first; a comparison that called each of two entries the smaller would leave sorting with
// no order at all.
TEST(OrderInARefusedLocale, IsStillOneOrder) {
  const LCID refused = 0x12345678;
  ASSERT_EQ(::CompareStringW(refused, NORM_IGNORECASE, L"a", -1, L"b", -1), 0);
  const Entries expected = {L"", L"A.mp3", L"a.mp3", L"b.mp3", L"C:\\" + std::wstring(1 << 20, L'x'),
                            L"Z:\\before.mp3"};
  for (size_t i = 0; i < expected.size(); ++i) {
    for (size_t j = 0; j < expected.size(); ++j) {
      const int order = CompareTexts(refused, expected[i].c_str(), expected[j].c_str());
      EXPECT_EQ(order < 0 ? -1 : order > 0 ? 1 : 0, i < j ? -1 : i > j ? 1 : 0) << i << " against " << j;
    }
  }
  Entries shuffled = expected;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  Entries sorted;
  for (size_t index : ListOrder(refused, shuffled)) sorted.push_back(shuffled[index]);
  EXPECT_EQ(sorted, expected);
}

}  // namespace
}  // namespace orvelle
