#include "playlist/place_after.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvelle {
namespace {

// PlaceAfter on sorted numbers with runs of equal ones, against a plain search from `from`.
TEST(PlaceAfter, IsTheFirstPlaceFromWhereItStartsThatSortsAfter) {
  const std::vector<int> sorted = {1, 1, 2, 3, 3, 3, 3, 5, 8, 8, 13, 21, 21, 21, 21, 21, 34, 55};
  const int size = int(sorted.size());
  for (int count : {0, 1, 7, size}) {
    for (int from = 0; from <= count; ++from) {
      for (int value = 0; value <= 56; ++value) {
        int expected = from;
        while (expected < count && sorted[size_t(expected)] <= value) ++expected;
        EXPECT_EQ(PlaceAfter(from, count, [&](int index) { return sorted[size_t(index)] > value; }),
                  expected)
            << "count " << count << ", from " << from << ", value " << value;
      }
    }
  }
}

}  // namespace
}  // namespace orvelle
