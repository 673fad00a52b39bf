// The keys of the real window, pressed as a keyboard presses them (SendInput): the File
// menu's accelerators, wherever the focus is in the window and never in a box it opens, and
// the menus' mnemonics. Enter in the list is in play_test.cpp, Enter and Esc elsewhere in
// quitting_test.cpp.
#include <gtest/gtest.h>

#include "tests/driver/running_orvelle.h"

namespace orvelle::e2e {
namespace {

struct FileDialogShown {
  const char* title;
  const char* filter;
};

struct AcceleratorCase {
  Command command;
  WORD key;  // with Ctrl
  FileDialogShown shown;
};
std::ostream& operator<<(std::ostream& out, const AcceleratorCase& row) {
  return out << row.command;
}

const AcceleratorCase kAccelerators[] = {
    {kOpen, 'O', {"Open", "Text Document(*.txt)"}},
    {kSave, 'S', {"Save As", "Text Documents(*.txt)"}},
    {kImport, 'I', {"Open", "M3U Playlist (*.m3u;*.m3u8)"}},
    {kExport, 'E', {"Save As", "M3U8 playlist, paths relative to it (*.m3u8)"}},
};

// The file dialog the keys opened, cancelled; nothing else may be open then.
void ExpectFileDialog(const RunningOrvelle& app, const FileDialogShown& shown) {
  const FileDialogWindow dialog = WaitForFileDialog(app.Process());
  EXPECT_EQ(Owner(dialog.Handle()), app.Window());
  EXPECT_EQ(dialog.Title(), shown.title);
  // Its first file type tells which command's dialog it is.
  const std::vector<std::string> filters = dialog.Filters();
  ASSERT_FALSE(filters.empty());
  EXPECT_EQ(filters.front(), shown.filter);
  dialog.Cancel();
  app.Process().ExpectNoOtherDialog();
}

class Keys : public ::testing::Test {
 protected:
  void SetUp() override { app_.Load({"C:\\Music\\a.mp3", "C:\\Music\\b.mp3"}); }

  RunningOrvelle app_;
};

// The label that names the list for screen readers underlines its letter: Alt+U goes to the
// list, from "&Close" where the focus starts.
TEST_F(Keys, AltUGoesToTheCurrentPlaylist) {
  const HWND close = Control(app_.Window(), IDOK);
  WaitFor("\"&Close\" to take the focus", [&] { return Focus(app_.Window()) == close; });
  TypeOnKeyboard(app_.Window(), {'U'}, {VK_MENU});
  WaitFor("the list to take the focus", [&] { return Focus(app_.Window()) == app_.List(); });
}

class Accelerator : public Keys, public ::testing::WithParamInterface<AcceleratorCase> {};

TEST_P(Accelerator, OpensTheCommandsDialogFromCloseAndFromTheList) {
  const ListState before = app_.Shown();
  TypeOnKeyboard(app_.Window(), {GetParam().key}, {VK_CONTROL});
  ExpectFileDialog(app_, GetParam().shown);

  app_.Select(1);  // the click puts the focus in the list
  WaitFor("the list to take the focus", [&] { return Focus(app_.Window()) == app_.List(); });
  TypeOnKeyboard(app_.Window(), {GetParam().key}, {VK_CONTROL});
  ExpectFileDialog(app_, GetParam().shown);
  EXPECT_EQ(app_.ListEntries(), before.entries);
}

INSTANTIATE_TEST_SUITE_P(FileMenu, Accelerator, ::testing::ValuesIn(kAccelerators),
                         NamedAfterParameter());

// The keys belong to the window: in its question Ctrl+O is no command, and N answers No.
TEST_F(Keys, AcceleratorsDoNothingInAQuestionOfTheWindow) {
  const ListState before = app_.Shown();
  const MessageBoxWindow question = app_.AskedBy(kClear);
  TypeOnKeyboard(question.Handle(), {'O'}, {VK_CONTROL});
  TypeOnKeyboard(question.Handle(), {'N'});
  WaitUntilGone(question.Handle(), "the question, answered No by its key");
  app_.Process().ExpectNoOtherDialog();
  EXPECT_EQ(app_.Shown(), before);
}

// Alt and the menu's underlined letter open it; the item's letter then gives the command.
struct MnemonicCase {
  const char* name;
  WORD menu;
  WORD item;
  void (*expect)(const RunningOrvelle& app);
};
std::ostream& operator<<(std::ostream& out, const MnemonicCase& row) { return out << row.name; }

class Mnemonic : public Keys, public ::testing::WithParamInterface<MnemonicCase> {};

TEST_P(Mnemonic, OpensTheMenuAndGivesTheItemsCommand) {
  TypeOnKeyboard(app_.Window(), {GetParam().menu}, {VK_MENU});
  WaitForMenuPopup(app_.Process());
  TypeOnKeyboard(app_.Window(), {GetParam().item});
  GetParam().expect(app_);
}

void ExpectAboutBox(const RunningOrvelle& app) {
  const HWND about = app.Process().WaitForDialog(
      "the About box", [](HWND dialog) { return WindowText(dialog) == "About"; });
  EXPECT_EQ(Owner(about), app.Window());
  PressKey(about, Key::Escape);
  WaitUntilGone(about, "the About box");
}

void ExpectQuitQuestion(const RunningOrvelle& app) {
  const MessageBoxWindow box = app.WaitForMessageBox();
  EXPECT_EQ(box.Text(), "Are you sure you want to quit?");
  box.Press(IDNO);
  EXPECT_TRUE(app.Process().IsRunning());
}

// The dialog of the command in that row of kAccelerators.
template <size_t row>
void ExpectDialogOfRow(const RunningOrvelle& app) {
  ExpectFileDialog(app, kAccelerators[row].shown);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, Mnemonic,
    ::testing::Values(MnemonicCase{"FileOpen", 'F', 'O', &ExpectDialogOfRow<0>},
                      MnemonicCase{"FileSave", 'F', 'S', &ExpectDialogOfRow<1>},
                      MnemonicCase{"FileImport", 'F', 'I', &ExpectDialogOfRow<2>},
                      MnemonicCase{"FileExport", 'F', 'E', &ExpectDialogOfRow<3>},
                      MnemonicCase{"FileQuit", 'F', 'Q', &ExpectQuitQuestion},
                      MnemonicCase{"HelpAbout", 'H', 'A', &ExpectAboutBox}),
    NamedAfterParameter());

}  // namespace
}  // namespace orvelle::e2e
