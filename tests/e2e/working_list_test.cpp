// The working list kept through every end but a confirmed quit, through the real window: a
// copy killed, or ended by Windows signing out, leaves its list, which the next start offers;
// a confirmed quit leaves it as the last list, which "Reopen Last Playlist" brings back.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "playlist/kept_list.h"
#include "tests/driver/running_orvelle.h"
#include "tests/driver/working_lists.h"
#include "tests/driver/user_steps.h"
#include "tests/support/text_conversion.h"

namespace orvelle::e2e {
namespace {

using UserFiles = RunningOrvelle::UserFiles;

std::string RestoreQuestion(size_t count) {
  return "Orvelle did not close normally. Restore the playlist of " + std::to_string(count) +
         (count == 1 ? " entry?" : " entries?");
}

const Entries kEntries = {"C:\\Music\\a.mp3", "C:\\Music\\b.mp3", "C:\\Music\\c.mp3"};

TEST(WorkingList, AKilledCopysListIsOfferedAtTheNextStartAndYesBringsItBack) {
  const UserFiles files;
  {
    RunningOrvelle first(files);
    first.Load(kEntries);
    first.Select(1);
    WaitUntilKept(files, first);
  }  // ended by force, as the task manager ends it
  RunningOrvelle second(files);
  const MessageBoxWindow box = second.WaitForMessageBox();
  EXPECT_EQ(LookOf(box), Question(RestoreQuestion(3), second.Window()));
  box.Press(IDYES);
  EXPECT_EQ(second.ListOnceItShows(kEntries), kEntries);
  WaitUntilIdle(second, kWait);
  EXPECT_EQ(second.Selection(), 1);
  // The list taken back is this copy's now: no last list was made of it.
  EXPECT_TRUE(ListFiles(files, "last.list").empty());
}

TEST(WorkingList, NoPutsTheListAsideAsTheLastListAndReopenLastBringsItBack) {
  const UserFiles files;
  {
    RunningOrvelle first(files);
    first.Load(kEntries);
    WaitUntilKept(files, first);
  }
  RunningOrvelle second(files);
  second.WaitForMessageBox().Press(IDNO);
  WaitUntilIdle(second, kWait);
  EXPECT_TRUE(second.ListEntries().empty());
  second.Give(kReopenLast);
  EXPECT_EQ(second.ListOnceItShows(kEntries), kEntries);
}

TEST(WorkingList, AConfirmedQuitAsksNothingNextAndLeavesTheLastList) {
  const UserFiles files;
  {
    RunningOrvelle first(files);
    first.Load(kEntries);
    first.Select(2);
    first.AskedBy(kQuitCommand).Press(IDYES);
    first.Process().WaitForExit();
  }
  RunningOrvelle second(files);
  second.Process().ExpectNoOtherDialog(Duration(1500));
  EXPECT_TRUE(second.ListEntries().empty()) << "a confirmed quit starts empty";
  EXPECT_TRUE(ListFiles(files, "working *.list").size() == 1) << "only the second copy's own";
  second.Give(kReopenLast);
  EXPECT_EQ(second.ListOnceItShows(kEntries), kEntries);
  WaitUntilIdle(second, kWait);
  EXPECT_EQ(second.Selection(), 2) << "into an empty list, with its selection";
}

// Windows signing out: asked first, the window answers at once and asks nothing; told the
// session ends, it writes the list and its place as they are that moment (nothing writes the
// place otherwise until the window goes, which a program Windows ends never sees), and
// Windows ends it.
TEST(WorkingList, SigningOutAsksNothingAndTheNextStartOffersTheListAsItWas) {
  const UserFiles files;
  RunningOrvelle first(files);
  first.Load(kEntries);
  first.Select(0);
  ::SetWindowPos(first.Window(), nullptr, 140, 110, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  WaitUntilIdle(first, kWait);
  RECT moved{};
  ::GetWindowRect(first.Window(), &moved);
  DWORD_PTR agreed = 0;
  ASSERT_TRUE(::SendMessageTimeoutW(first.Window(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF,
                                    SMTO_ABORTIFHUNG, 1000, &agreed));
  EXPECT_EQ(agreed, DWORD_PTR(TRUE));
  DWORD_PTR unused = 0;
  ASSERT_TRUE(::SendMessageTimeoutW(first.Window(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF,
                                    SMTO_ABORTIFHUNG, 5000, &unused));
  first.Process().ExpectNoOtherDialog(Duration(300));
  first.Process().EndByForce();  // as Windows ends it once WM_ENDSESSION has returned

  RunningOrvelle second(files);
  second.WaitForMessageBox().Press(IDYES);
  EXPECT_EQ(second.ListOnceItShows(kEntries), kEntries);
  WaitUntilIdle(second, kWait);
  EXPECT_EQ(second.Selection(), 0) << "the list as it was when the session ended";
  RECT place{};
  ::GetWindowRect(second.Window(), &place);
  EXPECT_EQ(place.left, moved.left) << "the window's place kept";
  EXPECT_EQ(place.top, moved.top);
}

// A copy killed at random moments while its list changes (and so while its working list is
// written): every next start offers a whole list, one of the states the list went through.
struct KillCase {
  size_t entries;
  int rounds;
};
std::ostream& operator<<(std::ostream& out, const KillCase& c) {
  return out << c.entries << " entries " << c.rounds << " kills";
}

class KilledWhileChanging : public ::testing::TestWithParam<KillCase> {};

TEST_P(KilledWhileChanging, EveryNextStartOffersAWholeListItHeld) {
  const KillCase& c = GetParam();
  const UserFiles files;
  Entries entries;
  for (size_t i = 0; i < c.entries; ++i)
    entries.push_back("C:\\Music\\Album " + std::to_string(i / 12) + "\\Track " + std::to_string(100000 + i) + ".mp3");
  std::mt19937 random(20270102);
  size_t deleted = 0;  // entries the rounds deleted so far: the list held N minus some of them
  for (int round = 0; round < c.rounds; ++round) {
    RunningOrvelle app(files);
    if (round == 0) {
      app.Load(entries);
    } else {
      const MessageBoxWindow box = app.WaitForMessageBox();
      const std::string text = box.Text();
      const std::string prefix = "Orvelle did not close normally. Restore the playlist of ";
      ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
      const size_t offered = std::stoul(text.substr(prefix.size()));
      EXPECT_LE(offered, c.entries) << "round " << round;
      EXPECT_GE(offered, c.entries - deleted) << "round " << round << ": an older list than the last whole one";
      box.Press(IDYES);
      WaitFor("the list to be back", [&] { return size_t(ListCount(app.List())) == offered; }, Duration(60000));
      deleted = c.entries - offered;
    }
    // Changes for a while, then the end by force at a moment of its own.
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(std::uniform_int_distribution<int>(200, 1800)(random));
    while (std::chrono::steady_clock::now() < until) {
      app.Select(std::uniform_int_distribution<int>(0, 4)(random));
      app.Give(kDelete);
      ++deleted;
      ::Sleep(std::uniform_int_distribution<int>(0, 400)(random));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, KilledWhileChanging,
                         ::testing::Values(KillCase{20000, 6}, KillCase{100000, 50}),
                         NamedAfterParameter());

}  // namespace
}  // namespace orvelle::e2e
