/*
 * Each function sends the window probe one request through AskProbe and turns the text it answers
 * into a value a test can compare. A request carries a code and one 16-bit number, 0 where it
 * needs none; the DPI change sends a text as well. Menus come back as lines and are rebuilt into a
 * tree, the other answers are a few fields or one text.
 */
#include "tests/driver/read_by_probe.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "tests/driver/probe_requests.h"
#include "tests/driver/waiting.h"
#include "tests/driver/window_probe.h"
#include "tests/support/text_conversion.h"

namespace orvelle::e2e {
namespace {

// Rebuilds the tree of menu items from the probe's lines (see window_probe.h).
std::vector<MenuItem> ParseMenu(const std::string& answer) {
  std::vector<MenuItem> top;
  // levels[d] is the list that takes items of depth d. After a popup at depth 0 there are two
  // lists, so the next line may have depth 0 or 1, and depth 2 fails.
  std::vector<std::vector<MenuItem>*> levels{&top};
  std::istringstream lines(answer);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string depth, kind, id, state;
    if (!std::getline(fields, depth, '\t') || !std::getline(fields, kind, '\t') ||
        std::stoul(depth) >= levels.size())
      Fail("the window probe sent the unreadable menu line \"" + line + "\"");
    // Drops the deeper lists before the push_back below, which may move this list's items and
    // leave pointers to their submenus dangling.
    levels.resize(std::stoul(depth) + 1);
    MenuItem item;
    item.separator = kind == "S";
    if (!item.separator) {
      if (!std::getline(fields, id, '\t') || !std::getline(fields, state, '\t'))
        Fail("the window probe sent the unreadable menu line \"" + line + "\"");
      // Reads to the end of the line, not to a tab, so a text with a shortcut after a tab stays
      // whole; an empty text is accepted.
      std::getline(fields, item.text);
      item.id = UINT(std::stoul(id));
      item.state = UINT(std::stoul(state));
    }
    levels.back()->push_back(std::move(item));
    if (kind == "P") levels.push_back(&levels.back()->back().items);
  }
  return top;
}

}  // namespace

std::vector<MenuItem> SystemMenuOf(HWND window) {
  return ParseMenu(AskProbe(window, kAskSystemMenu, 0));
}

std::vector<MenuItem> MenuBarOf(HWND window) { return ParseMenu(AskProbe(window, kAskMenuBar, 0)); }

WindowIcons IconsOf(HWND window, int iconResourceId) {
  std::istringstream answer(AskProbe(window, kAskIcons, WORD(iconResourceId)));
  WindowIcons icons;
  // A 0 counts as an answer; fewer than four readable numbers fail.
  if (!(answer >> icons.big >> icons.small >> icons.drag >> icons.resource))
    Fail("the window probe sent an unreadable answer about icons");
  return icons;
}

IconSizes IconSizesOf(HWND window) {
  std::istringstream answer(AskProbe(window, kAskIconSizes, 0));
  IconSizes sizes;
  if (!(answer >> sizes.big >> sizes.small >> sizes.image))
    Fail("the window probe sent an unreadable answer about icon sizes");
  return sizes;
}

void ChangeDpiOf(HWND window, int dpi, const RECT& suggested) {
  // The rectangle travels as text: left 10, top 20, right 310, bottom 220 become "10 20 310 220".
  const std::string answer = AskProbe(
      window, kAskDpiChange, WORD(dpi),
      test::FromUtf8(std::to_string(suggested.left) + " " + std::to_string(suggested.top) + " " +
                     std::to_string(suggested.right) + " " + std::to_string(suggested.bottom)));
  if (answer != "changed") Fail("the window probe could not change the DPI: " + answer);
}

WindowFont DialogFontOf(HWND window) {
  const std::string answer = AskProbe(window, kAskFont, 0);
  // The first tab parts height from face: "-11\tTahoma" gives -11 and "Tahoma".
  const size_t tab = answer.find('\t');
  if (tab == std::string::npos) Fail("the window gives no font: " + answer);
  return {std::atoi(answer.substr(0, tab).c_str()), answer.substr(tab + 1)};
}

std::string CurrentFolderOf(HWND window) { return AskProbe(window, kAskCurrentFolder, 0); }

unsigned ErrorModeOf(HWND window) {
  std::istringstream answer(AskProbe(window, kAskErrorMode, 0));
  unsigned mode = 0;
  if (!(answer >> mode)) Fail("the window probe sent an unreadable answer about the error mode");
  return mode;
}

}  // namespace orvelle::e2e
