// The count of what clients hold of a copy, inside one process: the application hears each
// time it falls back to zero, and never while anything is still held.
#include <gtest/gtest.h>

#include "framework/ole_lock.h"
#include "framework/win_app.h"

namespace {

class CountingApp : public CWinApp {
 public:
  void OnLastObjectReleased() override { ++releases; }
  int releases = 0;
};

TEST(LockCount, ApplicationHearsEachTimeTheCountFallsBackToZero) {
  CountingApp app;
  struct Step {
    bool lock;
    int releasesAfter;
  };
  const Step steps[] = {
      {true, 0}, {true, 0}, {false, 0}, {true, 0}, {false, 0}, {false, 1},  // several held at once
      {true, 1}, {false, 2},                                                // and once more
  };
  int index = 0;
  for (const Step& step : steps) {
    if (step.lock) AfxOleLockApp();
    else AfxOleUnlockApp();
    EXPECT_EQ(app.releases, step.releasesAfter) << "after step " << index;
    ++index;
  }
}

}  // namespace
