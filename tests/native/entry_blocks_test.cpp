// New entries kept compactly in blocks, and given away in the list's order.
#include "playlist/entry_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "playlist/sorted_blocks.h"
#include "tests/native/utf16_text.h"

namespace orvelle {
namespace {

using test::U16;
using test::Utf8Of;

// Texts of every kind a path can be: narrow ones (a byte a unit), wide ones, a surrogate pair,
// the units either side of the narrow limit, an empty one.
std::vector<Utf16> KindsOfText() {
  return {U16(u"C:\\Music\\a.mp3"), U16(u"D:\\Musik\\Stra\u00DFe.mp3"), U16(u"\u00FF\u00FE"),
          U16(u"\u0100"),           U16(u"E:\\\u97F3\u697D\\\u66F2.mp3"), U16(u"\U0001F3B5.mp3"),
          U16(u""),                 U16(u"\uFFFF")};
}

// Enough texts of about a hundred units to fill several blocks of about a megabyte, wide ones
// among them.
std::vector<Utf16> ManyTexts(size_t count) {
  std::vector<Utf16> texts;
  for (size_t i = 0; i < count; ++i) {
    Utf16 text = U16(i % 7 == 0 ? u"F:\\\u30DF\u30E5\u30FC\u30B8\u30C3\u30AF\\" : u"F:\\Music\\");
    text.append(90, Utf16Unit('a' + i % 26));
    for (char digit : std::to_string(i)) text += Utf16Unit(digit);
    texts.push_back(text);
  }
  return texts;
}

std::vector<Utf16> Given(SortedBlocks& sorted) {
  std::vector<Utf16> given;
  Utf16 text;
  while (sorted.Next(text)) given.push_back(text);
  return given;
}

std::vector<Utf16> InOrder(const std::vector<Utf16>& texts, const std::vector<size_t>& order) {
  std::vector<Utf16> ordered;
  for (size_t index : order) ordered.push_back(texts[index]);
  return ordered;
}

TEST(EntryBlocks, GivesBackEveryKindOfTextUnitForUnit) {
  const std::vector<Utf16> texts = KindsOfText();
  const EntryBlocks blocks(texts);
  ASSERT_EQ(blocks.Count(), texts.size());
  size_t units = 0;
  Utf16 read = U16(u"left over from before");
  for (size_t i = 0; i < texts.size(); ++i) {
    blocks.Read(i, read);
    EXPECT_EQ(read, texts[i]) << Utf8Of(texts[i]);
    // What Encoded gives is what Decode reads back, and all of it.
    const std::string_view encoded = blocks.Encoded(i);
    EXPECT_EQ(EntryBlocks::Decode(encoded.data(), read), encoded.size());
    EXPECT_EQ(read, texts[i]);
    EXPECT_EQ(encoded.size(), EntryBlocks::EncodedSize(texts[i]));
    units += texts[i].size();
  }
  EXPECT_EQ(blocks.Units(), units);
}

TEST(EntryBlocks, KeepsATextUpToItsFirstNul) {
  EntryBlocks blocks;
  const Utf16 withNul = U16(u"C:\\a.mp3") + Utf16Unit(0) + U16(u"\u4E00 more");
  blocks.Add(withNul);
  Utf16 read;
  blocks.Read(0, read);
  EXPECT_EQ(read, U16(u"C:\\a.mp3"));
  EXPECT_EQ(blocks.Units(), read.size());
}

TEST(EntryBlocks, TellsWhichBlockHoldsEachText) {
  const std::vector<Utf16> texts = ManyTexts(30000);
  EntryBlocks blocks(texts);
  ASSERT_GE(blocks.BlockCount(), 3u);
  size_t first = 0;
  for (size_t block = 0; block < blocks.BlockCount(); ++block) {
    const size_t in = blocks.TextsIn(block);
    ASSERT_GT(in, 0u);
    EXPECT_EQ(blocks.BlockOf(first), block);
    EXPECT_EQ(blocks.BlockOf(first + in - 1), block);
    first += in;
  }
  EXPECT_EQ(first, texts.size());
  // A block's memory goes without touching its neighbours' texts.
  blocks.Release(1);
  Utf16 read;
  blocks.Read(0, read);
  EXPECT_EQ(read, texts[0]);
  blocks.Read(texts.size() - 1, read);
  EXPECT_EQ(read, texts.back());
}

TEST(EntryBlocks, TakesATextLongerThanABlock) {
  EntryBlocks blocks;
  blocks.Add(U16(u"C:\\first.mp3"));
  const Utf16 huge(size_t(3) << 20, Utf16Unit(0x4E00));
  blocks.Add(huge);
  blocks.Add(U16(u"C:\\last.mp3"));
  Utf16 read;
  blocks.Read(1, read);
  EXPECT_EQ(read, huge);
  blocks.Read(2, read);
  EXPECT_EQ(read, U16(u"C:\\last.mp3"));
}

// How the entries came, and the order the list puts them in.
struct OrderCase {
  const char* name;
  std::vector<size_t> (*order)(size_t count);
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

std::vector<size_t> AsTheyCame(size_t count) {
  std::vector<size_t> order(count);
  std::iota(order.begin(), order.end(), size_t(0));
  return order;
}
std::vector<size_t> Reversed(size_t count) {
  std::vector<size_t> order = AsTheyCame(count);
  std::reverse(order.begin(), order.end());
  return order;
}
std::vector<size_t> Shuffled(size_t count) {
  std::vector<size_t> order = AsTheyCame(count);
  std::shuffle(order.begin(), order.end(), std::mt19937(7));
  return order;
}
// In order but for neighbours swapped across the list, as level entries are put back.
std::vector<size_t> NearlyInOrder(size_t count) {
  std::vector<size_t> order = AsTheyCame(count);
  for (size_t i = 1; i < count; i += 97) std::swap(order[i - 1], order[i]);
  return order;
}

class GivenInOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(GivenInOrder, FromEntryBlocksEveryTextOnceInTheOrder) {
  const std::vector<Utf16> texts = ManyTexts(30000);
  const std::vector<size_t> order = GetParam().order(texts.size());
  SortedBlocks sorted(EntryBlocks(texts), order);
  EXPECT_EQ(sorted.Count(), texts.size());
  EXPECT_GT(sorted.Utf16Bytes(), 0u);
  EXPECT_EQ(Given(sorted), InOrder(texts, order));
  // Given away: nothing is left to give.
  EXPECT_TRUE(Given(sorted).empty());
}

TEST_P(GivenInOrder, FromStringsEveryTextOnceInTheOrder) {
  const std::vector<Utf16> texts = ManyTexts(5000);
  const std::vector<size_t> order = GetParam().order(texts.size());
  SortedBlocks sorted(texts, order);
  EXPECT_EQ(Given(sorted), InOrder(texts, order));
}

INSTANTIATE_TEST_SUITE_P(Orders, GivenInOrder,
                         testing::Values(OrderCase{"AsTheyCame", AsTheyCame},
                                         OrderCase{"Reversed", Reversed},
                                         OrderCase{"Shuffled", Shuffled},
                                         OrderCase{"NearlyInOrder", NearlyInOrder}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SortedBlocks, GivesEveryKindOfTextBack) {
  const std::vector<Utf16> texts = KindsOfText();
  SortedBlocks sorted(EntryBlocks(texts), Reversed(texts.size()));
  EXPECT_EQ(Given(sorted), InOrder(texts, Reversed(texts.size())));
}

}  // namespace
}  // namespace orvelle
