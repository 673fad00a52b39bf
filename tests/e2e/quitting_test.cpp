// Every way of ending the real window asks "Are you sure you want to quit?", once: the menu's
// "Quit", the "&Close" button, Enter and Esc, and the close requests (the title bar's close
// button, Alt+F4, the system menu's Close). Yes ends the program without a second question.
#include <gtest/gtest.h>

#include "tests/driver/cross_process_messages.h"
#include "tests/driver/running_orvelle.h"

namespace orvelle::e2e {
namespace {

const char kQuitQuestion[] = "Are you sure you want to quit?";
const Entries kEntries{"C:\\Music\\a.mp3", "C:\\Music\\b.mp3"};

struct QuitWay {
  const char* name;
  void (*act)(const RunningOrvelle& app);
};
std::ostream& operator<<(std::ostream& out, const QuitWay& way) { return out << way.name; }

const QuitWay kQuitWays[] = {
    {"TheMenusQuit", [](const RunningOrvelle& app) { ChooseCommand(app.Window(), ID_FILE_QUIT); }},
    {"TheCloseButton", [](const RunningOrvelle& app) { Click(app.Window(), IDOK); }},
    {"Enter", [](const RunningOrvelle& app) { PressKey(app.Window(), Key::Enter); }},
    {"EnterByKeyboard",
     [](const RunningOrvelle& app) { TypeOnKeyboard(app.Window(), {VK_RETURN}); }},
    {"Esc", [](const RunningOrvelle& app) { PressKey(app.Window(), Key::Escape); }},
    {"EscInTheList",
     [](const RunningOrvelle& app) {
       ClickEntry(app.List(), app.Selection());
       WaitFor("the list to take the focus", [&] { return Focus(app.Window()) == app.List(); });
       TypeOnKeyboard(app.Window(), {VK_ESCAPE});
     }},
    {"TheTitleBarsCloseButton", [](const RunningOrvelle& app) { CloseFromTitleBar(app.Window()); }},
    {"ACloseRequest", [](const RunningOrvelle& app) { Post(app.Window(), WM_CLOSE, 0, 0); }},
    {"AltF4", [](const RunningOrvelle& app) { PressKey(app.Window(), Key::AltF4); }},
    {"AltF4ByKeyboard",
     [](const RunningOrvelle& app) { TypeOnKeyboard(app.Window(), {VK_F4}, {VK_MENU}); }},
    {"TheSystemMenusClose",
     [](const RunningOrvelle& app) {
       TypeOnKeyboard(app.Window(), {VK_SPACE}, {VK_MENU});
       WaitForMenuPopup(app.Process());
       TypeOnKeyboard(app.Window(), {'C'});
     }},
};

class Quitting : public ::testing::TestWithParam<QuitWay> {
 protected:
  // Entries, one of them selected, and the focus where the window puts it first: on "&Close".
  void SetUp() override {
    app_.Load(kEntries);
    app_.Select(1);
    HWND close = Control(app_.Window(), IDOK);
    ::SendMessageTimeoutW(app_.Window(), WM_NEXTDLGCTL, WPARAM(close), TRUE, SMTO_ABORTIFHUNG, 5000,
                          nullptr);
    WaitFor("\"&Close\" to take the focus", [&] { return Focus(app_.Window()) == close; });
  }

  // Takes the next question, which must be the quit question, and answers it.
  void Answer(int button) const {
    const MessageBoxWindow box = app_.WaitForMessageBox();
    EXPECT_EQ(LookOf(box), Question(kQuitQuestion, app_.Window()));
    box.Press(button);
  }

  // The window still runs and shows what it showed before.
  void ExpectStillThere(const ListState& before) {
    app_.Process().ExpectNoOtherDialog();
    EXPECT_TRUE(app_.Process().IsRunning());
    EXPECT_TRUE(IsShown(app_.Window()));
    EXPECT_TRUE(::IsWindowEnabled(app_.Window()));
    EXPECT_EQ(app_.Shown(), before);
  }

  RunningOrvelle app_;
};

TEST_P(Quitting, NoKeepsTheWindowAndTheList) {
  const ListState before = app_.Shown();
  GetParam().act(app_);
  Answer(IDNO);
  ExpectStillThere(before);
}

TEST_P(Quitting, YesEndsTheProgramAfterOneQuestion) {
  GetParam().act(app_);
  Answer(IDYES);
  // A second question would keep the program running.
  app_.Process().WaitForExit();
}

INSTANTIATE_TEST_SUITE_P(Ways, Quitting, ::testing::ValuesIn(kQuitWays), NamedAfterParameter());

}  // namespace
}  // namespace orvelle::e2e
