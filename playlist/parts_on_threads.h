// Work split into parts that run on threads at once: the one way the program spreads long work
// (ordering many entries, checking many files) over the processors.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace orvelle {

// The entries of part `part` when `count` of them are split into `parts` runs one after the
// other: [first, second).
inline std::pair<size_t, size_t> PartBounds(size_t count, size_t parts, size_t part) {
  return {count * part / parts, count * (part + 1) / parts};
}

// How the parts stand while they run: set once one of them has failed, for the others to stop.
struct PartsRunning {
  std::atomic<bool> failed{false};
};

// Runs work(part, here) for every part below `parts`: part 0 on this thread (here true), each
// other one on a thread of its own, or on this thread after part 0 when no thread can be had.
// While other threads still run, this one calls waiting() about every 20 ms. Every thread has
// ended when it returns; the first exception a part threw is thrown again then, and
// `running.failed` was set at once for the others to see. An exception never leaves a thread.
template <class Work, class Waiting>
void RunInParts(size_t parts, Work work, Waiting waiting, PartsRunning& running) {
  std::vector<std::exception_ptr> failures(parts);
  std::atomic<size_t> threadsDone{0};
  auto runPart = [&](size_t part, bool here) {
    try {
      work(part, here);
    } catch (...) {
      failures[part] = std::current_exception();
      running.failed = true;
    }
  };
  std::vector<std::thread> threads;
  std::vector<size_t> here{0};
  for (size_t part = 1; part < parts; ++part) {
    try {
      threads.emplace_back([&, part] {
        runPart(part, false);
        ++threadsDone;
      });
    } catch (const std::system_error&) {
      here.push_back(part);
    }
  }
  for (size_t part : here) runPart(part, true);
  try {
    while (threadsDone < threads.size()) {
      waiting();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  } catch (...) {
    failures[0] = failures[0] ? failures[0] : std::current_exception();
    running.failed = true;
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

}  // namespace orvelle
