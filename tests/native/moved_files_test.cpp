// Missing entries found again by their names among the files under a folder.
#include "playlist/moved_files.h"

#include <gtest/gtest.h>

#include "playlist/ascii.h"
#include "tests/native/utf16_text.h"

namespace orvelle {
namespace {

using test::U16;

// Changes the text in place, unit for unit, so its length stays the same, and a size of 0 touches
// nothing. FindMovedFiles gets it as the rule that makes names differing in case equal.
void Upper(Utf16Unit* text, size_t size) {
  for (Utf16Unit* c = text; c != text + size; ++c) *c = ToUpperAscii(*c);
}

std::vector<Utf16> Texts(std::initializer_list<std::u16string_view> texts) {
  std::vector<Utf16> all;
  for (std::u16string_view text : texts) all.push_back(U16(text));
  return all;
}

TEST(FindMovedFiles, FindsTheOneFileOfEachNameAndCountsTheRest) {
  // Case.MP3, written with forward slashes, still meets case.mp3. twice.mp3 meets two files, so it
  // counts once in several and has no place in found: 2 found, 1 several and 2 not found make up
  // the five entries.
  const MovedFiles moved = FindMovedFiles(
      Texts({u"C:\\Old\\one.mp3", u"C:\\Old\\twice.mp3", u"C:\\Old\\nowhere.mp3",
             u"D:/Old/Case.MP3", u"C:\\Old\\"}),
      Texts({u"E:\\New\\A\\One.mp3", u"E:\\New\\A\\twice.mp3", u"E:\\New\\B\\TWICE.mp3",
             u"E:\\New\\case.mp3", u"E:\\New\\other.mp3"}),
      Upper);
  // An ASSERT, because the lines below index both elements. The field missing is a position in the
  // first list, so 3 means D:/Old/Case.MP3.
  ASSERT_EQ(moved.found.size(), 2u);
  EXPECT_EQ(moved.found[0].missing, 0u);
  EXPECT_EQ(moved.found[0].path, U16(u"E:\\New\\A\\One.mp3"));
  EXPECT_EQ(moved.found[1].missing, 3u);
  EXPECT_EQ(moved.found[1].path, U16(u"E:\\New\\case.mp3"));
  EXPECT_EQ(moved.several, 1u);
  EXPECT_EQ(moved.notFound, 2u) << "nowhere.mp3, and the entry without a name";
}

TEST(FindMovedFiles, NothingUnderTheFolderFindsNothing) {
  const MovedFiles moved = FindMovedFiles(Texts({u"C:\\a.mp3"}), {}, Upper);
  EXPECT_TRUE(moved.found.empty());
  EXPECT_EQ(moved.notFound, 1u);
  EXPECT_EQ(moved.several, 0u);
}

}  // namespace
}  // namespace orvelle
