// Work split into parts on threads: every part once, every thread ended, a failure carried back.
#include "playlist/parts_on_threads.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>

namespace orvelle {
namespace {

TEST(PartBounds, CoverEveryEntryOnceInTurn) {
  for (size_t count : {0, 1, 5, 16384, 100003}) {
    for (size_t parts : {1, 2, 3, 4}) {
      size_t next = 0;
      for (size_t part = 0; part < parts; ++part) {
        const auto [first, last] = PartBounds(count, parts, part);
        EXPECT_EQ(first, next) << count << " in " << parts;
        EXPECT_LE(first, last);
        next = last;
      }
      EXPECT_EQ(next, count);
    }
  }
}

TEST(RunInParts, RunsEveryPartOnceAndPartZeroHere) {
  const std::thread::id caller = std::this_thread::get_id();
  std::mutex guard;
  std::vector<int> runs(4);
  std::vector<bool> ranHere(4);
  PartsRunning running;
  RunInParts(4, [&](size_t part, bool here) {
    std::lock_guard<std::mutex> lock(guard);
    ++runs[part];
    ranHere[part] = here;
    EXPECT_EQ(here, std::this_thread::get_id() == caller);
  }, [] {}, running);
  EXPECT_EQ(runs, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_TRUE(ranHere[0]);
  EXPECT_FALSE(running.failed);
}

TEST(RunInParts, WaitsForTheOthersAskingMeanwhile) {
  std::atomic<bool> release{false};
  std::atomic<int> asked{0};
  std::atomic<bool> partOneDone{false};
  PartsRunning running;
  RunInParts(2, [&](size_t part, bool) {
    if (part == 0) return;
    while (!release) std::this_thread::yield();
    partOneDone = true;
  }, [&] {
    if (++asked == 3) release = true;
  }, running);
  EXPECT_TRUE(partOneDone);  // joined before it returned
  EXPECT_GE(asked.load(), 3);
}

TEST(RunInParts, AFailureOnAThreadStopsTheOthersAndComesBack) {
  PartsRunning running;
  EXPECT_THROW(RunInParts(3, [&](size_t part, bool) {
    if (part == 2) throw std::runtime_error("part 2 failed");
    // The others go on until they see the failure.
    while (!running.failed) std::this_thread::yield();
  }, [] {}, running), std::runtime_error);
  // The other parts ended only because they saw the failure: had it not been set, they
  // would still run and the call would never have come back.
  EXPECT_TRUE(running.failed);
}

TEST(RunInParts, AFailureWhileWaitingStopsTheOthersAndComesBack) {
  PartsRunning running;
  EXPECT_THROW(RunInParts(2, [&](size_t part, bool) {
    if (part == 1) while (!running.failed) std::this_thread::yield();
  }, [] { throw std::length_error("cancelled badly"); }, running), std::length_error);
}

}  // namespace
}  // namespace orvelle
