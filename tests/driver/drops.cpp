/*
 * Sends the dropped paths to the window probe as one text, a path to a line, and turns its answer
 * into the window that took the drop. The height travels as y + 1, which leaves 0 for a drop
 * without one.
 */
#include "tests/driver/drops.h"

#include "tests/driver/probe_requests.h"
#include "tests/driver/waiting.h"
#include "tests/driver/window_probe.h"
#include "tests/support/text_conversion.h"

namespace orvelle::e2e {

namespace {

HWND Drop(HWND target, WORD height, const std::vector<std::string>& paths) {
  std::wstring lines;
  for (const std::string& path : paths) lines += test::FromUtf8(path) + L"\n";
  const std::string answer = AskProbe(target, kAskDrop, height, lines);
  if (answer == "refused") return nullptr;
  if (answer.rfind("dropped ", 0) != 0) Fail("the window probe could not drop: " + answer);
  return reinterpret_cast<HWND>(uintptr_t(std::stoull(answer.substr(8))));
}

}  // namespace

HWND DropFiles(HWND target, const std::vector<std::string>& paths) { return Drop(target, 0, paths); }

HWND DropFilesAt(HWND target, int y, const std::vector<std::string>& paths) {
  // The height plus one must fit a WORD: 65534 goes as 65535, but 65535 would wrap to 0.
  if (y < 0 || y >= 0xFFFF) Fail("no drop at height " + std::to_string(y));
  return Drop(target, WORD(y + 1), paths);
}

}  // namespace orvelle::e2e
