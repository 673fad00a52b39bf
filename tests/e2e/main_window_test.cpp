// The main window of the real Orvelle.exe as a user meets it right after the start: its
// frame, controls, menus, icons, focus and keys, the boxes its commands open, the banner on
// the screen, and the registration an ordinary start leaves in the registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <sstream>

#include "tests/driver/driver.h"

#include <commctrl.h>

#include "tests/driver/executable_resources.h"
#include "tests/support/build_processor.h"
#include "tests/support/platform_reason.h"
#include "tests/support/test_files.h"
#include "tests/support/text_conversion.h"
#include "win32/unique_handle.h"

namespace orvelle::e2e {
namespace {

// Identifiers the window is known by.
constexpr int kClose = IDOK;
constexpr int kDeleteSelected = 1007;
constexpr int kBrowseMp3 = 1008;
constexpr int kClearList = 1011;
constexpr int kPlaylist = 1012;
constexpr int kPlaySelected = 1013;
constexpr int kStaticId = -1;
constexpr int kOpenList = 32776;
constexpr int kSaveList = 32777;
constexpr int kReopenLastList = 32800;
constexpr int kImportM3u = 32778;
constexpr int kExportM3u = 32781;
constexpr int kQuit = 32779;
constexpr int kHelpAbout = 32780;
constexpr int kAboutIcon = 1015;
constexpr int kRemoveMissing = 32790;
constexpr int kRemoveDuplicates = 32791;
constexpr int kFindMoved = 32792;
constexpr int kPlayAll = 32793;
constexpr int kKeepSorted = 32794;
constexpr int kPlayInMediaPlayer = 32850;
constexpr int kMoveUp = 32795;
constexpr int kMoveDown = 32796;
constexpr int kSort = 32797;
constexpr int kShuffle = 32798;
constexpr int kCut = 32830;
constexpr int kCopy = 32831;
constexpr int kPaste = 32832;
constexpr int kUndo = 32833;
constexpr int kRedo = 32834;
constexpr WPARAM kSystemAbout = 0x0010;
constexpr int kMainTemplate = 102;
constexpr int kMenu = 134;
constexpr int kAccelerators = 160;
constexpr int kAppIcon = 128;
constexpr int kBannerId = 1020;
constexpr int kStatusBarId = 1060;
// The banner's colours (res/make_pictures.py): navy behind, an amber line along the bottom.
constexpr uint32_t kNavy = 0x1B3156;
constexpr uint32_t kAmber = 0xFFB428;

const char kQuitQuestion[] = "Are you sure you want to quit?";
const char kClearQuestion[] = "Are you sure you want to clear the MP3 list?";

std::string Hex(DWORD value) {
  std::ostringstream text;
  text << "0x" << std::hex << std::uppercase << value;
  return text.str();
}

// How many pixels of `control` on the screen still differ from `expected` once it had
// `patience` to be painted.
size_t PixelsDifferingOnScreen(HWND control, const Image& expected,
                               Duration patience = Duration(3000)) {
  RECT on_screen{};
  ::GetWindowRect(control, &on_screen);
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    const Image shown = CaptureScreen(on_screen);
    size_t differing =
        size_t(std::abs(shown.width * shown.height - expected.width * expected.height));
    for (size_t i = 0; i < shown.pixels.size() && i < expected.pixels.size(); ++i)
      differing += shown.pixels[i] != expected.pixels[i];
    if (differing == 0 || std::chrono::steady_clock::now() > deadline) return differing;
    ::Sleep(50);
  }
}

// The scale of the desktop the test and the program run on: each reads it from the prefix
// when it starts (LogPixels, 96 for 100 %).
int ScreenDpi() {
  ScreenDc screen;
  return ::GetDeviceCaps(screen.Get(), LOGPIXELSX);
}
// The scale these tests are run at: 96 unless ORVELLE_WINE_DPI (tests/wine/run-in-wine.sh)
// says otherwise.
int DpiAskedFor() {
  const char* asked = std::getenv("ORVELLE_WINE_DPI");
  return asked ? std::atoi(asked) : 96;
}

bool Near(uint32_t pixel, uint32_t colour) {
  for (int shift : {0, 8, 16})
    if (std::abs(int((pixel >> shift) & 0xFF) - int((colour >> shift) & 0xFF)) > 24) return false;
  return true;
}

// What keeps the banner on the screen from showing its picture to its edges, or "" when
// nothing does: navy in its top corners and amber along its whole bottom row.
std::string BannerEdgesAmiss(HWND banner) {
  RECT on_screen{};
  ::GetWindowRect(banner, &on_screen);
  const Image shown = CaptureScreen(on_screen);
  if (shown.width < 2 || shown.height < 2) return "the banner has no room";
  const auto at = [&](int x, int y) { return shown.pixels[size_t(y) * shown.width + x]; };
  std::ostringstream amiss;
  if (!Near(at(0, 0), kNavy)) amiss << "top left 0x" << std::hex << at(0, 0) << " ";
  if (!Near(at(shown.width - 1, 0), kNavy))
    amiss << "top right 0x" << std::hex << at(shown.width - 1, 0) << " ";
  for (int x = 0; x < shown.width; ++x)
    if (!Near(at(x, shown.height - 1), kAmber)) {
      amiss << "bottom row at x " << std::dec << x << ": 0x" << std::hex << at(x, shown.height - 1);
      break;
    }
  return amiss.str();
}

// A fresh copy of Orvelle with its main window up, working in a folder of its own.
class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest()
      : exe_(OrvelleExePath()),
        program_(exe_, "", test::Utf8(folder_.WidePath())),
        main_(program_.WaitForMainWindow()) {
    // A user acts once the window has shown. Wine's dialog manager shows the window normally
    // the first time its queue runs dry, which restores a window minimized before then, even
    // one already drawn: the process is idle only after that. The banner is checked in
    // BannerFillsItsPlaceAtTheWindowsScale; here it only tells that the window is drawn.
    WaitUntilIdle(program_.Id(), main_);
    WaitFor("the banner to be drawn", [&] { return BannerEdgesAmiss(Banner()).empty(); });
  }

  HWND List() const { return Control(main_, kPlaylist); }
  HWND Banner() const { return Children(main_).back(); }

  // Writes a text playlist and reads it in with "Open mp3.txt", as a user would.
  void OpenPlaylist(const std::vector<std::string>& entries) {
    std::string text;
    for (const auto& entry : entries) text += entry + "\r\n";
    const std::string path = folder_.File("list.txt");
    WriteBytes(path, text + "\r\n");
    ChooseCommand(main_, kOpenList);
    FileDialogWindow dialog = WaitForFileDialog(program_);
    dialog.TypeFileName(path);
    dialog.Ok();
    WaitFor("the list to hold the opened entries",
            [&] { return ListCount(List()) == int(entries.size()); });
  }

  // The question the last action asked, answered No; afterwards nothing else may be asked.
  void ExpectQuestionAnsweredNo(const std::string& question) {
    MessageBoxWindow box = WaitForMessageBox(program_);
    EXPECT_EQ(box.Text(), question);
    box.Press(IDNO);
    program_.ExpectNoOtherDialog();
    EXPECT_TRUE(program_.IsRunning());
    EXPECT_TRUE(IsShown(main_));
  }

  // The window starts at its template's place, whatever an earlier test's copy kept.
  NoKeptSettings noKeptSettings_;
  test::TemporaryFolder folder_;
  std::string exe_;
  Program program_;
  HWND main_;
};

// --- The frame -----------------------------------------------------------------------

TEST_F(MainWindowTest, FrameIsTheResizableDialogOfItsTemplate) {
  EXPECT_EQ(WindowText(main_), "Orvelle");
  EXPECT_EQ(ClassName(main_), "#32770");
  // The template's size is that of the client area, below the menu bar: where nothing was
  // kept from an earlier run, the window starts at it.
  const DialogUnits units = DialogUnits::OfTemplate(exe_, kMainTemplate);
  EXPECT_EQ(units.ToUnits(ClientRect(main_)), (DialogRect{0, 0, 320, 251}));

  // A sizing frame and a maximize box (see window_layout_test.cpp). The system adds
  // WS_CLIPSIBLINGS to every top-level window, and the dialog manager DS_3DLOOK to every
  // dialog. The shell's dialog font (DS_SHELLFONT), which scales as text does.
  EXPECT_EQ(Hex(Style(main_) & ~(WS_CLIPSIBLINGS | DS_3DLOOK)),
            Hex(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                WS_MAXIMIZEBOX | WS_THICKFRAME | DS_MODALFRAME | DS_SHELLFONT));
  // The modal frame and the dialog manager add the other extended styles; the window takes
  // files dropped on it (DragAcceptFiles).
  EXPECT_EQ(Hex(ExStyle(main_) & ~(WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CONTROLPARENT)),
            Hex(WS_EX_APPWINDOW | WS_EX_ACCEPTFILES));
}

struct ExpectedControl {
  int id;
  const char* kind;
  const char* text;
  DialogRect rect;
  DWORD style;     // besides WS_CHILD and WS_VISIBLE
  DWORD ex_style;  // besides WS_EX_NOPARENTNOTIFY, which the dialog manager gives every control
};

// In creation and tab order, which follows the screen: the label that names the list for
// screen readers (the text just before a control names it), the list, the buttons beside it
// from the top down, then "&Close"; no BS_FLAT, which would turn the buttons' theme off. The list's
// border is drawn as a
// sunken client edge, and a list shows its scroll bars (and their styles) only while there
// is something to scroll: right after the start there is nothing. Each button's text
// underlines a letter of its own, none of them the menus' F, L or H.
const ExpectedControl kControls[] = {
    {kStaticId, "Static", "C&urrent Playlist:", {7, 63, 177, 8}, WS_GROUP, 0},
    {kPlaylist,
     "ListBox",
     "",
     {7, 77, 226, 125},
     LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_TABSTOP,
     WS_EX_CLIENTEDGE},
    {kBrowseMp3, "Button", "B&rowse for MP3", {239, 82, 74, 16}, WS_TABSTOP, 0},
    {kDeleteSelected,
     "Button",
     "&Delete Selected MP3s",
     {239, 105, 74, 16},
     WS_TABSTOP,
     0},
    {kClearList, "Button", "Cl&ear MP3 List", {239, 126, 74, 16}, WS_TABSTOP, 0},
    {kPlaySelected, "Button", "&Play selected MP3", {239, 148, 74, 16}, WS_TABSTOP, 0},
    {kClose, "Button", "&Close", {263, 207, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
    // Its window text is its first part's: the count of the empty list.
    {kStatusBarId, "msctls_statusbar32", "0 entries", {0, 239, 320, 12},
     SBARS_SIZEGRIP | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER, 0},
};

TEST_F(MainWindowTest, ControlsStandInTabOrderWithTheirTextsPlacesAndStyles) {
  const DialogUnits units = DialogUnits::OfTemplate(exe_, kMainTemplate);
  const std::vector<HWND> children = Children(main_);
  const size_t expected_count = std::size(kControls) + 1;  // and the banner, last
  ASSERT_EQ(children.size(), expected_count);
  for (size_t i = 0; i < std::size(kControls); ++i) {
    const ExpectedControl& expected = kControls[i];
    HWND control = children[i];
    SCOPED_TRACE("control " + std::to_string(i) + ", \"" + expected.text + "\"");
    EXPECT_EQ(ControlId(control), expected.id);
    EXPECT_EQ(ClassName(control), expected.kind);
    EXPECT_EQ(WindowText(control), expected.text);
    EXPECT_EQ(units.ToUnits(RectIn(main_, control)), expected.rect);
    EXPECT_EQ(Hex(Style(control)), Hex(WS_CHILD | WS_VISIBLE | expected.style));
    EXPECT_EQ(Hex(ExStyle(control) & ~WS_EX_NOPARENTNOTIFY), Hex(expected.ex_style));
  }
}

// The window draws the banner for its DPI in the place its template gives, 7, 7 and 307 by 38
// dialog units: at every scale it spans the same share of the window's width and shows its
// picture to its edges. (Where the dialog font makes that place 460 by 61 pixels, as on
// Windows at 100 %, it is the 460 by 61 picture itself; Wine's font is wider.)
TEST_F(MainWindowTest, BannerFillsItsPlaceAtTheWindowsScale) {
  HWND banner = Banner();
  EXPECT_EQ(ControlId(banner), kBannerId);
  EXPECT_EQ(ClassName(banner), "Static");
  EXPECT_EQ(Hex(Style(banner)), Hex(WS_CHILD | WS_VISIBLE | SS_OWNERDRAW));

  const DialogUnits units = DialogUnits::OfTemplate(exe_, kMainTemplate);
  const RECT place = RectIn(main_, banner);
  EXPECT_EQ(units.ToUnits(place), (DialogRect{7, 7, 307, 38}));
  const RECT client = ClientRect(main_);
  EXPECT_NEAR(double(place.right - place.left) / (client.right - client.left), 307.0 / 320.0,
              0.004);
  EXPECT_EQ(BannerEdgesAmiss(banner), "");
}

// The desktop's scale is the one asked for, and the window has grown with it: the template
// gives its size in dialog units of its font, so it grows about as the font does.
TEST_F(MainWindowTest, WindowGrowsWithTheDesktopsScale) {
  ASSERT_EQ(ScreenDpi(), DpiAskedFor());
  const RECT client = ClientRect(main_);
  const int at100 = DialogUnits::OfTemplate(exe_, kMainTemplate, 96).ToPixels({0, 0, 320, 0}).width;
  EXPECT_NEAR(double(client.right - client.left) / at100 / (ScreenDpi() / 96.0), 1.0, 0.15)
      << "client width " << client.right - client.left << " at " << ScreenDpi() << " DPI, "
      << at100 << " at 96";
}

// Moved onto a monitor of another scale (Wine never moves it, so the test tells the window as
// Windows does), the window takes the rectangle the system suggests, its title bar takes the
// icons of the new DPI, and the banner is drawn again to its edges. (Wine's dialog manager
// leaves the controls as they were, so the scales grow: a smaller window would cut them off.)
TEST_F(MainWindowTest, TakesTheSuggestedPlaceAndIconsOnAMonitorOfAnotherScale) {
  int was = ScreenDpi();
  for (int dpi : {was + 24, was + 96}) {
    SCOPED_TRACE(std::to_string(dpi) + " DPI");
    RECT suggested{};
    ::GetWindowRect(main_, &suggested);
    suggested.left += 10;  // as if the monitor were beside the first
    suggested.right = suggested.left + ::MulDiv(suggested.right - suggested.left - 10, dpi, was);
    suggested.bottom = suggested.top + ::MulDiv(suggested.bottom - suggested.top, dpi, was);
    ChangeDpiOf(main_, dpi, suggested);
    was = dpi;
    RECT now{};
    ::GetWindowRect(main_, &now);
    EXPECT_TRUE(::EqualRect(&now, &suggested))
        << "{" << now.left << ", " << now.top << ", " << now.right << ", " << now.bottom << "}";
    const IconSizes sizes = IconSizesOf(main_);
    EXPECT_EQ(sizes.small, ::MulDiv(16, dpi, 96));
    EXPECT_EQ(sizes.big, ::MulDiv(32, dpi, 96));
    WaitFor("the banner to be drawn again", [&] { return BannerEdgesAmiss(Banner()).empty(); });
  }
}

// Both dialogs are in the font of Windows' own windows, the message font of the system's
// metrics (Segoe UI 9 pt on Windows 10 and 11), not the template's "MS Shell Dlg 2": Windows'
// text size setting then changes Orvelle's too.
TEST_F(MainWindowTest, DialogsAreInTheSystemsMessageFont) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  ASSERT_TRUE(::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
  const std::string face = test::Utf8(metrics.lfMessageFont.lfFaceName);
  const int height = std::abs(int(metrics.lfMessageFont.lfHeight));
  const WindowFont main = DialogFontOf(main_);
  EXPECT_EQ(main.face, face) << "the template names \"MS Shell Dlg 2\"";
  // In whole points: a pixel off at most (Wine's message font is 8.25 points).
  EXPECT_LE(std::abs(std::abs(main.height) - height), 1) << main.height;

  ChooseSystemCommand(main_, kSystemAbout);
  const HWND about = program_.WaitForDialog("the About box", [](HWND dialog) {
    return WindowText(dialog) == "About";
  });
  EXPECT_EQ(DialogFontOf(about).face, face);
  Click(about, IDOK);
}

// An empty card reader met by a worker's call must fail the call, not raise the system's
// "No Disk" box over the window (Wine shows none whatever the mode).
TEST_F(MainWindowTest, RunsWithoutTheSystemsBoxForADriveWithNoMedium) {
  EXPECT_NE(ErrorModeOf(main_) & SEM_FAILCRITICALERRORS, 0u);
}

// The themed controls: the version 6 Common Controls that the manifest names, from the
// side-by-side store, and no other (not the system folder's version 5).
TEST_F(MainWindowTest, LoadsCommonControls6) {
  std::vector<std::string> found;
  std::string all;
  for (std::string path : ModulesOf(program_.Id())) {
    all += path + "\n";
    CharLowerA(path.data());
    const std::string name = "\\comctl32.dll";
    if (path.size() > name.size() &&
        path.compare(path.size() - name.size(), name.size(), name) == 0)
      found.push_back(path);
  }
  ASSERT_EQ(found.size(), 1u) << all;
  EXPECT_NE(found[0].find(std::string("\\winsxs\\") + test::kAssemblyProcessor +
                          "_microsoft.windows.common-controls_6595b64144ccf1df_6.0."),
            std::string::npos)
      << found[0];
}

// --- Menus ---------------------------------------------------------------------------

MenuItem Command(const char* text, UINT id) {
  MenuItem command;
  command.text = text;
  command.id = id;
  return command;
}
MenuItem Command(const char* text, UINT id, UINT state) {
  MenuItem command = Command(text, id);
  command.state = state;
  return command;
}
MenuItem Separator() {
  MenuItem separator;
  separator.separator = true;
  return separator;
}
MenuItem Popup(const char* text, std::vector<MenuItem> items) {
  MenuItem popup;
  popup.text = text;
  popup.items = std::move(items);
  return popup;
}

// Every menu and item has its mnemonic; an item with an accelerator shows its key after a tab.
// The Edit menu stands between File and List, the List menu between it and Help.
const std::vector<MenuItem> kMenuBar = {
    Popup("&File",
          {Command("&Open mp3.txt\tCtrl+O", kOpenList), Command("Reopen &Last Playlist", kReopenLastList),
           Command("&Save mp3.txt\tCtrl+S", kSaveList),
           Separator(), Command("&Import *.m3u file\tCtrl+I", kImportM3u),
           Command("&Export M3U...\tCtrl+E", kExportM3u), Separator(), Command("&Quit", kQuit)}),
    // As the window starts: nothing to undo or redo, nothing selected to cut or copy; the
    // clipboard is not looked at until the menu opens.
    Popup("&Edit", {Command("&Undo\tCtrl+Z", kUndo, MF_GRAYED), Command("&Redo\tCtrl+Y", kRedo, MF_GRAYED),
                    Separator(), Command("Cu&t\tCtrl+X", kCut, MF_GRAYED), Command("&Copy\tCtrl+C", kCopy, MF_GRAYED),
                    Command("&Paste\tCtrl+V", kPaste, MF_GRAYED)}),
    Popup("&List", {Command("Remove &Missing Files", kRemoveMissing),
                    Command("Remove &Duplicates", kRemoveDuplicates),
                    Command("&Find Moved Files...", kFindMoved), Separator(),
                    Command("&Play All", kPlayAll),
                    // The prefix has Windows Media Player's stand-in, so it plays at first.
                    Command("Play in &Windows Media Player", kPlayInMediaPlayer, MF_CHECKED),
                    Separator(),
                    // As a list kept sorted starts: nothing to move, sort or shuffle.
                    Command("&Keep Sorted", kKeepSorted, MF_CHECKED),
                    Command("Move &Up\tAlt+Up", kMoveUp, MF_GRAYED),
                    Command("Move Dow&n\tAlt+Down", kMoveDown, MF_GRAYED),
                    Command("&Sort", kSort, MF_GRAYED),
                    Command("S&huffle", kShuffle, MF_GRAYED)}),
    Popup("&Help", {Command("&About...", kHelpAbout)}),
};

TEST_F(MainWindowTest, MenuBarShowsTheFileEditListAndHelpMenusOfTheExecutable) {
  EXPECT_EQ(MenuOfExecutable(exe_, kMenu), kMenuBar);
  EXPECT_EQ(MenuBarOf(main_), kMenuBar);
}

// The keys the menu shows are the table's: Ctrl and a letter each, and no other key but
// Ctrl+Shift+Z, which redoes as it does in many programs.
TEST_F(MainWindowTest, CtrlKeysAreTheOnesTheMenuShows) {
  const afx::UniqueModule module = OpenResources(exe_);
  const HACCEL table = ::LoadAcceleratorsW(module.Get(), MAKEINTRESOURCEW(kAccelerators));
  ASSERT_TRUE(table) << "the program has no accelerator table " << kAccelerators;
  std::vector<ACCEL> keys(size_t(::CopyAcceleratorTableW(table, nullptr, 0)));
  ::CopyAcceleratorTableW(table, keys.data(), int(keys.size()));
  std::vector<std::string> shown;
  for (const ACCEL& key : keys) {
    std::string text = (key.fVirt & FCONTROL ? "Ctrl+" : "") + std::string(1, char(key.key));
    if (key.fVirt != (FVIRTKEY | FCONTROL)) text += " with flags " + Hex(key.fVirt);
    shown.push_back(text + " " + std::to_string(key.cmd));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Ctrl+O " + std::to_string(kOpenList),
                                             "Ctrl+S " + std::to_string(kSaveList),
                                             "Ctrl+I " + std::to_string(kImportM3u),
                                             "Ctrl+E " + std::to_string(kExportM3u),
                                             "Ctrl+X " + std::to_string(kCut),
                                             "Ctrl+C " + std::to_string(kCopy),
                                             "Ctrl+V " + std::to_string(kPaste),
                                             "Ctrl+Z " + std::to_string(kUndo),
                                             "Ctrl+Y " + std::to_string(kRedo),
                                             "Ctrl+Z with flags " + Hex(FVIRTKEY | FCONTROL | FSHIFT) +
                                                 " " + std::to_string(kRedo)}));
}

TEST_F(MainWindowTest, SystemMenuEndsWithASeparatorAndAbout) {
  const std::vector<MenuItem> items = SystemMenuOf(main_);
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[items.size() - 2], Separator());
  EXPECT_EQ(items.back(), Command("&About...", kSystemAbout));
  // Below the usual entries, which stay, and only once.
  EXPECT_EQ(std::count_if(items.begin(), items.end(),
                          [](const MenuItem& item) { return item.id == kSystemAbout; }),
            1);
  EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                          [](const MenuItem& item) { return item.id == SC_CLOSE; }));
  EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                          [](const MenuItem& item) { return item.id == SC_MOVE; }));
}

// --- Icons and focus -----------------------------------------------------------------

// The title bar and the task-bar button take the icon at their sizes for the window's DPI,
// 16 and 32 pixels at 100 %, 24 and 48 at 150 %; a minimized window is dragged by the icon
// resource as the system loads it.
TEST_F(MainWindowTest, WindowCarriesTheApplicationIconAtItsScale) {
  const IconSizes sizes = IconSizesOf(main_);
  EXPECT_EQ(sizes.small, ::MulDiv(16, ScreenDpi(), 96));
  EXPECT_EQ(sizes.big, ::MulDiv(32, ScreenDpi(), 96));
  const WindowIcons icons = IconsOf(main_, kAppIcon);
  ASSERT_NE(icons.resource, 0u) << "the program has no icon " << kAppIcon;
  EXPECT_EQ(icons.drag, icons.resource);
}

// By real key presses: the focus starts on "&Close" although the list comes first; Tab goes
// on from there in the order of the screen, and after the last button it comes round to
// "&Close" again. The statics take no focus.
TEST_F(MainWindowTest, FocusStartsOnCloseAndTabWalksTheTabOrder) {
  EXPECT_EQ(ControlId(Focus(main_)), kClose);
  for (int next : {kPlaylist, kBrowseMp3, kDeleteSelected, kClearList, kPlaySelected, kClose}) {
    TypeOnKeyboard(main_, {VK_TAB});
    WaitFor("the focus to move on to control " + std::to_string(next),
            [&] { return ControlId(Focus(main_)) == next; });
  }
  // Shift+Tab walks back.
  for (int previous : {kPlaySelected, kClearList}) {
    TypeOnKeyboard(main_, {VK_TAB}, {VK_SHIFT});
    WaitFor("the focus to move back to control " + std::to_string(previous),
            [&] { return ControlId(Focus(main_)) == previous; });
  }
}

// --- Keys ----------------------------------------------------------------------------

struct KeyCase {
  const char* name;
  std::vector<Key> to_focus;  // keys that move the focus first
  int focus;                  // the control that then has it
  Key key;
};
void PrintTo(const KeyCase& key, std::ostream* out) { *out << key.name; }

class KeyTest : public MainWindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTest, AsksTheQuitQuestionOnceAndNoKeepsTheWindow) {
  for (Key key : GetParam().to_focus) PressKey(main_, key);
  WaitFor("the focus on control " + std::to_string(GetParam().focus),
          [&] { return ControlId(Focus(main_)) == GetParam().focus; });
  PressKey(main_, GetParam().key);
  ExpectQuestionAnsweredNo(kQuitQuestion);
}

// Right after the start the focus is on the default button "&Close". Esc asks from the list
// too; Enter there plays the selected entry (play_test.cpp), and with none does nothing.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, KeyTest,
    ::testing::Values(
        KeyCase{"Enter", {}, kClose, Key::Enter}, KeyCase{"Space", {}, kClose, Key::Space},
        KeyCase{"Escape", {}, kClose, Key::Escape}, KeyCase{"AltF4", {}, kClose, Key::AltF4},
        KeyCase{"EscapeInTheList", {Key::Tab}, kPlaylist, Key::Escape}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, EnterInTheListWithNothingSelectedAsksNothing) {
  PressKey(main_, Key::Tab);
  WaitFor("the focus on the list", [&] { return ControlId(Focus(main_)) == kPlaylist; });
  PressKey(main_, Key::Enter);
  program_.ExpectNoOtherDialog();
  EXPECT_TRUE(program_.IsRunning());
  EXPECT_EQ(ControlId(Focus(main_)), kPlaylist);
}

TEST_F(MainWindowTest, EnterAnsweredYesEndsTheProgram) {
  PressKey(main_, Key::Enter);
  MessageBoxWindow box = WaitForMessageBox(program_);
  EXPECT_EQ(box.Text(), kQuitQuestion);
  box.Press(IDYES);
  program_.WaitForExit();
}

// --- What the commands open ----------------------------------------------------------

enum class Source { Menu, Button, TitleBar };
void Choose(HWND window, Source source, int id) {
  switch (source) {
    case Source::Menu:
      ChooseCommand(window, id);
      break;
    case Source::Button:
      Click(window, id);
      break;
    case Source::TitleBar:
      CloseFromTitleBar(window);
      break;
  }
}

struct FileDialogCase {
  const char* name;
  Source source;
  int id;
  const char* title;  // the platform's, as the program sets none
  std::vector<std::string> filters;
  const char* file_name;
};
void PrintTo(const FileDialogCase& command, std::ostream* out) { *out << command.name; }

class FileDialogCommandTest : public MainWindowTest,
                              public ::testing::WithParamInterface<FileDialogCase> {};

TEST_P(FileDialogCommandTest, OpensItsFileDialogAndCancelChangesNothing) {
  const FileDialogCase& expected = GetParam();
  Choose(main_, expected.source, expected.id);
  FileDialogWindow dialog = WaitForFileDialog(program_);
  EXPECT_EQ(Owner(dialog.Handle()), main_);
  EXPECT_EQ(dialog.Title(), expected.title);
  EXPECT_EQ(dialog.Filters(), expected.filters);
  EXPECT_EQ(dialog.FileName(), expected.file_name);
  dialog.Cancel();
  program_.ExpectNoOtherDialog();
  EXPECT_EQ(ListEntries(List()), std::vector<std::string>{});
}

// One filter each, no choice of showing all files; Export's two kinds.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, FileDialogCommandTest,
    ::testing::Values(
        FileDialogCase{"OpenMp3Txt", Source::Menu, kOpenList, "Open", {"Text Document(*.txt)"}, ""},
        FileDialogCase{
            "SaveMp3Txt", Source::Menu, kSaveList, "Save As", {"Text Documents(*.txt)"}, "mp3.txt"},
        FileDialogCase{
            "ImportM3uFile", Source::Menu, kImportM3u, "Open", {"M3U Playlist (*.m3u;*.m3u8)"}, ""},
        FileDialogCase{"ExportM3u", Source::Menu, kExportM3u, "Save As",
                       {"M3U8 playlist, paths relative to it (*.m3u8)",
                        "M3U8 playlist, full paths (*.m3u8)"},
                       "playlist.m3u8"},
        FileDialogCase{"BrowseForMp3", Source::Button, kBrowseMp3, "Open", {"MP3 Music(*.mp3)"}, ""}),
    [](const ::testing::TestParamInfo<FileDialogCase>& info) {
      return std::string(info.param.name);
    });

struct QuestionCase {
  const char* name;
  Source source;
  int id;
  const char* question;
};
void PrintTo(const QuestionCase& command, std::ostream* out) { *out << command.name; }

class QuestionCommandTest : public MainWindowTest,
                            public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(QuestionCommandTest, AsksYesOrNoWithYesAsDefault) {
  Choose(main_, GetParam().source, GetParam().id);
  MessageBoxWindow box = WaitForMessageBox(program_);
  EXPECT_EQ(box.Caption(), "Orvelle");  // the application's title: the executable's name
  EXPECT_EQ(Owner(box.Handle()), main_);
  EXPECT_EQ(box.Buttons(), (std::vector<int>{IDYES, IDNO}));
  EXPECT_EQ(Hex(Style(Control(box.Handle(), IDYES)) & BS_TYPEMASK), Hex(BS_DEFPUSHBUTTON));
  EXPECT_EQ(Focus(box.Handle()), Control(box.Handle(), IDYES));
  ExpectQuestionAnsweredNo(GetParam().question);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, QuestionCommandTest,
    ::testing::Values(QuestionCase{"Quit", Source::Menu, kQuit, kQuitQuestion},
                      QuestionCase{"Close", Source::Button, kClose, kQuitQuestion},
                      QuestionCase{"TitleBarClose", Source::TitleBar, 0, kQuitQuestion},
                      QuestionCase{"ClearMp3List", Source::Button, kClearList, kClearQuestion}),
    [](const ::testing::TestParamInfo<QuestionCase>& info) {
      return std::string(info.param.name);
    });

struct AboutCase {
  const char* name;
  void (*open)(HWND main, const Program& program);
};
void PrintTo(const AboutCase& way, std::ostream* out) { *out << way.name; }

class AboutCommandTest : public MainWindowTest, public ::testing::WithParamInterface<AboutCase> {};

TEST_P(AboutCommandTest, OpensTheAboutBoxOwnedByTheWindow) {
  GetParam().open(main_, program_);
  HWND about = program_.WaitForDialog("the About box",
                                      [](HWND dialog) { return WindowText(dialog) == "About"; });
  EXPECT_EQ(Owner(about), main_);
  // Its icon is a big icon at the window's DPI.
  EXPECT_EQ(IconSizesOf(Control(about, kAboutIcon)).image, ::MulDiv(32, ScreenDpi(), 96));
  PressKey(about, Key::Escape);
  WaitUntilGone(about, "the About box");
  program_.ExpectNoOtherDialog();
  EXPECT_TRUE(IsShown(main_));
}

// The system command's low four bits are the system's own and do not count.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, AboutCommandTest,
    ::testing::Values(
        AboutCase{"HelpMenu", [](HWND main, const Program&) { ChooseCommand(main, kHelpAbout); }},
        AboutCase{"SystemCommand",
                  [](HWND main, const Program&) { ChooseSystemCommand(main, kSystemAbout); }},
        AboutCase{"SystemCommandWithLowBits",
                  [](HWND main, const Program&) { ChooseSystemCommand(main, kSystemAbout | 0xF); }},
        AboutCase{"SystemMenuByKeyboard",
                  [](HWND main, const Program& program) {
                    PressKey(main, Key::AltSpace);
                    WaitForMenuPopup(program);
                    PressKey(main, Key::Up);  // from no selection up to the last entry
                    PressKey(main, Key::Enter);
                  }}),
    [](const ::testing::TestParamInfo<AboutCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, OtherSystemCommandsDoNotOpenTheAboutBox) {
  ChooseSystemCommand(main_, 0x0020);
  program_.ExpectNoOtherDialog();
  EXPECT_TRUE(IsShown(main_));
}

// --- The list ------------------------------------------------------------------------

TEST_F(MainWindowTest, ListScrollsUpAndDownAndSidewaysAsFarAsItsLongestEntry) {
  std::vector<std::string> entries;
  for (int i = 0; i < 30; ++i)
    entries.push_back("C:\\Music\\track" + std::to_string(10 + i) + ".mp3");
  const std::string long_path = "C:\\Music\\" + std::string(200, 'x') + ".mp3";
  entries.push_back(long_path);
  OpenPlaylist(entries);

  EXPECT_NE(Style(List()) & WS_VSCROLL, 0u) << "more entries than fit show the vertical scroll bar";
  // The long path is wider than the list: the list scrolls sideways to its end.
  WaitFor("the horizontal scroll bar", [&] { return (Style(List()) & WS_HSCROLL) != 0; });
  EXPECT_GT(ListHorizontalExtent(List()), ClientRect(List()).right);
  const auto shown = ListEntries(List());
  EXPECT_NE(std::find(shown.begin(), shown.end(), long_path), shown.end());
}

// --- Minimized -----------------------------------------------------------------------

// Through the system commands that the title bar's buttons send. Wine keeps a minimized
// window off the screen with an empty client area, so the icon that the window paints there
// cannot be seen; what can be seen is that it minimizes, goes on answering, and paints its
// controls again once restored.
TEST_F(MainWindowTest, MinimizesAndRestoresThroughTheSystemCommands) {
  RECT before{};
  ::GetWindowRect(main_, &before);
  RECT banner{};
  ::GetWindowRect(Banner(), &banner);
  const Image banner_before = CaptureScreen(banner);
  ChooseSystemCommand(main_, SC_MINIMIZE);
  // Wine marks the window iconic a moment before it takes its client area away: wait for both.
  try {
    WaitFor("the window to be minimized with no client area", [&] {
      const RECT client = ClientRect(main_);
      return ::IsIconic(main_) && ::IsRectEmpty(&client);
    });
  } catch (const DriverFailure& failure) {
    const RECT client = ClientRect(main_);
    FAIL() << failure.what() << ": " << (::IsIconic(main_) ? "iconic" : "not iconic")
           << ", client area " << client.right - client.left << " x " << client.bottom - client.top;
  }
  const WindowIcons icons = IconsOf(main_, kAppIcon);
  EXPECT_EQ(icons.drag, icons.resource);

  ChooseSystemCommand(main_, SC_RESTORE);
  WaitFor("the window to be restored where it was", [&] {
    RECT after{};
    ::GetWindowRect(main_, &after);
    return !::IsIconic(main_) && ::EqualRect(&before, &after);
  });
  EXPECT_EQ(PixelsDifferingOnScreen(Banner(), banner_before), 0u)
      << "of " << banner_before.pixels.size();
}

// --- Registration --------------------------------------------------------------------

const std::string kClasses = "Software\\Classes\\";
const std::string kProgId = "Orvelle.Application";

TEST(Registration, EveryOrdinaryStartRegistersTheAutomationClassForGood) {
  // Start without the entries, so that only this start can have made them.
  if (auto old = RegistryText(HKEY_CURRENT_USER, kClasses + kProgId + "\\CLSID"))
    DeleteRegistryTree(HKEY_CURRENT_USER, kClasses + "CLSID\\" + *old);
  DeleteRegistryTree(HKEY_CURRENT_USER, kClasses + kProgId);

  const std::string exe = OrvelleExePath();
  std::string clsid;
  {
    Program orvelle(exe);
    HWND main = orvelle.WaitForMainWindow();  // registered before the window shows
    clsid = RegistryText(HKEY_CURRENT_USER, kClasses + kProgId + "\\CLSID").value_or("");
    ASSERT_TRUE(std::regex_match(
        clsid, std::regex(R"(\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\})", std::regex::icase)))
        << "class id \"" << clsid << "\"";
    Click(main, kClose);
    WaitForMessageBox(orvelle).Press(IDYES);
    orvelle.WaitForExit();
  }
  // Still there once the program has ended: nothing removes them.
  EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, kClasses + "CLSID\\" + clsid + "\\ProgID"), kProgId);
  EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, kClasses + "CLSID\\" + clsid + "\\LocalServer32"),
            "\"" + exe + "\" /Automation");
}


// A key of the user's classes that takes no lasting subkey, made for the test and taken away
// after it: the registration cannot write below it, as below a key the user may not change.
class VolatileRegistryKey {
 public:
  VolatileRegistryKey(HKEY root, const std::string& key) : root_(root), key_(test::FromUtf8(key)) {
    DeleteRegistryTree(root, key);
    afx::UniqueRegistryKey made;
    const LSTATUS status = ::RegCreateKeyExW(root, key_.c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                                             KEY_ALL_ACCESS, nullptr, made.Put(), nullptr);
    if (status != ERROR_SUCCESS) Fail("cannot make the volatile key " + key + ": error " + std::to_string(status));
  }
  ~VolatileRegistryKey() { ::RegDeleteTreeW(root_, key_.c_str()); }
  VolatileRegistryKey(const VolatileRegistryKey&) = delete;
  VolatileRegistryKey& operator=(const VolatileRegistryKey&) = delete;

 private:
  HKEY root_;
  std::wstring key_;
};

// What an ordinary start cannot write, and what it says and still writes then.
struct UnwritableEntry {
  const char* name;
  std::string locked;       // made volatile, under Software\Classes
  std::string lockedEntry;  // an entry below it, which the start would write
  std::string otherKey;     // another key of the same registration, removed before the start
  std::string otherEntry;   // an entry below that one, written all the same
  std::string named;        // what the message names
  std::string notNamed;     // what it does not name, since that was registered; "" for none
};
void PrintTo(const UnwritableEntry& entry, std::ostream* out) { *out << entry.name; }

const std::string kClassKey = "CLSID\\{6E0B3B8A-4F1D-4C84-9C3E-2B7A51D0C9E1}";
const std::string kLibraryKey = "TypeLib\\{0E740FBB-0F61-49D5-B129-A59B668583E1}";
const std::string kInterfaceKey = "Interface\\{C5A1F7D2-8B34-4E6A-A1F0-3D9B27E4C610}";
const std::string kClassNamed = "The automation class \"Orvelle.Application\"";
const std::string kLibraryNamed = "Its type library";

class UnwritableRegistration : public ::testing::TestWithParam<UnwritableEntry> {};

TEST_P(UnwritableRegistration, IsToldOnceWithTheReasonAndTheWindowShowsAllTheSame) {
  const UnwritableEntry& entry = GetParam();
  const std::string exe = OrvelleExePath();
  {
    VolatileRegistryKey locked(HKEY_CURRENT_USER, kClasses + entry.locked);
    DeleteRegistryTree(HKEY_CURRENT_USER, kClasses + entry.otherKey);
    Program orvelle(exe);
    // Before the window: the box is the first thing this start shows.
    const MessageBoxWindow box = WaitForMessageBox(orvelle, kStartWait);
    const std::string text = box.Text();
    EXPECT_NE(text.find("Orvelle could not register its automation object"), std::string::npos) << text;
    EXPECT_NE(text.find(entry.named + ": " + test::PlatformReason(ERROR_CHILD_MUST_BE_VOLATILE)),
              std::string::npos)
        << text;
    if (!entry.notNamed.empty()) {
      EXPECT_EQ(text.find(entry.notNamed), std::string::npos) << text;
    }
    EXPECT_EQ(box.Buttons(), std::vector<int>{IDOK});
    box.Press(IDOK);

    HWND main = orvelle.WaitForMainWindow();
    orvelle.ExpectNoOtherDialog();  // told once
    EXPECT_FALSE(RegistryText(HKEY_CURRENT_USER, kClasses + entry.lockedEntry));
    EXPECT_TRUE(RegistryText(HKEY_CURRENT_USER, kClasses + entry.otherEntry))
        << "what could be written was not: " << entry.otherEntry;
    Click(main, kClose);
    WaitForMessageBox(orvelle).Press(IDYES);
    EXPECT_EQ(orvelle.WaitForExit(), 0u);
  }
  // The key can be written again: the next start registers without a word.
  Program orvelle(exe);
  HWND main = orvelle.WaitForMainWindow();
  orvelle.ExpectNoOtherDialog();
  EXPECT_TRUE(RegistryText(HKEY_CURRENT_USER, kClasses + entry.lockedEntry)) << entry.lockedEntry;
  Click(main, kClose);
  WaitForMessageBox(orvelle).Press(IDYES);
  EXPECT_EQ(orvelle.WaitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Registration, UnwritableRegistration,
    ::testing::Values(
        // The type library names its class under that key too: both are told.
        UnwritableEntry{"ClassKey", kClassKey, kClassKey + "\\LocalServer32", "Orvelle.Application",
                        "Orvelle.Application\\CLSID", kClassNamed, ""},
        UnwritableEntry{"TypeLibraryKey", kLibraryKey, kLibraryKey + "\\1.0\\0\\" + test::kTypeLibrarySystem, kInterfaceKey,
                        kInterfaceKey + "\\ProxyStubClsid32", kLibraryNamed, kClassNamed}),
    [](const ::testing::TestParamInfo<UnwritableEntry>& info) { return info.param.name; });

}  // namespace
}  // namespace orvelle::e2e
