// The About box of the real window: opened from the Help menu's "About..." and from the
// system menu's "&About...", the same modal box each time; it closes on "OK", on Esc and on
// its title bar's close button, and leaves the main window as it was.
#include <gtest/gtest.h>

#include <tuple>

#include "tests/driver/running_orvelle.h"

namespace orvelle::e2e {
namespace {

struct Opener {
  const char* name;
  void (*open)(HWND window);
};
std::ostream& operator<<(std::ostream& out, const Opener& opener) { return out << opener.name; }
const Opener kOpeners[] = {
    {"HelpMenu", [](HWND window) { ChooseCommand(window, ID_HELP_ABOUT); }},
    {"SystemMenu", [](HWND window) { ChooseSystemCommand(window, IDM_ABOUT); }},
};

struct Closer {
  const char* name;
  void (*close)(HWND box);
};
std::ostream& operator<<(std::ostream& out, const Closer& closer) { return out << closer.name; }
const Closer kClosers[] = {
    {"Ok", [](HWND box) { Click(box, IDOK); }},
    {"Esc", [](HWND box) { PressKey(box, Key::Escape); }},
    {"CloseButton", [](HWND box) { CloseFromTitleBar(box); }},
};

// The window's look that the About box must not change.
struct MainWindowState {
  ListState list;
  std::string caption;
  RECT rect{};
  bool shown = false;
  bool enabled = false;
  bool operator==(const MainWindowState& other) const {
    return list == other.list && caption == other.caption && ::EqualRect(&rect, &other.rect) &&
           shown == other.shown && enabled == other.enabled;
  }
};
std::ostream& operator<<(std::ostream& out, const MainWindowState& state) {
  return out << "\"" << state.caption << "\" at {" << state.rect.left << ", " << state.rect.top
             << ", " << state.rect.right << ", " << state.rect.bottom << "}"
             << (state.shown ? "" : ", hidden") << (state.enabled ? "" : ", disabled") << ", "
             << state.list;
}

MainWindowState StateOf(const RunningOrvelle& app) {
  MainWindowState state;
  state.list = app.Shown();
  state.caption = WindowText(app.Window());
  ::GetWindowRect(app.Window(), &state.rect);
  state.shown = IsShown(app.Window());
  state.enabled = ::IsWindowEnabled(app.Window()) != FALSE;
  return state;
}

bool IsAboutBox(HWND dialog) { return WindowText(dialog) == "About" && !IsMessageBox(dialog); }

// The texts of the box's controls, in tab order.
std::vector<std::string> TextsOf(HWND box) {
  std::vector<std::string> texts;
  for (HWND child : Children(box)) texts.push_back(WindowText(child));
  return texts;
}

class AboutBox : public ::testing::TestWithParam<std::tuple<Opener, Closer>> {
 protected:
  RunningOrvelle app_;
};

TEST_P(AboutBox, ShowsTheProgramModallyAndClosesLeavingTheWindowAsItWas) {
  const auto& [opener, closer] = GetParam();
  app_.Load({"C:\\Music\\a.mp3", "C:\\Music\\b.mp3"});
  app_.Select(1);
  const MainWindowState before = StateOf(app_);

  opener.open(app_.Window());
  const HWND box = app_.Process().WaitForDialog("the About box", IsAboutBox);

  EXPECT_EQ(Owner(box), app_.Window());
  EXPECT_FALSE(::IsWindowEnabled(app_.Window()));
  const std::vector<std::string> texts = TextsOf(box);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[1], "Orvelle Version 1.0");
  EXPECT_EQ(texts[3], "OK");
  EXPECT_EQ(ControlId(Children(box)[3]), IDOK);
  EXPECT_EQ(Style(Children(box)[3]) & BS_TYPEMASK, DWORD(BS_DEFPUSHBUTTON));
  // The credit line and the web-site line name nobody real, and the address is under the
  // domain reserved for examples.
  EXPECT_EQ(texts[2], "Made by the Orvelle authors");
  EXPECT_EQ(texts[4], "On the web: https://orvelle.example.org/");
  DWORD_PTR icon = 0;
  ::SendMessageTimeoutW(Children(box)[0], STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 5000, &icon);
  EXPECT_NE(icon, 0u) << "the box shows no icon";

  closer.close(box);
  WaitUntilGone(box, "the About box");

  app_.Process().ExpectNoOtherDialog();
  EXPECT_TRUE(app_.Process().IsRunning());
  EXPECT_EQ(StateOf(app_), before);
}

INSTANTIATE_TEST_SUITE_P(OpenedAndClosed, AboutBox,
                         ::testing::Combine(::testing::ValuesIn(kOpeners),
                                            ::testing::ValuesIn(kClosers)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "Then" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace orvelle::e2e
