#include "playlist/player_command.h"

#include <gtest/gtest.h>

#include "tests/native/command_line_splitter.h"
#include "tests/native/hard_entries.h"

namespace orvelle {
namespace {

using Arguments = std::vector<std::string>;
using test::SplitWindowsCommandLine;

TEST(PlayerCommandLine, OrdinaryPathIsThePlayerABlankAndTheEntryInQuotes) {
  const CommandLine line = PlayerCommandLine(kPlayerPath, "C:\\My Music\\a b.mp3");
  EXPECT_EQ(line.fault, CommandLineFault::kNone);
  EXPECT_EQ(line.text,
            "\"C:\\Program Files\\Windows Media Player\\wmplayer.exe\" \"C:\\My Music\\a b.mp3\"");
}

TEST(PlayerCommandLine, EveryHardEntryArrivesAsExactlyItself) {
  for (const std::string& entry : test::HardEntries()) {
    const CommandLine line = PlayerCommandLine(kPlayerPath, entry);
    ASSERT_EQ(line.fault, CommandLineFault::kNone) << entry;
    EXPECT_EQ(SplitWindowsCommandLine(line.text), (Arguments{std::string(kPlayerPath), entry}))
        << line.text;
  }
}

TEST(QuoteArgument, EscapesOnlyWhatTheSplittingRulesNeed) {
  const struct {
    std::string argument, quoted;
  } cases[] = {
      {"a b", "\"a b\""},
      {"a\\b\\\\c", "\"a\\b\\\\c\""},    // backslashes not before a quote stay as they are
      {"a\"b", "\"a\\\"b\""},            // a quote is escaped
      {"a\\\"b", "\"a\\\\\\\"b\""},      // and the backslashes before it doubled
      {"C:\\dir\\", "\"C:\\dir\\\\\""},  // a trailing backslash doubled before the closing quote
      {"C:\\dir\\\\", "\"C:\\dir\\\\\\\\\""},
      {"", "\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteArgument(c.argument), c.quoted) << c.argument;
}

TEST(PlayerCommandLine, TakesTheLongestLineWindowsTakesAndNoLonger) {
  const size_t fixedPart = PlayerCommandLine(kPlayerPath, "").text.size();
  ASSERT_EQ(fixedPart, 55u);
  const std::string longest(kLongestCommandLine - fixedPart, 'a');
  const CommandLine fits = PlayerCommandLine(kPlayerPath, longest);
  EXPECT_EQ(fits.fault, CommandLineFault::kNone);
  EXPECT_EQ(fits.text.size(), kLongestCommandLine);
  EXPECT_EQ(SplitWindowsCommandLine(fits.text), (Arguments{std::string(kPlayerPath), longest}));

  const CommandLine tooLong = PlayerCommandLine(kPlayerPath, longest + "a");
  EXPECT_EQ(tooLong.fault, CommandLineFault::kTooLong);
  EXPECT_EQ(tooLong.text, "");
  // What counts is the quoted form: the doubled trailing backslash makes this one too long.
  EXPECT_EQ(PlayerCommandLine(kPlayerPath, longest.substr(1) + "\\").fault,
            CommandLineFault::kTooLong);
}

TEST(PlayerCommandLine, RefusesAnEntryWithNul) {
  const CommandLine line = PlayerCommandLine(kPlayerPath, std::string("C:\\a\0b.mp3", 10));
  EXPECT_EQ(line.fault, CommandLineFault::kHoldsNul);
  EXPECT_EQ(line.text, "");
}

}  // namespace
}  // namespace orvelle
