// The main window of the real Orvelle.exe as a user meets it right after the start: its
// frame, controls, menus, icons, focus and keys, the boxes its commands open, the banner on
// the screen, and the registration an ordinary start leaves in the registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <sstream>

#include "tests/e2e/driver.h"
#include "tests/support/text_conversion.h"
#include "tests/win/test_files.h"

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
constexpr int kImportM3u = 32778;
constexpr int kExportM3u = 32781;
constexpr int kQuit = 32779;
constexpr int kHelpAbout = 32780;
constexpr int kRemoveMissing = 32790;
constexpr int kRemoveDuplicates = 32791;
constexpr int kFindMoved = 32792;
constexpr int kPlayAll = 32793;
constexpr WPARAM kSystemAbout = 0x0010;
constexpr int kMainTemplate = 102;
constexpr int kMenu = 134;
constexpr int kAppIcon = 128;
constexpr int kBanner = 141;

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

// A fresh copy of Orvelle with its main window up, working in a folder of its own.
class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest()
      : exe_(OrvelleExePath()),
        program_(exe_, "", test::Utf8(folder_.WidePath())),
        main_(program_.WaitForMainWindow()) {
    // A user acts once the window has shown; before that Wine may lose a minimize. The banner
    // is checked in BannerShowsItsBitmapAtTheTop; here it only tells that the window is drawn.
    PixelsDifferingOnScreen(Banner(), BitmapOfExecutable(exe_, kBanner));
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

  test::TemporaryFolder folder_;
  std::string exe_;
  Program program_;
  HWND main_;
};

// --- The frame -----------------------------------------------------------------------

TEST_F(MainWindowTest, FrameIsTheFixedSizeDialogOfItsTemplate) {
  EXPECT_EQ(WindowText(main_), "Orvelle");
  EXPECT_EQ(ClassName(main_), "#32770");
  // The template's size is that of the client area, below the menu bar.
  const DialogUnits units = DialogUnits::OfTemplate(exe_, kMainTemplate);
  EXPECT_EQ(units.ToUnits(ClientRect(main_)), (DialogRect{0, 0, 320, 239}));

  // No thick frame and no maximize box: it cannot be resized or maximized. The system adds
  // WS_CLIPSIBLINGS to every top-level window.
  EXPECT_EQ(Hex(Style(main_) & ~WS_CLIPSIBLINGS),
            Hex(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME |
                DS_3DLOOK | DS_SETFONT));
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

// In creation and tab order. In a dialog with the 3-D look the list's border is drawn as a
// sunken client edge, and a list shows its scroll bars (and their styles) only while there
// is something to scroll: right after the start there is nothing.
const ExpectedControl kControls[] = {
    {kClose, "Button", "&Close", {263, 207, 50, 14}, BS_DEFPUSHBUTTON | BS_FLAT | WS_TABSTOP, 0},
    {kDeleteSelected,
     "Button",
     "Delete Selected MP3s",
     {239, 105, 74, 16},
     BS_FLAT | WS_TABSTOP,
     0},
    {kBrowseMp3, "Button", "Browse for MP3", {239, 82, 74, 16}, BS_FLAT | WS_TABSTOP, 0},
    {kPlaylist,
     "ListBox",
     "",
     {7, 77, 226, 125},
     LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_TABSTOP,
     WS_EX_CLIENTEDGE},
    {kClearList, "Button", "Clear MP3 List", {239, 126, 74, 16}, BS_FLAT | WS_TABSTOP, 0},
    {kPlaySelected, "Button", "Play selected MP3", {239, 148, 74, 16}, BS_FLAT | WS_TABSTOP, 0},
    {kStaticId, "Static", "Current Playlist:", {7, 63, 177, 8}, WS_GROUP, 0},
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

// A bitmap static takes the size of its picture, so the banner is checked by what it shows:
// bitmap 141, at its own size, at 7, 7 in the top left.
TEST_F(MainWindowTest, BannerShowsItsBitmapAtTheTop) {
  HWND banner = Banner();
  EXPECT_EQ(ControlId(banner), kStaticId);
  EXPECT_EQ(ClassName(banner), "Static");
  EXPECT_EQ(Hex(Style(banner)), Hex(WS_CHILD | WS_VISIBLE | SS_BITMAP));

  const Image bitmap = BitmapOfExecutable(exe_, kBanner);
  const DialogUnits units = DialogUnits::OfTemplate(exe_, kMainTemplate);
  const RECT place = RectIn(main_, banner);
  EXPECT_EQ(units.ToUnits(DialogRect{place.left, place.top, 0, 0}), (DialogRect{7, 7, 0, 0}));
  EXPECT_EQ(place.right - place.left, bitmap.width);
  EXPECT_EQ(place.bottom - place.top, bitmap.height);
  EXPECT_EQ(PixelsDifferingOnScreen(banner, bitmap), 0u) << "of " << bitmap.pixels.size();
}

// --- Menus ---------------------------------------------------------------------------

MenuItem Command(const char* text, UINT id) {
  MenuItem command;
  command.text = text;
  command.id = id;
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

// No accelerators; mnemonics only in the List menu, between File and Help.
const std::vector<MenuItem> kMenuBar = {
    Popup("File",
          {Command("Open mp3.txt", kOpenList), Command("Save mp3.txt", kSaveList), Separator(),
           Command("Import *.m3u file", kImportM3u), Command("Export M3U...", kExportM3u),
           Separator(), Command("Quit", kQuit)}),
    Popup("&List", {Command("Remove &Missing Files", kRemoveMissing),
                    Command("Remove &Duplicates", kRemoveDuplicates),
                    Command("&Find Moved Files...", kFindMoved), Separator(),
                    Command("&Play All", kPlayAll)}),
    Popup("Help", {Command("About...", kHelpAbout)}),
};

TEST_F(MainWindowTest, MenuBarIsMenu134) {
  EXPECT_EQ(MenuOfExecutable(exe_, kMenu), kMenuBar);
  EXPECT_EQ(MenuBarOf(main_), kMenuBar);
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

TEST_F(MainWindowTest, WindowCarriesTheApplicationIconBigSmallAndForDragging) {
  const WindowIcons icons = IconsOf(main_, kAppIcon);
  ASSERT_NE(icons.resource, 0u) << "the program has no icon " << kAppIcon;
  EXPECT_EQ(icons.big, icons.resource);
  EXPECT_EQ(icons.small, icons.resource);
  EXPECT_EQ(icons.drag, icons.resource);
}

TEST_F(MainWindowTest, FocusStartsOnCloseAndTabWalksTheTabOrder) {
  EXPECT_EQ(ControlId(Focus(main_)), kClose);
  // The statics take no focus; after the last button it comes round to "&Close" again.
  for (int next : {kDeleteSelected, kBrowseMp3, kPlaylist, kClearList, kPlaySelected, kClose}) {
    PressKey(main_, Key::Tab);
    WaitFor("the focus to move on to control " + std::to_string(next),
            [&] { return ControlId(Focus(main_)) == next; });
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

// Right after the start the focus is on the default button "&Close"; Enter also reaches it
// from the list, which takes no Enter of its own.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, KeyTest,
    ::testing::Values(
        KeyCase{"Enter", {}, kClose, Key::Enter}, KeyCase{"Space", {}, kClose, Key::Space},
        KeyCase{"Escape", {}, kClose, Key::Escape}, KeyCase{"AltF4", {}, kClose, Key::AltF4},
        KeyCase{"EnterInTheList", {Key::Tab, Key::Tab, Key::Tab}, kPlaylist, Key::Enter}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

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
        FileDialogCase{"OpenList", Source::Menu, kOpenList, "Open", {"Text Document(*.txt)"}, ""},
        FileDialogCase{
            "SaveList", Source::Menu, kSaveList, "Save As", {"Text Documents(*.txt)"}, "mp3.txt"},
        FileDialogCase{
            "ImportM3u", Source::Menu, kImportM3u, "Open", {"WinAmp Playlist File(*.m3u)"}, ""},
        FileDialogCase{"ExportM3u", Source::Menu, kExportM3u, "Save As",
                       {"M3U8 playlist, paths relative to it (*.m3u8)",
                        "M3U8 playlist, full paths (*.m3u8)"},
                       "playlist.m3u8"},
        FileDialogCase{"BrowseMp3", Source::Button, kBrowseMp3, "Open", {"MP3 Music(*.mp3)"}, ""}),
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
                      QuestionCase{"ClearList", Source::Button, kClearList, kClearQuestion}),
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

TEST_F(MainWindowTest, ListScrollsUpAndDownButNeverSideways) {
  std::vector<std::string> entries;
  for (int i = 0; i < 30; ++i)
    entries.push_back("C:\\Music\\track" + std::to_string(10 + i) + ".mp3");
  const std::string long_path = "C:\\Music\\" + std::string(200, 'x') + ".mp3";
  entries.push_back(long_path);
  OpenPlaylist(entries);

  EXPECT_NE(Style(List()) & WS_VSCROLL, 0u) << "more entries than fit show the vertical scroll bar";
  // No horizontal extent is ever set: the long path is cut off at the right edge.
  EXPECT_EQ(ListHorizontalExtent(List()), 0);
  EXPECT_EQ(Style(List()) & WS_HSCROLL, 0u);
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
  ChooseSystemCommand(main_, SC_MINIMIZE);
  // Wine marks the window iconic a moment before it takes its client area away: wait for both.
  WaitFor("the window to be minimized with no client area", [&] {
    const RECT client = ClientRect(main_);
    return ::IsIconic(main_) && ::IsRectEmpty(&client);
  });
  const WindowIcons icons = IconsOf(main_, kAppIcon);
  EXPECT_EQ(icons.drag, icons.resource);

  ChooseSystemCommand(main_, SC_RESTORE);
  WaitFor("the window to be restored where it was", [&] {
    RECT after{};
    ::GetWindowRect(main_, &after);
    return !::IsIconic(main_) && ::EqualRect(&before, &after);
  });
  const Image bitmap = BitmapOfExecutable(exe_, kBanner);
  EXPECT_EQ(PixelsDifferingOnScreen(Banner(), bitmap), 0u) << "of " << bitmap.pixels.size();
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

}  // namespace
}  // namespace orvelle::e2e
