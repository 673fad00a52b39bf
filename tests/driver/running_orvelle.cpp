/*
 * Starts Orvelle in a temporary folder with its own LOCALAPPDATA, finds its main window and list,
 * and carries out the user's actions on them. An action goes through Give, which clicks a button
 * or chooses a menu item, then waits for the file dialog or message box that follows. Because the
 * program works in another process, results are waited for or polled, not read once. The rest
 * turns what a message box or the list shows into values that can be compared and printed.
 */
#include "tests/driver/running_orvelle.h"

#include <chrono>

#include "tests/support/text_conversion.h"

namespace orvelle::e2e {
namespace {

// The system icon as a message box draws it over `background`, in a picture of that size.
Image SystemIconOver(LPCSTR iconName, uint32_t background, int width, int height) {
  Canvas canvas(width, height);
  // The background comes as 0xRRGGBB, but a COLORREF keeps red in the low byte, so the parts are
  // taken out and put together by RGB: 0x102030 gives RGB(0x10, 0x20, 0x30).
  afx::UniqueGdiObject brush(::CreateSolidBrush(
      RGB((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF)));
  const RECT all{0, 0, width, height};
  ::FillRect(canvas.Dc(), &all, static_cast<HBRUSH>(brush.Get()));
  ::DrawIconEx(canvas.Dc(), 0, 0, ::LoadIconA(nullptr, iconName), 0, 0, 0, nullptr,
               DI_NORMAL | DI_DEFAULTSIZE);
  return canvas.Pixels();
}

HWND IconControl(HWND box) {
  // The mask leaves only the type of the static control, so other style bits do not hide an icon
  // control.
  for (HWND child : Children(box))
    if (ClassName(child) == "Static" && (Style(child) & SS_TYPEMASK) == SS_ICON) return child;
  return nullptr;
}

}  // namespace

void NameFile(const Program& program, const FileDialogWindow& dialog, const Command& command,
              const std::string& path) {
  // Must be looked up before OK is pressed: afterwards the save itself may have made the file, and
  // a question would be expected that never comes.
  const bool replacing = command.saves && FileExists(path);
  dialog.TypeFileName(path);
  if (!replacing) {
    dialog.Ok();
    return;
  }
  dialog.OkAskingToReplace(program).Press(IDYES);
  WaitUntilGone(dialog.Handle(), "the file dialog of " + std::string(command.name));
}

std::ostream& operator<<(std::ostream& out, const Command& command) {
  return out << "\"" << command.name << "\"";
}

std::string TestName(const std::string& text) {
  std::string name;
  bool wordStarts = true;
  for (const char c : text) {
    const bool letterOrDigit =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    // Only a small letter at the start of a word changes: "Import *.m3u file" gives
    // "ImportM3uFile". Texts that differ only in punctuation get the same name.
    if (letterOrDigit) name += wordStarts && c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    wordStarts = !letterOrDigit;
  }
  return name;
}

std::string IconOf(const MessageBoxWindow& box) {
  HWND control = IconControl(box.Handle());
  // Without a visible icon control the answer comes at once; an icon that matches none of the four
  // takes the full wait below.
  if (!control || !IsShown(control)) return "none";
  static const struct {
    LPCSTR resource;
    const char* name;
  } kIcons[] = {{IDI_QUESTION, "question"},
                {IDI_EXCLAMATION, "exclamation"},
                {IDI_HAND, "error"},
                {IDI_ASTERISK, "information"}};
  // The box may not have painted its icon yet when it first shows.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  do {
    RECT rect{};
    ::GetWindowRect(control, &rect);
    // Reads the screen itself, so a window lying over the box would spoil the match. The pictures
    // compared are of the same size, and every pixel has to agree.
    const Image shown = CaptureScreen(rect);
    // The corner of every one of these icons is transparent: it shows the box's background.
    for (const auto& icon : kIcons)
      if (SystemIconOver(icon.resource, shown.pixels.front(), shown.width, shown.height).pixels ==
          shown.pixels)
        return icon.name;
    ::Sleep(50);
  } while (std::chrono::steady_clock::now() < deadline);
  return "none";
}

bool MessageBoxLook::operator==(const MessageBoxLook& other) const {
  return caption == other.caption && text == other.text && icon == other.icon &&
         buttons == other.buttons && defaultButton == other.defaultButton && owner == other.owner;
}

std::ostream& operator<<(std::ostream& out, const MessageBoxLook& look) {
  out << "caption \"" << look.caption << "\", text \"" << look.text << "\", icon " << look.icon
      << ", buttons {";
  for (size_t i = 0; i < look.buttons.size(); ++i) out << (i ? ", " : "") << look.buttons[i];
  return out << "}, default " << look.defaultButton << ", owner " << look.owner;
}

MessageBoxLook LookOf(const MessageBoxWindow& box) {
  MessageBoxLook look;
  look.caption = box.Caption();
  look.text = box.Text();
  look.icon = IconOf(box);
  look.buttons = box.Buttons();
  // The default button is known by its style alone; defaultButton stays 0 when no button has it.
  for (int id : look.buttons)
    if ((Style(Control(box.Handle(), id)) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
      look.defaultButton = id;
  look.owner = Owner(box.Handle());
  return look;
}

MessageBoxLook Question(const std::string& text, HWND owner) {
  // The order of the buttons counts, as the lists are compared element by element: Yes before No.
  return {"Orvelle", text, "question", {IDYES, IDNO}, IDYES, owner};
}

MessageBoxLook Warning(const std::string& text, HWND owner) {
  return {"Orvelle", text, "exclamation", {IDOK}, IDOK, owner};
}

bool ListState::operator==(const ListState& other) const {
  return entries == other.entries && selection == other.selection;
}

std::ostream& operator<<(std::ostream& out, const ListState& state) {
  out << "selection " << state.selection << " of {";
  for (size_t i = 0; i < state.entries.size(); ++i)
    out << (i ? ", " : "") << "\"" << state.entries[i] << "\"";
  return out << "}";
}

RunningOrvelle::RunningOrvelle() : RunningOrvelle("") {}

// path_ is read from folder_, so folder_ has to stay declared before it.
RunningOrvelle::UserFiles::UserFiles() : folder_(std::in_place), path_(folder_->Path()) {}

// folder_ stays empty here, so nothing is removed when the object goes.
RunningOrvelle::UserFiles::UserFiles(const std::string& folder) : path_(folder) {}

namespace {

std::vector<Program::Variable> KeptIn(const RunningOrvelle::UserFiles& files) {
  return {{"LOCALAPPDATA", files.Path()}};
}

}  // namespace

// The settings are left alone at the start but still removed at the end. An earlier RunningOrvelle
// removes them too when it goes, so it must still exist when this one starts for its settings to
// be found.
RunningOrvelle::RunningOrvelle(KeptSettings)
    : noKeptSettings_(false),
      folderPath_(test::Utf8(folder_.WidePath())),
      userFilesPath_(ownUserFiles_.Path()),
      program_(OrvelleExePath(), "", folderPath_, KeptIn(ownUserFiles_)),
      window_(program_.WaitForMainWindow()),
      list_(Control(window_, IDC_PLAYLIST)) {}

// The members start in the order they are declared: settings cleared and folders made before the
// program runs, its window found before the list in it. They go in reverse, so the program has
// ended before its folders and settings are removed.
RunningOrvelle::RunningOrvelle(const std::string& arguments)
    : folderPath_(test::Utf8(folder_.WidePath())),
      userFilesPath_(ownUserFiles_.Path()),
      program_(OrvelleExePath(), arguments, folderPath_, KeptIn(ownUserFiles_)),
      window_(program_.WaitForMainWindow()),
      list_(Control(window_, IDC_PLAYLIST)) {}

// The program uses the caller's files and not ownUserFiles_, so `files` should outlive this object
// if it owns its folder.
RunningOrvelle::RunningOrvelle(const UserFiles& files, const std::string& arguments)
    : noKeptSettings_(false),
      folderPath_(test::Utf8(folder_.WidePath())),
      userFilesPath_(files.Path()),
      program_(OrvelleExePath(), arguments, folderPath_, KeptIn(files)),
      window_(program_.WaitForMainWindow()),
      list_(Control(window_, IDC_PLAYLIST)) {}

Entries RunningOrvelle::ListOnceItShows(const Entries& expected) const {
  const auto deadline = std::chrono::steady_clock::now() + kWait;
  for (;;) {
    try {
      Entries shown = ListEntries();
      // The deadline is checked after a read, so the list is read at least once, and on timeout
      // the caller gets the last list to compare and print.
      if (shown == expected || std::chrono::steady_clock::now() > deadline) return shown;
    } catch (const DriverFailure&) {
      // An entry went while the list was read: read it again.
      if (std::chrono::steady_clock::now() > deadline) throw;
    }
    ::Sleep(15);
  }
}

void RunningOrvelle::Select(int index) const {
  ClickEntry(list_, index);
  WaitFor("entry " + std::to_string(index) + " to be selected",
          [&] { return Selection() == index; });
}

void RunningOrvelle::Give(const Command& command) const {
  if (command.isButton)
    Click(window_, command.id);
  else
    ChooseCommand(window_, command.id);
}

FileDialogWindow RunningOrvelle::DialogOf(const Command& command) const {
  Give(command);
  return WaitForFileDialog(program_);
}

void RunningOrvelle::ChooseFile(const Command& command, const std::string& name) const {
  // The name is typed as given, so callers pass a full path, such as the one File() makes.
  NameFile(program_, DialogOf(command), command, name);
}

MessageBoxWindow RunningOrvelle::AskedBy(const Command& command) const {
  Give(command);
  return WaitForMessageBox();
}

void RunningOrvelle::Load(const Entries& entries) const {
  const std::string file = File("loaded.txt");
  WriteBytes(file, TextPlaylistBytes(entries));
  // Counted before the command, since the wait expects the opened entries on top of those already
  // there: 2 shown and 3 opened must give 5. Only the count is checked, not the texts.
  const int before = ListCount(list_);
  // The file exists by now, but kOpen does not save, so NameFile expects no question about
  // replacing it.
  ChooseFile(kOpen, file);
  WaitFor("the opened entries in the list",
          [&] { return ListCount(list_) == before + int(entries.size()); });
}

}  // namespace orvelle::e2e
