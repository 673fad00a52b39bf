// A tip's text broken into lines that fit the monitor: after a separator where one falls in
// the line, else where the width ends, never inside a character of two units.
#include "framework/wrapped_lines.h"

#include <gtest/gtest.h>

namespace afx {
namespace {

// Ten pixels a unit.
int TenEach(std::wstring_view text) { return int(text.size()) * 10; }

TEST(WrappedLines, BreakAfterASeparatorInTheLineElseWhereTheWidthEnds) {
  const struct {
    const wchar_t* text;
    int maxWidth;
    const wchar_t* lines;
  } cases[] = {
      {L"C:\\Music\\a.mp3", 200, L"C:\\Music\\a.mp3"},           // fits
      {L"C:\\Music\\a.mp3", 140, L"C:\\Music\\a.mp3"},           // just fits
      {L"C:\\Music\\a.mp3", 100, L"C:\\Music\\\r\na.mp3"},       // after the last separator
      {L"C:\\Music\\Albums\\Live\\b.mp3", 120, L"C:\\Music\\\r\nAlbums\\Live\\\r\nb.mp3"},
      {L"\\\\server\\share\\c d.mp3", 150, L"\\\\server\\share\\\r\nc d.mp3"},
      {L"C:/a/bcdefgh.mp3", 80, L"C:/a/\r\nbcdefgh.\r\nmp3"},   // a name wider than a line
      {L"abcdefghij", 30, L"abc\r\ndef\r\nghi\r\nj"},           // no separator at all
      {L"ab\U0001F3B5cd", 30, L"ab\r\n\U0001F3B5c\r\nd"},       // the pair stays together
      {L"\U0001F3B5\U0001F3B5", 10, L"\U0001F3B5\r\n\U0001F3B5"},  // wider than a line alone
      {L"", 10, L""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WrappedLines(c.text, c.maxWidth, TenEach), c.lines) << c.maxWidth;
}

}  // namespace
}  // namespace afx
