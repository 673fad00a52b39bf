#include "playlist/text_playlist.h"

#include <gtest/gtest.h>

#include <cstring>

#include "playlist/lines.h"

namespace orvelle {
namespace {

using Entries = std::vector<std::string>;

// As long as an entry may be.
const std::string kLongestEntry = "C:\\" + std::string((1u << 20) - 7, 'x') + ".mp3";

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
        ReadCase{"BlanksKept", " a b \r\n", {" a b "}},
        ReadCase{"LongestLineKept", kLongestEntry + "\r\nb\r\n", {kLongestEntry, "b"}},
        ReadCase{"OverLongLineLeftOut", kLongestEntry + "x\r\nb\r\n", {"b"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadTextPlaylist, ReadsLongLinesWhole) {
  const std::string longEntry = "C:\\" + std::string(1000, 'x') + ".mp3";
  EXPECT_EQ(ParseTextPlaylist(longEntry + "\r\nb\r\n\r\n"), (Entries{longEntry, "b"}));
}

struct WriteCase {
  const char* name;
  Entries entries;
  std::string bytes;
  Entries readBack;  // the entries of that file
};
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class WriteTextPlaylist : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteTextPlaylist, WritesEachEntryThatReadsBackThenAnEmptyLine) {
  EXPECT_EQ(FormatTextPlaylist(GetParam().entries), GetParam().bytes);
  EXPECT_EQ(ParseTextPlaylist(GetParam().bytes), GetParam().readBack);
}

TEST_P(WriteTextPlaylist, WritesTheSameWhenEachEntryIsWrittenInPlace) {
  TextPlaylistWriter writer;
  for (const std::string& entry : GetParam().entries) {
    // More room than the entry needs, as a control that adds a NUL wants.
    writer.AddInPlace(entry.size() + 3, [&entry](char* at) {
      std::memcpy(at, entry.data(), entry.size());
      std::memset(at + entry.size(), '?', 3);
      return entry.size();
    });
  }
  EXPECT_EQ(writer.Finish(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, WriteTextPlaylist,
    testing::Values(
        WriteCase{"TwoEntries",
                  {"C:\\Music\\a.mp3", "C:\\Music\\b.mp3"},
                  "C:\\Music\\a.mp3\r\nC:\\Music\\b.mp3\r\n\r\n",
                  {"C:\\Music\\a.mp3", "C:\\Music\\b.mp3"}},
        WriteCase{"NoEntries", {}, "\r\n", {}},
        WriteCase{"EmptyEntriesLeftOut", {"", "a", ""}, "a\r\n\r\n", {"a"}},
        WriteCase{"EntryWithNulLeftOut", {std::string("b\0c", 3), "d"}, "d\r\n\r\n", {"d"}},
        WriteCase{"LongestEntryKept", {kLongestEntry}, kLongestEntry + "\r\n\r\n", {kLongestEntry}},
        WriteCase{"OverLongEntryLeftOut", {kLongestEntry + "x", "e"}, "e\r\n\r\n", {"e"}},
        WriteCase{"BlanksKept", {" a b "}, " a b \r\n\r\n", {" a b "}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteTextPlaylist, TakesNoMoreOfAnEntryWrittenInPlaceThanItsRoom) {
  TextPlaylistWriter writer;
  writer.AddInPlace(2, [](char* at) {
    std::memcpy(at, "ab", 2);
    return size_t(10);
  });
  EXPECT_EQ(writer.Finish(), "ab\r\n\r\n");
}

TEST(WriteTextPlaylist, StartsAnewAfterEachFile) {
  TextPlaylistWriter writer;
  writer.Add("a");
  EXPECT_EQ(writer.Finish(), "a\r\n\r\n");
  writer.Add("b");
  EXPECT_EQ(writer.Finish(), "b\r\n\r\n");
}

TEST(WriteTextPlaylist, KnowsTheSizeOfAFile) {
  EXPECT_EQ(TextPlaylistWriter::SizeOf(0, 0), FormatTextPlaylist({}).size());
  EXPECT_EQ(TextPlaylistWriter::SizeOf(3, 7), FormatTextPlaylist({"a", "bb", "cccc"}).size());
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
