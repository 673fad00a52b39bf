#include "playlist/player_command.h"

#include <gtest/gtest.h>

#include "tests/native/hard_entries.h"

namespace orvelle {
namespace {

using Arguments = std::vector<std::string>;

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

// Lines whose splitting the C runtime's documentation spells out, and a few more edges.
TEST(SplitWindowsCommandLine, SplitsAsTheCRuntimeDoes) {
  const struct {
    std::string line;
    Arguments arguments;
  } cases[] = {
      {"p \"a b c\" d e", {"p", "a b c", "d", "e"}},
      {"p \"ab\\\"c\" \"\\\\\" d", {"p", "ab\"c", "\\", "d"}},
      {"p a\\\\\\b d\"e f\"g h", {"p", "a\\\\\\b", "de fg", "h"}},
      {"p a\\\\\\\"b c d", {"p", "a\\\"b", "c", "d"}},
      {"p a\\\\\\\\\"b c\" d e", {"p", "a\\\\b c", "d", "e"}},
      {"p a\"b\"\" c d", {"p", "ab\" c d"}},
      {"p \t a\tb  \t", {"p", "a", "b"}},
      {"p \"\" \"\"", {"p", "", ""}},
      {"p \"open to the end", {"p", "open to the end"}},
      {"\"C:\\Program Files\\p.exe\" x", {"C:\\Program Files\\p.exe", "x"}},
      {"C:\\dir\\p.exe\\ x", {"C:\\dir\\p.exe\\", "x"}},  // no escapes in the program
      {"\"C:\\dir\\\"p.exe x", {"C:\\dir\\p.exe", "x"}},
      {"p", {"p"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitWindowsCommandLine(c.line), c.arguments) << c.line;
}

}  // namespace
}  // namespace orvelle
