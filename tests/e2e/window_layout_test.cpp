// The main window of the real Orvelle.exe as its frame is resized and maximised, the place
// it comes back at after a restart, and the buttons' keys (Alt and the underlined letter).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "res/resource.h"
#include "tests/driver/driver.h"
#include "tests/driver/screen_pixels.h"
#include "tests/support/text_conversion.h"
#include "tests/support/test_files.h"

// Rectangles compared and printed, found by the test framework where RECT lives.
static std::ostream& operator<<(std::ostream& out, const RECT& rect) {
  return out << "(" << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom
             << ")";
}
static bool operator==(const RECT& a, const RECT& b) { return ::EqualRect(&a, &b) != FALSE; }

namespace orvelle::e2e {
namespace {

const std::string kSettingsKey = "Software\\Orvelle";
const std::string kWindowValue = "Window";

RECT WindowRect(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return rect;
}
int Width(const RECT& rect) { return rect.right - rect.left; }
int Height(const RECT& rect) { return rect.bottom - rect.top; }

// A copy of Orvelle started in a folder of its own, ended as a user ends it.
struct Started {
  explicit Started(const test::TemporaryFolder& folder)
      : program(OrvelleExePath(), "", test::Utf8(folder.WidePath())),
        main(program.WaitForMainWindow()) {
    // A user acts once the window has shown: after the program's first idle moment.
    WaitUntilIdle(program.Id(), main);
  }
  void Quit() {
    Click(main, IDOK);
    WaitForMessageBox(program).Press(IDYES);
    program.WaitForExit();
  }
  Program program;
  HWND main;
};

// Where each control stands, in the client area's pixels, in the order of Children.
std::vector<RECT> Places(HWND main) {
  std::vector<RECT> places;
  for (HWND child : Children(main)) places.push_back(RectIn(main, child));
  return places;
}

// Which edges of each control follow the client area's right and bottom edges, in the order
// of the template's controls: the list grows both ways, the four buttons stay beside it,
// "&Close" in the bottom right corner, the label in the top left, the status bar along the
// bottom, the banner in the top left.
struct Follows {
  bool left, top, right, bottom;
};
const Follows kFollows[] = {
    {false, false, false, false},  // "C&urrent Playlist:"
    {false, false, true, true},  // the list
    {true, false, true, false},  // "B&rowse for MP3"
    {true, false, true, false},  // "&Delete Selected MP3s"
    {true, false, true, false},  // "Cl&ear MP3 List"
    {true, false, true, false},  // "&Play selected MP3"
    {true, true, true, true},    // "&Close"
    {false, true, true, true},     // the status bar, along the bottom
    {false, false, false, false},  // the banner
};

// Whether `settled` holds within the driver's deadline. The window moves its controls one
// after another, and another process may look in between.
template <class Settled>
bool Eventually(Settled settled) {
  try {
    WaitFor("the controls to settle", settled);
    return true;
  } catch (const DriverFailure&) {
    return false;
  }
}

// The controls stand where the template put them, moved and grown by as much as the client
// area outgrew its size at the start.
void ExpectLaidOutFor(HWND main, const std::vector<RECT>& atStart, const RECT& startClient) {
  const RECT client = ClientRect(main);
  const int dx = Width(client) - Width(startClient);
  const int dy = Height(client) - Height(startClient);
  ASSERT_EQ(atStart.size(), std::size(kFollows));
  std::vector<RECT> expected;
  for (size_t i = 0; i < atStart.size(); ++i) {
    const Follows& follows = kFollows[i];
    const RECT& was = atStart[i];
    expected.push_back({was.left + (follows.left ? dx : 0), was.top + (follows.top ? dy : 0),
                        was.right + (follows.right ? dx : 0),
                        was.bottom + (follows.bottom ? dy : 0)});
  }
  if (Eventually([&] { return Places(main) == expected; })) return;
  const std::vector<RECT> now = Places(main);
  ASSERT_EQ(now.size(), expected.size());
  for (size_t i = 0; i < now.size(); ++i) {
    SCOPED_TRACE("control " + std::to_string(i) + ", \"" + WindowText(Children(main)[i]) + "\"");
    EXPECT_EQ(now[i], expected[i]);
  }
}

class WindowLayoutTest : public ::testing::Test {
 protected:
  NoKeptSettings noKeptSettings_;
  test::TemporaryFolder folder_;
};

struct ResizeCase {
  const char* name;
  void (*resize)(HWND main);
};
void PrintTo(const ResizeCase& resize, std::ostream* out) { *out << resize.name; }

class ResizeTest : public WindowLayoutTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(ResizeTest, ListGrowsButtonsStayBesideItCloseInTheCornerBannerFixed) {
  Started orvelle(folder_);
  const std::vector<RECT> atStart = Places(orvelle.main);
  const RECT startClient = ClientRect(orvelle.main);
  GetParam().resize(orvelle.main);
  WaitFor("the client area to grow both ways", [&] {
    const RECT client = ClientRect(orvelle.main);
    return Width(client) > Width(startClient) + 100 && Height(client) > Height(startClient) + 100;
  });
  WaitFor("the list to grow with the window", [&] {
    return RectIn(orvelle.main, Control(orvelle.main, IDC_PLAYLIST)).right > atStart[0].right;
  });
  ExpectLaidOutFor(orvelle.main, atStart, startClient);

  // Back to the smallest size, back to the template's layout.
  if (::IsZoomed(orvelle.main)) ChooseSystemCommand(orvelle.main, SC_RESTORE);
  WaitFor("the window to be restored", [&] { return !::IsZoomed(orvelle.main); });
  ::SetWindowPos(orvelle.main, nullptr, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  WaitFor("the window to be at its smallest",
          [&] { return !::IsZoomed(orvelle.main) && ClientRect(orvelle.main) == startClient; });
  ExpectLaidOutFor(orvelle.main, atStart, startClient);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, ResizeTest,
    ::testing::Values(ResizeCase{"Frame900x700",
                                 [](HWND main) {
                                   ::SetWindowPos(main, nullptr, 0, 0, 900, 700,
                                                  SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                                 }},
                      ResizeCase{"Maximised",
                                 [](HWND main) { ChooseSystemCommand(main, SC_MAXIMIZE); }}),
    [](const ::testing::TestParamInfo<ResizeCase>& info) { return std::string(info.param.name); });

TEST_F(WindowLayoutTest, FrameIsNeverSmallerThanTheTemplatesLayout) {
  Started orvelle(folder_);
  const RECT start = WindowRect(orvelle.main);
  const std::vector<RECT> atStart = Places(orvelle.main);
  // Smaller one way, the other, and both.
  for (SIZE tried : {SIZE{Width(start) - 50, Height(start) + 80},
                     SIZE{Width(start) + 80, Height(start) - 50}, SIZE{120, 90}}) {
    ::SetWindowPos(orvelle.main, nullptr, 0, 0, tried.cx, tried.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT now = WindowRect(orvelle.main);
    EXPECT_EQ(Width(now), std::max(tried.cx, LONG(Width(start))));
    EXPECT_EQ(Height(now), std::max(tried.cy, LONG(Height(start))));
  }
  ::SetWindowPos(orvelle.main, nullptr, 0, 0, 1, 1, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(WindowRect(orvelle.main), start);
  ExpectLaidOutFor(orvelle.main, atStart, ClientRect(orvelle.main));
}

TEST_F(WindowLayoutTest, SizePlaceAndMaximisedComeBackAfterARestart) {
  const RECT moved{130, 70, 130 + 900, 70 + 700};
  std::vector<RECT> grownPlaces;
  {
    Started first(folder_);
    ::SetWindowPos(first.main, nullptr, moved.left, moved.top, Width(moved), Height(moved),
                   SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_EQ(WindowRect(first.main), moved);
    grownPlaces = Places(first.main);
    first.Quit();
  }
  {
    Started second(folder_);
    EXPECT_EQ(WindowRect(second.main), moved);
    EXPECT_FALSE(::IsZoomed(second.main));
    EXPECT_EQ(Places(second.main), grownPlaces);
    ChooseSystemCommand(second.main, SC_MAXIMIZE);
    WaitFor("the window to be maximised", [&] { return ::IsZoomed(second.main) != FALSE; });
    second.Quit();
  }
  {
    // Maximised again, also after the program's first idle moment (when Wine's dialog loop
    // shows the window once more), and restored to where it stood before it was maximised.
    Started third(folder_);
    WaitUntilIdle(third.program.Id(), third.main);
    WaitFor("the window to be maximised", [&] { return ::IsZoomed(third.main) != FALSE; });
    EXPECT_EQ(ControlId(Focus(third.main)), IDOK);
    ChooseSystemCommand(third.main, SC_RESTORE);
    EXPECT_TRUE(Eventually([&] { return !::IsZoomed(third.main) && WindowRect(third.main) == moved; }))
        << "restored to " << WindowRect(third.main);
  }
}

// With nothing kept, the first start shows the window in the middle of the monitor the user
// looks at (the mouse's), not in the top left corner of the first one.
TEST_F(WindowLayoutTest, FirstStartIsCentredOnTheMousesMonitor) {
  ::SetCursorPos(40, 30);
  Started orvelle(folder_);
  POINT mouse{};
  ::GetCursorPos(&mouse);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  ASSERT_TRUE(::GetMonitorInfoW(::MonitorFromPoint(mouse, MONITOR_DEFAULTTONEAREST), &monitor));
  const RECT& work = monitor.rcWork;
  const RECT now = WindowRect(orvelle.main);
  EXPECT_LE(std::abs((now.left + now.right) - (work.left + work.right)), 1) << now;
  EXPECT_LE(std::abs((now.top + now.bottom) - (work.top + work.bottom)), 1) << now;
}

struct KeptCase {
  const char* name;
  std::string kept;  // the "Window" value before the start
  // Where the window then stands, given where it stands with nothing kept.
  RECT (*expected)(const RECT& fresh, const RECT& screen);
};
void PrintTo(const KeptCase& kept, std::ostream* out) { *out << kept.name; }

class KeptPlaceTest : public WindowLayoutTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptPlaceTest, WindowStandsOnTheScreenAtLeastAtItsSmallestSize) {
  RECT fresh{};
  {
    Started orvelle(folder_);
    fresh = WindowRect(orvelle.main);
  }  // ended by force: nothing kept
  SetRegistryText(HKEY_CURRENT_USER, kSettingsKey, kWindowValue, GetParam().kept);
  Started orvelle(folder_);
  const RECT screen{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  const RECT now = WindowRect(orvelle.main);
  EXPECT_EQ(now, GetParam().expected(fresh, screen)) << "kept \"" << GetParam().kept << "\"";
  EXPECT_NE(::MonitorFromRect(&now, MONITOR_DEFAULTTONULL), nullptr);
}

// The test display is one monitor, whose work area is the whole screen.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, KeptPlaceTest,
    ::testing::Values(
        // Its monitor gone, far to the right and below: into the corner of the one there is.
        KeptCase{"OffEveryMonitor", "5000 4000 5900 4700 0",
                 [](const RECT&, const RECT& screen) {
                   return RECT{screen.right - 900, screen.bottom - 700, screen.right,
                               screen.bottom};
                 }},
        // Larger than the screen as well: it fills the work area, title bar and all.
        KeptCase{"LargerAndOffEveryMonitor", "5000 4000 7000 6000 0",
                 [](const RECT&, const RECT& screen) { return screen; }},
        KeptCase{"LeftOfEveryMonitor", "-3000 100 -2100 800 0",
                 [](const RECT&, const RECT&) { return RECT{0, 100, 900, 800}; }},
        // Smaller than the template's layout: as large as that.
        KeptCase{"TooSmall", "40 30 140 90 0",
                 [](const RECT& fresh, const RECT&) {
                   return RECT{40, 30, 40 + Width(fresh), 30 + Height(fresh)};
                 }},
        // Nothing readable: where a first start puts it.
        KeptCase{"NotNumbers", "wide and tall",
                 [](const RECT& fresh, const RECT&) { return fresh; }},
        KeptCase{"Upside down", "300 300 100 100 0",
                 [](const RECT& fresh, const RECT&) { return fresh; }},
        KeptCase{"TrailingText", "10 10 900 700 0 and more",
                 [](const RECT& fresh, const RECT&) { return fresh; }}),
    [](const ::testing::TestParamInfo<KeptCase>& info) {
      std::string name = info.param.name;
      name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
      return name;
    });

// A size kept at one scale comes back the same on the screen at another: a laptop at 150 %
// (144 DPI) and a screen at 100 % (96 DPI). Kept in the pixels of 144 DPI, and of 96 DPI, it
// comes back scaled to the DPI it is shown at now; then ten starts in a row keep it as it is.
class KeptDpiTest : public WindowLayoutTest, public ::testing::WithParamInterface<int> {};

TEST_P(KeptDpiTest, TheSizeKeptAtOneDpiComesBackTheSameOnTheScreenStartAfterStart) {
  const int keptDpi = GetParam();
  ScreenDc screen;
  const int dpi = ::GetDeviceCaps(screen.Get(), LOGPIXELSX);
  // 1200 by 900 at 144 DPI, 800 by 600 at 96: larger than the smallest size at both.
  const int width = ::MulDiv(1200, keptDpi, 144), height = ::MulDiv(900, keptDpi, 144);
  SetRegistryText(HKEY_CURRENT_USER, kSettingsKey, kWindowValue,
                  "60 40 " + std::to_string(60 + width) + " " + std::to_string(40 + height) + " 0 " +
                      std::to_string(keptDpi));
  const RECT expected{60, 40, 60 + ::MulDiv(width, dpi, keptDpi), 40 + ::MulDiv(height, dpi, keptDpi)};
  for (int start = 1; start <= 10; ++start) {
    Started orvelle(folder_);
    ASSERT_EQ(WindowRect(orvelle.main), expected) << "start " << start << ", kept at " << keptDpi;
    orvelle.Quit();
  }
  EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, kSettingsKey, kWindowValue).value_or(""),
            "60 40 " + std::to_string(expected.right) + " " + std::to_string(expected.bottom) +
                " 0 " + std::to_string(dpi));
}

INSTANTIATE_TEST_SUITE_P(MainWindow, KeptDpiTest, ::testing::Values(96, 144),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "KeptAt" + std::to_string(info.param);
                         });

// --- The buttons' keys ----------------------------------------------------------------

struct MnemonicCase {
  const char* name;
  WORD letter;
  // What the button did: shows its file dialog or its question, or changed the list.
  void (*expectDone)(Program& program, HWND main);
};
void PrintTo(const MnemonicCase& key, std::ostream* out) { *out << key.name; }

class MnemonicTest : public WindowLayoutTest, public ::testing::WithParamInterface<MnemonicCase> {};

// Each from the list, which holds two entries and has the first selected, by real key presses.
TEST_P(MnemonicTest, AltAndTheUnderlinedLetterPressesTheButton) {
  Started orvelle(folder_);
  HWND list = Control(orvelle.main, IDC_PLAYLIST);
  const std::string text = "C:\\Music\\a.mp3\r\nC:\\Music\\b.mp3\r\n\r\n";
  const std::string path = folder_.File("two.txt");
  WriteBytes(path, text);
  ChooseCommand(orvelle.main, ID_FILE_OPEN_LIST);
  FileDialogWindow open = WaitForFileDialog(orvelle.program);
  open.TypeFileName(path);
  open.Ok();
  WaitFor("the list to hold two entries", [&] { return ListCount(list) == 2; });
  TypeOnKeyboard(orvelle.main, {VK_TAB});
  WaitFor("the focus in the list", [&] { return Focus(orvelle.main) == list; });
  TypeOnKeyboard(orvelle.main, {VK_DOWN});
  WaitFor("the first entry selected", [&] { return ListSelection(list) == 0; });

  TypeOnKeyboard(orvelle.main, {GetParam().letter}, {VK_MENU});
  GetParam().expectDone(orvelle.program, orvelle.main);
}

void ExpectQuestion(Program& program, const std::string& question) {
  MessageBoxWindow box = WaitForMessageBox(program);
  EXPECT_EQ(box.Text(), question);
  box.Press(IDNO);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, MnemonicTest,
    ::testing::Values(
        MnemonicCase{"AltRBrowses", 'R',
                     [](Program& program, HWND) {
                       FileDialogWindow dialog = WaitForFileDialog(program);
                       EXPECT_EQ(dialog.Filters(), std::vector<std::string>{"MP3 Music(*.mp3)"});
                       dialog.Cancel();
                     }},
        MnemonicCase{"AltDDeletes", 'D',
                     [](Program&, HWND main) {
                       HWND list = Control(main, IDC_PLAYLIST);
                       WaitFor("the selected entry to go", [&] { return ListCount(list) == 1; });
                       EXPECT_EQ(ListEntries(list), std::vector<std::string>{"C:\\Music\\b.mp3"});
                     }},
        MnemonicCase{"AltEClears", 'E',
                     [](Program& program, HWND) {
                       ExpectQuestion(program, "Are you sure you want to clear the MP3 list?");
                     }},
        MnemonicCase{"AltCCloses", 'C',
                     [](Program& program, HWND) {
                       ExpectQuestion(program, "Are you sure you want to quit?");
                     }}),
    [](const ::testing::TestParamInfo<MnemonicCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace orvelle::e2e
