// Entries naming one file, found as Windows compares file names.
#include "playlist/duplicates.h"

#include <gtest/gtest.h>

#include "playlist/ascii.h"
#include "tests/native/utf16_text.h"

namespace orvelle {
namespace {

using test::U16;
using Indexes = std::vector<size_t>;
// An index no list can have, so no entry is preferred and the first of each file stays, as in
// SameText, where 1 and 2 are the duplicates.
constexpr size_t kNone = SIZE_MAX;

// Upper case as the system maps it, for ASCII and for the Greek letters of one case.
void Upper(Utf16Unit* text, size_t size) {
  // Alpha, U+03B1, becomes U+0391 by the subtraction of 0x20. Other units go to the ASCII mapping,
  // so the results do not hang on the system's own case tables.
  for (Utf16Unit* c = text; c != text + size; ++c)
    *c = (*c >= 0x03B1 && *c <= 0x03C9) ? Utf16Unit(*c - 0x20) : ToUpperAscii(*c);
}

struct DuplicatesCase {
  const char* name;
  std::vector<std::u16string_view> entries;
  // The index of the entry to spare if it has duplicates. With 2, TheSelectedOneStays reports 0
  // though it comes first; with 1, an entry without duplicates, the first of the other pair stays
  // and 2 is reported.
  size_t keep;
  // Compared as a vector, so the order counts: ascending indexes, each once.
  Indexes duplicates;
};
// GoogleTest finds this by its name and argument type; without it a failure would show the
// struct's raw bytes.
void PrintTo(const DuplicatesCase& c, std::ostream* os) { *os << c.name; }

class FindDuplicates : public testing::TestWithParam<DuplicatesCase> {};

TEST_P(FindDuplicates, GivesEveryEntryButOneOfEachFile) {
  std::vector<Utf16> entries;
  for (std::u16string_view entry : GetParam().entries) entries.push_back(U16(entry));
  EXPECT_EQ(DuplicateIndexes(entries, GetParam().keep, Upper), GetParam().duplicates);
}

// Paths are folded before they are compared: slashes, "." and ".." steps, doubled separators, dots
// and blanks at the end. URLs are matched without regard to case but keep their "/./", so the
// third one is no duplicate.
INSTANTIATE_TEST_SUITE_P(
    Lists, FindDuplicates,
    testing::Values(
        DuplicatesCase{"Empty", {}, kNone, {}},
        DuplicatesCase{"NoneTwice", {u"C:\\a.mp3", u"C:\\b.mp3", u"D:\\a.mp3"}, kNone, {}},
        DuplicatesCase{"SameText", {u"C:\\a.mp3", u"C:\\a.mp3", u"C:\\a.mp3"}, kNone, {1, 2}},
        DuplicatesCase{"OnlyTheCaseDiffers",
                       {u"C:\\Music\\a.mp3", u"c:\\MUSIC\\A.MP3", u"C:\\music\\A.mp3"}, kNone,
                       {1, 2}},
        DuplicatesCase{"NotNeighbours",
                       {u"C:\\a.mp3", u"C:\\b.mp3", u"C:\\c.mp3", u"c:\\A.MP3", u"C:\\B.mp3"},
                       kNone, {3, 4}},
        DuplicatesCase{"CaseBeyondAscii", {u"C:\\\u03B1.mp3", u"C:\\\u0391.mp3"}, kNone, {1}},
        DuplicatesCase{"FoldedAsWindowsFolds",
                       {u"C:\\Music\\a.mp3", u"C:/Music//./x/../a.mp3", u"C:\\Music\\a.mp3. "},
                       kNone, {1, 2}},
        DuplicatesCase{"UncPaths",
                       {u"\\\\nas\\music\\a.mp3", u"//NAS/Music/a.mp3", u"\\\\\\nas\\music\\a.mp3",
                        u"\\\\nas\\music\\\\a.mp3"},
                       kNone, {1, 2, 3}},
        DuplicatesCase{"UrlsAsTheyStand",
                       {u"http://radio.example/a", u"HTTP://radio.example/A",
                        u"http://radio.example/./a"},
                       kNone, {1}},
        DuplicatesCase{"TheSelectedOneStays", {u"C:\\a.mp3", u"C:\\b.mp3", u"C:\\A.mp3"}, 2, {0}},
        DuplicatesCase{"TheSelectedOneAlone", {u"C:\\a.mp3", u"C:\\b.mp3", u"C:\\A.mp3"}, 1, {2}},
        DuplicatesCase{"EmptyEntries", {u"", u"C:\\a.mp3", u""}, kNone, {2}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvelle
