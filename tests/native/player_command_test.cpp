/*
 * Checks the command line that starts the player with one entry, both as exact text and by
 * splitting it again under the Windows rules. Text built by PlayerCommandLine goes to
 * SplitWindowsCommandLine, which must give back the player and the entry and nothing else. The
 * quoting is also tested alone through QuoteArgument. A line that cannot be passed on comes back
 * with a fault and empty text, so the tests look at the fault before they use the text.
 */
#include "playlist/player_command.h"

#include <gtest/gtest.h>

#include "tests/native/command_line_splitter.h"
#include "tests/native/hard_entries.h"
#include "tests/native/utf16_text.h"

namespace orvelle {
namespace {

using Arguments = std::vector<Utf16>;
using test::SplitWindowsCommandLine;
using test::Utf8Of;

// Holds blanks, as in Program Files, so it too must be quoted to arrive as one argument.
const Utf16 kPlayer = AsciiToUtf16(kPlayerPath);

TEST(PlayerCommandLine, OrdinaryPathIsThePlayerABlankAndTheEntryInQuotes) {
  const CommandLine line = PlayerCommandLine(kPlayer, u"C:\\My Music\\a b.mp3");
  EXPECT_EQ(line.fault, CommandLineFault::kNone);
  EXPECT_EQ(line.text,
            u"\"C:\\Program Files\\Windows Media Player\\wmplayer.exe\" \"C:\\My Music\\a b.mp3\"");
}

TEST(PlayerCommandLine, EveryHardEntryArrivesAsExactlyItself) {
  for (const Utf16& entry : test::HardEntries()) {
    const CommandLine line = PlayerCommandLine(kPlayer, entry);
    // Stops at the first refused entry, since a refused line has no text to split.
    ASSERT_EQ(line.fault, CommandLineFault::kNone) << Utf8Of(entry);
    EXPECT_EQ(SplitWindowsCommandLine(line.text), (Arguments{kPlayer, entry})) << Utf8Of(line.text);
  }
}

// In the third and fourth rows a quote costs one added backslash, and a backslash before it one
// more: a\"b gets three before its quote. Two trailing backslashes become four, or the closing
// quote would be read as part of the argument. An empty argument still gives a pair of quotes, so
// that it is not lost.
TEST(QuoteArgument, EscapesOnlyWhatTheSplittingRulesNeed) {
  const struct {
    Utf16 argument, quoted;
  } cases[] = {
      {u"a b", u"\"a b\""},
      {u"a\\b\\\\c", u"\"a\\b\\\\c\""},    // backslashes not before a quote stay as they are
      {u"a\"b", u"\"a\\\"b\""},            // a quote is escaped
      {u"a\\\"b", u"\"a\\\\\\\"b\""},      // and the backslashes before it doubled
      {u"C:\\dir\\", u"\"C:\\dir\\\\\""},  // a trailing backslash doubled before the closing quote
      {u"C:\\dir\\\\", u"\"C:\\dir\\\\\\\\\""},
      {u"\U0001F3B5\\\u97F3\"", u"\"\U0001F3B5\\\u97F3\\\"\""},  // other scripts as they are
      {u"", u"\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteArgument(c.argument), c.quoted) << Utf8Of(c.argument);
}

TEST(PlayerCommandLine, TakesTheLongestLineWindowsTakesAndNoLonger) {
  // With an empty entry the line is the 50 units of the player's path, two pairs of quotes and a
  // blank: 50 + 4 + 1 = 55.
  const size_t fixedPart = PlayerCommandLine(kPlayer, u"").text.size();
  ASSERT_EQ(fixedPart, 55u);
  const Utf16 longest(kLongestCommandLine - fixedPart, 'a');
  const CommandLine fits = PlayerCommandLine(kPlayer, longest);
  EXPECT_EQ(fits.fault, CommandLineFault::kNone);
  EXPECT_EQ(fits.text.size(), kLongestCommandLine);
  EXPECT_EQ(SplitWindowsCommandLine(fits.text), (Arguments{kPlayer, longest}));

  const CommandLine tooLong = PlayerCommandLine(kPlayer, longest + u"a");
  EXPECT_EQ(tooLong.fault, CommandLineFault::kTooLong);
  EXPECT_EQ(tooLong.text, u"");
  // What counts is the quoted form: the doubled trailing backslash makes this one too long.
  EXPECT_EQ(PlayerCommandLine(kPlayer, longest.substr(1) + u"\\").fault,
            CommandLineFault::kTooLong);
}

TEST(PlayerCommandLine, CountsTheLimitInUtf16Units) {
  const size_t room = kLongestCommandLine - PlayerCommandLine(kPlayer, u"").text.size();
  // An odd room lets the pairs fill all but one unit, which the final a takes. Counting characters
  // would also accept the last line below, where a pair replaces the a and goes one unit over.
  ASSERT_EQ(room % 2, 1u);
  Utf16 notes;
  for (size_t i = 0; i < room / 2; ++i) notes += u"\U0001F3B5";  // two units each
  const CommandLine fits = PlayerCommandLine(kPlayer, notes + u"a");
  EXPECT_EQ(fits.fault, CommandLineFault::kNone);
  EXPECT_EQ(fits.text.size(), kLongestCommandLine);
  EXPECT_EQ(SplitWindowsCommandLine(fits.text), (Arguments{kPlayer, notes + u"a"}));
  EXPECT_EQ(PlayerCommandLine(kPlayer, notes + u"\U0001F3B5").fault, CommandLineFault::kTooLong);
}

TEST(PlayerCommandLine, RefusesAnEntryWithNul) {
  // The length of 10 is given because the constructor would otherwise stop at the NUL and leave
  // only C:\a as the entry.
  const CommandLine line = PlayerCommandLine(kPlayer, Utf16(u"C:\\a\0b.mp3", 10));
  EXPECT_EQ(line.fault, CommandLineFault::kHoldsNul);
  EXPECT_EQ(line.text, u"");
}

}  // namespace
}  // namespace orvelle
