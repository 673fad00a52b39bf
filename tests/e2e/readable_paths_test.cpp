// Every path readable in the list: it scrolls sideways as far as its widest entry needs, in
// its own font, as entries come and go; and the mouse on an entry the list's edge cuts off
// shows the whole path.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/driver/user_steps.h"

namespace orvelle::e2e {
namespace {

constexpr int kMainTemplate = 102;

class ReadablePaths : public ::testing::Test {
 protected:
  // As wide as the list's font draws the text, measured here in the same font.
  int WidthOf(const std::string& text) const {
    return TextWidthInTemplateFont(OrvelleExePath(), kMainTemplate, text);
  }
  int ListWidth() const { return ClientRect(app_.List()).right; }

  // The list scrolls just far enough for the whole of `widest` to show: past its last pixel,
  // and by no more than a little room (a couple of spaces) after it.
  void ExpectExtentFits(const std::string& widest) const {
    const int width = WidthOf(widest);
    const int room = 2 * WidthOf(" ") + 2;
    WaitFor("the extent to fit " + widest, [&] {
      const int extent = ListHorizontalExtent(app_.List());
      return extent > width && extent <= width + room;
    });
  }
  void ExpectNoExtent() const {
    WaitFor("no extent", [&] { return ListHorizontalExtent(app_.List()) == 0; });
  }
  void DeleteEntry(const std::string& entry) const {
    const Entries shown = app_.ListEntries();
    const auto at = std::find(shown.begin(), shown.end(), entry);
    ASSERT_NE(at, shown.end()) << entry;
    app_.Select(int(at - shown.begin()));
    Click(app_.Window(), IDC_DELETE_SELECTED);
    WaitFor("the entry to go", [&] { return ListCount(app_.List()) == int(shown.size()) - 1; });
  }

  RunningOrvelle app_;
};

std::string Path(const std::string& folder, size_t nameLength) {
  return "C:\\Music\\" + folder + "\\" + std::string(nameLength, 'n') + ".mp3";
}

TEST_F(ReadablePaths, ExtentFitsTheWidestEntryAsEntriesComeAndGo) {
  const std::string shortest = "C:\\a.mp3", wider = Path("Wide", 20), widest = Path("W", 150);
  app_.Load({shortest, wider});
  ExpectExtentFits(wider);

  // One added through Browse, a real file whose name is longer than the list is wide.
  const std::string browsed = app_.File(std::string(120, 'b') + ".mp3");
  WriteBytes(browsed, "");
  ASSERT_GT(WidthOf(browsed), ListWidth());
  app_.ChooseFile(kBrowse, browsed);
  ExpectExtentFits(browsed);

  DeleteEntry(shortest);  // not the widest: nothing changes
  ExpectExtentFits(browsed);
  DeleteEntry(browsed);  // the widest: the next widest decides
  ExpectExtentFits(wider);

  ClearList(app_);
  ExpectNoExtent();

  // Opened into the empty list, then a few among many (each put at its place) and many among
  // few (the list merged in one pass): the widest of all decides, wherever it came from.
  std::vector<std::string> many;
  for (int i = 0; i < 40; ++i) many.push_back(Path("Many", size_t(10 + i % 7)));
  app_.Load(many);
  ExpectExtentFits(Path("Many", 16));
  app_.Load({widest});
  ExpectExtentFits(widest);
  app_.Load({Path("Among", 30), Path("Among", 40)});
  ExpectExtentFits(widest);
  DeleteEntry(widest);
  ExpectExtentFits(Path("Among", 40));

  // The widest taken out with others in one go: what is left decides.
  const std::string present = app_.File("present.mp3");
  WriteBytes(present, "");
  ClearList(app_);
  app_.Load({present, widest, Path("Among", 40)});
  ExpectExtentFits(widest);
  app_.AskedBy(kRemoveMissing).Press(IDYES);
  ExpectExtentFits(present);
}

// The tooltip of a process: its one visible "tooltips_class32" window, or null.
HWND ShownTip(const Program& program) {
  for (HWND window : program.TopLevelWindows())
    if (ClassName(window) == "tooltips_class32" && IsShown(window)) return window;
  return nullptr;
}

TEST_F(ReadablePaths, MouseOnACutOffEntryShowsTheWholePathAndOnAShortOneNothing) {
  const std::string shortOne = "C:\\a.mp3", cutOff = Path("Cut off", 150);
  app_.Load({shortOne, cutOff});
  ASSERT_GT(WidthOf(cutOff), ListWidth());

  HoverOverEntry(app_.List(), 1);
  WaitFor("the whole path in a tip", [&] {
    const HWND tip = ShownTip(app_.Process());
    return tip && WindowText(tip) == cutOff;
  });
  const RECT tip = [&] {
    RECT rect{};
    ::GetWindowRect(ShownTip(app_.Process()), &rect);
    return rect;
  }();
  RECT list{};
  ::GetWindowRect(app_.List(), &list);
  EXPECT_GT(tip.right, list.right) << "the tip reaches past the list's edge";

  HoverOverEntry(app_.List(), 0);
  WaitFor("no tip over an entry that shows whole",
          [&] { return ShownTip(app_.Process()) == nullptr; });
}

// The tip is in the list's own font, its text over the entry's; a path wider than the monitor
// wraps within it, and shows whole.
TEST_F(ReadablePaths, TheTipIsInTheListsFontAndAPathWiderThanTheMonitorWrapsWithinIt) {
  const std::string cutOff = Path("Cut off", 150);
  std::string wide = "C:";
  while (WidthOf(wide) < 3 * ::GetSystemMetrics(SM_CXSCREEN)) wide += "\\Folder " + std::to_string(wide.size());
  wide += "\\song.mp3";
  app_.Load({cutOff, wide});
  const WindowFont listFont = DialogFontOf(app_.List());
  const Entries listed = app_.ListEntries();

  for (int entry : {0, 1}) {
    HoverOverEntry(app_.List(), entry);
    const std::string& path = listed[size_t(entry)];
    HWND tip = nullptr;
    WaitFor("the whole path in a tip", [&] {
      tip = ShownTip(app_.Process());
      if (!tip) return false;
      std::string text = WindowText(tip);
      for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 2);
      return text == path;
    });
    const WindowFont tipFont = DialogFontOf(tip);
    EXPECT_EQ(tipFont.face, listFont.face);
    EXPECT_EQ(tipFont.height, listFont.height);
    RECT rect{};
    ::GetWindowRect(tip, &rect);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(app_.List(), MONITOR_DEFAULTTONEAREST), &monitor);
    EXPECT_GE(rect.left, monitor.rcWork.left) << entry;
    EXPECT_LE(rect.right, monitor.rcWork.right) << entry;
    EXPECT_EQ(WindowText(tip).find("\r\n") != std::string::npos, path == wide) << WindowText(tip);
  }
}

}  // namespace
}  // namespace orvelle::e2e
