// A drop too large to read at once, through the real window: the folders are walked while the
// window keeps answering, a progress window shows how far the walk has come, Cancel (or
// closing that window) adds nothing, the commands that would change the list meanwhile are
// refused with a word why, and quitting stops the walk first.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "tests/driver/running_orvelle.h"
#include "tests/driver/user_steps.h"
#include "tests/support/large_music_tree.h"
#include "tests/support/text_conversion.h"

namespace orvelle::e2e {
namespace {

constexpr char kBusy[] =
    "Orvelle is still busy: its progress window shows how far it has come. Wait until it is "
    "done, or press Cancel in it, and then try again.";
constexpr char kCountLabel[] = "Audio files found: ";
// The resource ids of the progress window's two lines.
constexpr int kCountLine = 1040;
constexpr int kWhereLine = 1041;

// How long one sent message may wait for the window: far above what a person notices, far
// below Windows' five seconds of "Not Responding".
constexpr Duration kAnswerBound{2000};

class LargeDrop : public ::testing::Test {
 protected:
  LargeDrop()
      : tree_(test::FromUtf8(app_.File("Collection")), test::kLongWalkAlbums,
              test::kLongWalkTracksPerAlbum) {}

  std::string Top() const { return test::Utf8(tree_.Top()); }
  std::string EmptyFile(const std::string& name) const {
    WriteBytes(app_.File(name), "");
    return app_.File(name);
  }

  // Drops the collection on the list and gives the progress window the drop made; hidden
  // at first, it shows once the walk has taken a while.
  HWND DropTheTree() {
    EXPECT_EQ(DropFiles(app_.List(), {Top()}), app_.Window());
    return WaitFor("the progress window of the drop", [&] { return LongWorkWindowOf(app_); });
  }
  HWND ShownProgress() {
    const HWND progress = DropTheTree();
    WaitFor("the progress window to show", [&] {
      if (!Exists(progress)) Fail("the walk ended before its progress window showed");
      return IsShown(progress);
    });
    return progress;
  }
  // How long the window takes to answer a message sent to it now, in milliseconds.
  double AnswerTime() const { return e2e::AnswerTime(app_.Window(), kAnswerBound); }
  // The list as it shows once the window is at rest again: a file dropped now goes in only
  // once no walk runs, so when it shows, nothing of an earlier drop is still to come.
  ListState ShownOnceAtRest(const ListState& before) {
    const std::string song = EmptyFile("after.mp3");
    EXPECT_EQ(DropFiles(app_.List(), {song}), app_.Window());
    Entries expected = before.entries;
    expected.push_back(song);
    std::sort(expected.begin(), expected.end());
    WaitFor("the file dropped after the walk", [&] { return ListCount(app_.List()) >= int(expected.size()); });
    ListState shown = app_.Shown();
    const auto at = std::find(shown.entries.begin(), shown.entries.end(), song);
    if (at != shown.entries.end()) shown.entries.erase(at);
    return shown;
  }

  RunningOrvelle app_;
  test::LargeMusicTree tree_;
};

TEST_F(LargeDrop, TheWindowAnswersWhileItWalksAndTheProgressWindowShowsTheCountAndTheFolder) {
  const HWND progress = DropTheTree();
  double longest = 0;
  int answers = 0;
  std::string countShown, whereShown;
  while (Exists(progress)) {
    const double answer = AnswerTime();
    // An answer that came after the walk may have waited for the entries going in.
    if (!Exists(progress)) break;
    longest = std::max(longest, answer);
    ++answers;
    if (IsShown(progress) && countShown.empty()) {
      const std::string count = WindowText(Control(progress, kCountLine));
      if (count != std::string(kCountLabel) + "0") {
        countShown = count;
        whereShown = WindowText(Control(progress, kWhereLine));
        EXPECT_EQ(WindowText(progress), "Adding music");
        EXPECT_EQ(WindowText(Control(progress, IDCANCEL)), "Cancel");
      }
    }
  }
  std::printf("longest answer of the window during the walk of %d files: %.1f ms (%d answers)\n",
              tree_.Tracks(), longest, answers);
  ASSERT_FALSE(countShown.empty()) << "the progress window never showed a count";
  ASSERT_EQ(countShown.rfind(kCountLabel, 0), 0u) << countShown;
  const int count = std::stoi(countShown.substr(sizeof kCountLabel - 1));
  EXPECT_GT(count, 0) << countShown;
  EXPECT_LE(count, tree_.Tracks()) << countShown;
  // The folder being read, inside the tree (a long one with an ellipsis in its middle).
  EXPECT_EQ(whereShown.rfind(Top().substr(0, 3), 0), 0u) << whereShown;
  EXPECT_NE(whereShown.find("Album "), std::string::npos) << whereShown;

  WaitFor("every track in the list", [&] { return ListCount(app_.List()) == tree_.Tracks(); }, kWait * 3);
  app_.Process().ExpectNoOtherDialog();
  const Entries shown = app_.ListEntries();
  EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [&](const std::string& entry) {
    return entry.rfind(Top() + "\\Album ", 0) == 0 && entry.compare(entry.size() - 4, 4, ".mp3") == 0;
  }));
}

// The ways a user stops the walk: Cancel, Esc in the progress window, and its close button.
struct StopWay {
  const char* name;
  void (*stop)(HWND progress);
};
std::ostream& operator<<(std::ostream& out, const StopWay& way) { return out << way.name; }

class LargeDropStopped : public LargeDrop, public ::testing::WithParamInterface<StopWay> {};

TEST_P(LargeDropStopped, AddsNothingAndTheWindowTakesTheNextDrop) {
  app_.Load({"C:\\Music\\kept.mp3", "Z:\\last.mp3"});
  app_.Select(1);
  const ListState before = app_.Shown();
  const HWND progress = ShownProgress();

  GetParam().stop(progress);

  WaitUntilGone(progress, "the progress window after stopping");
  EXPECT_EQ(app_.Shown(), before);
  app_.Process().ExpectNoOtherDialog();
  EXPECT_EQ(ShownOnceAtRest(before).entries, before.entries);
}

INSTANTIATE_TEST_SUITE_P(Ways, LargeDropStopped,
                         ::testing::Values(StopWay{"Cancel", [](HWND p) { Click(p, IDCANCEL); }},
                                           StopWay{"Esc", [](HWND p) { PressKey(p, Key::Escape); }},
                                           StopWay{"Closed", [](HWND p) { CloseFromTitleBar(p); }},
                                           // Shown, it has the focus on Cancel: a keyboard user's
                                           // Esc stops the walk, and asks nothing.
                                           StopWay{"EscOnTheKeyboard",
                                                   [](HWND p) {
                                                     WaitFor("Cancel to take the focus", [&] {
                                                       return Focus(p) == Control(p, IDCANCEL);
                                                     });
                                                     TypeOnKeyboard(p, {VK_ESCAPE});
                                                   }}),
                         NamedAfterParameter());

// Every command below must still find the walk running.
class LargeDropBusy : public LargeDrop {};

TEST_F(LargeDropBusy, CommandsThatChangeTheListAreRefusedWithAWordWhy) {
  app_.Load({"C:\\Music\\kept.mp3"});
  app_.Select(0);  // so that a Delete let through would show
  const ListState before = app_.Shown();
  const std::string song = EmptyFile("refused.mp3");
  const HWND progress = DropTheTree();
  struct Attempt {
    const char* what;
    std::function<void()> make;
  };
  const Attempt attempts[] = {
      {"Clear MP3 List", [&] { app_.Give(kClear); }},
      {"Open mp3.txt", [&] { app_.Give(kOpen); }},
      {"Delete in the list", [&] { PressKey(app_.List(), Key::Delete); }},
      {"another drop", [&] { DropFiles(app_.List(), {song}); }},
      {"Paste", [&] { PutFilesOnClipboard({song}); app_.Give(kPaste); }},
  };
  // Copy reads the list: it goes on meanwhile.
  app_.Give(kCopy);
  WaitFor("the copied entry on the clipboard", [&] { return ClipboardText() == before.entries[0]; });
  ASSERT_TRUE(Exists(progress)) << "the walk ended before the copy";
  for (const Attempt& attempt : attempts) {
    ASSERT_TRUE(Exists(progress)) << "the walk ended before " << attempt.what;
    attempt.make();
    const MessageBoxWindow box = app_.WaitForMessageBox();
    EXPECT_EQ(LookOf(box), Warning(kBusy, app_.Window())) << attempt.what;
    box.Press(IDOK);
    EXPECT_EQ(app_.Shown(), before) << attempt.what;
  }
  // Saving reads the list: it goes on meanwhile, with the list as it is.
  ASSERT_TRUE(Exists(progress)) << "the walk ended before the save";
  EXPECT_EQ(SaveAndRead(app_, app_.File("saved.txt")), TextPlaylistBytes(before.entries));
  // On a very busy machine the walk may end meanwhile and add its tracks; Cancel while it still
  // runs adds nothing (the stopping ways are tried one by one in LargeDropStopped).
  if (!Exists(progress)) return;
  Click(progress, IDCANCEL);
  WaitUntilGone(progress, "the progress window after Cancel");
  EXPECT_EQ(app_.Shown(), before);
}

// Quitting while the walk runs stops it and ends the program as ever.
// Each way asks the quit question once.
struct QuitWay {
  const char* name;
  void (*ask)(HWND window);
};
std::ostream& operator<<(std::ostream& out, const QuitWay& way) { return out << way.name; }

class LargeDropQuit : public LargeDrop, public ::testing::WithParamInterface<QuitWay> {};

TEST_P(LargeDropQuit, EndsTheProgramCleanly) {
  ShownProgress();
  GetParam().ask(app_.Window());
  const MessageBoxWindow box = app_.WaitForMessageBox();
  EXPECT_EQ(box.Text(), "Are you sure you want to quit?");
  box.Press(IDYES);
  EXPECT_EQ(app_.Process().WaitForExit(), 0u) << "the program did not end as it ends";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LargeDropQuit,
    ::testing::Values(QuitWay{"Quit", [](HWND w) { ChooseCommand(w, ID_FILE_QUIT); }},
                      QuitWay{"Esc", [](HWND w) { PressKey(w, Key::Escape); }},
                      QuitWay{"TitleBar", [](HWND w) { CloseFromTitleBar(w); }}),
    NamedAfterParameter());

// An environment variable for the programs the test starts, while the object lives.
class StartedProgramsSee {
 public:
  StartedProgramsSee(const wchar_t* name, const wchar_t* value) : name_(name) {
    ::SetEnvironmentVariableW(name, value);
  }
  ~StartedProgramsSee() { ::SetEnvironmentVariableW(name_, nullptr); }
  StartedProgramsSee(const StartedProgramsSee&) = delete;
  StartedProgramsSee& operator=(const StartedProgramsSee&) = delete;

 private:
  const wchar_t* name_;
};

// A walk blocked in a call that never returns, as one on a share that has stopped answering
// is for minutes: the program's test hook (ORVELLE_TEST_HANG_WORK, window/main/long_work.cpp)
// blocks its work so.
class HungWalk : public ::testing::Test {
 protected:
  StartedProgramsSee hang_{L"ORVELLE_TEST_HANG_WORK", L"1"};
  RunningOrvelle app_;
};

TEST_F(HungWalk, QuittingEndsTheProgramAtOnceWhateverTheWalkIsBlockedIn) {
  ::CreateDirectoryW(test::FromUtf8(app_.File("Album")).c_str(), nullptr);
  WriteBytes(app_.File("Album\\a.mp3"), "");
  EXPECT_EQ(DropFiles(app_.List(), {app_.File("Album")}), app_.Window());
  const HWND progress = WaitFor("the progress window of the drop", [&] { return LongWorkWindowOf(app_); });
  WaitFor("the progress window to show", [&] { return IsShown(progress); });

  ChooseCommand(app_.Window(), ID_FILE_QUIT);
  const MessageBoxWindow box = app_.WaitForMessageBox();
  EXPECT_EQ(box.Text(), "Are you sure you want to quit?");
  box.Press(IDYES);
  // Waiting for the walk, it would never end; a hung window would not end either.
  EXPECT_EQ(app_.Process().WaitForExit(Duration{3000}), 0u);
}

}  // namespace
}  // namespace orvelle::e2e
