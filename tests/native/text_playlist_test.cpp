#include "playlist/text_playlist.h"

#include <gtest/gtest.h>

#include "playlist/lines.h"

namespace orvelle {
namespace {

using Entries = std::vector<std::string>;

struct ReadCase {
  const char* name;
  std::string bytes;
  Entries entries;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }


class ReadTextPlaylist : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadTextPlaylist, GivesTheEntriesUpToTheFirstEmptyLine) {
  EXPECT_EQ(ParseTextPlaylist(GetParam().bytes), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadTextPlaylist,
    testing::Values(
        ReadCase{"AsWritten", "C:\\Music\\a.mp3\r\nC:\\Music\\b.mp3\r\n\r\n",
                 {"C:\\Music\\a.mp3", "C:\\Music\\b.mp3"}},
        ReadCase{"EmptyPlaylist", "\r\n", {}},
        ReadCase{"EmptyFile", "", {}},
        ReadCase{"FirstLineEmpty", "\r\nC:\\a.mp3\r\n", {}},
        ReadCase{"StopsAtFirstEmptyLine", "a\r\nb\r\n\r\nc\r\n\r\n", {"a", "b"}},
        ReadCase{"WithoutFinalEmptyLine", "a\r\nb\r\n", {"a", "b"}},
        ReadCase{"LastLineWithoutNewline", "a\r\nb", {"a", "b"}},
        ReadCase{"BareLineFeeds", "a\nb\n\nc\n", {"a", "b"}},
        ReadCase{"BareCarriageReturns", "a\rb\r\rc\r", {"a", "b"}},
        ReadCase{"FileOrderKept", "c\r\nB\r\na\r\n", {"c", "B", "a"}},
        ReadCase{"LineWithNulLeftOut", std::string("a\r\nb\0c\r\nd\r\n", 11), {"a", "d"}},
        ReadCase{"BlanksKept", " a b \r\n", {" a b "}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadTextPlaylist, ReadsLongLinesWhole) {
  const std::string longEntry = "C:\\" + std::string(1000, 'x') + ".mp3";
  EXPECT_EQ(ParseTextPlaylist(longEntry + "\r\nb\r\n\r\n"), (Entries{longEntry, "b"}));
}

TEST(WriteTextPlaylist, WritesEachEntryAndAnEmptyLine) {
  EXPECT_EQ(FormatTextPlaylist({"C:\\Music\\a.mp3", "C:\\Music\\b.mp3"}),
            "C:\\Music\\a.mp3\r\nC:\\Music\\b.mp3\r\n\r\n");
  EXPECT_EQ(FormatTextPlaylist({}), "\r\n");
}

TEST(WriteTextPlaylist, LeavesOutEmptyEntriesSoTheRestReadsBack) {
  EXPECT_EQ(FormatTextPlaylist({"", "a", ""}), "a\r\n\r\n");
  EXPECT_EQ(ParseTextPlaylist(FormatTextPlaylist({"", "a"})), Entries{"a"});
}

TEST(WriteTextPlaylist, RoundTripsAnyNonEmptyEntries) {
  const Entries entries{"C:\\" + std::string(1000, 'y') + ".mp3", " lead", "trail ", "\xe9t\xe9.mp3",
                        "a", "a"};
  EXPECT_EQ(ParseTextPlaylist(FormatTextPlaylist(entries)), entries);
}

TEST(SplitLines, EveryLineEndEndsOneLine) {
  using Lines = std::vector<std::string_view>;
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\r\n"), Lines{"a"});
  EXPECT_EQ(SplitLines("\r\n\n\r"), (Lines{"", "", ""}));
  EXPECT_EQ(SplitLines("\n\r"), (Lines{"", ""}));  // LF then CR: two line ends, not one
  EXPECT_EQ(SplitLines(""), Lines{});
}

}  // namespace
}  // namespace orvelle
