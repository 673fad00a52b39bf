// The walk through a real folder tree: what it finds, what it never goes into, what it cannot
// list.
#include "platform/folder_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "tests/support/test_files.h"
#include "tests/support/text_conversion.h"
#include "tests/support/unix_commands.h"
#include "win32/unique_handle.h"

namespace orvelle {
namespace {

using Paths = std::vector<std::wstring>;

// Makes each path below root: a folder where it ends in a backslash, else an empty file.
void Make(const std::wstring& root, const Paths& paths) {
  // Paths are made in the order given, and CreateDirectoryW makes only the last folder of a path,
  // so a folder must stand in the list before what it holds.
  for (const std::wstring& relative : paths) {
    // The prefix lifts the limit of MAX_PATH but also turns off the tidying of paths, so
    // `relative` must use backslashes and root must be a full path.
    const std::wstring path = L"\\\\?\\" + root + L"\\" + relative;
    // CREATE_NEW fails on a file that is already there, so a path listed twice ends in the
    // exception below.
    const bool made = relative.back() == L'\\'
                          ? ::CreateDirectoryW(path.c_str(), nullptr) != FALSE
                          : afx::UniqueFile(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr,
                                                          CREATE_NEW, 0, nullptr))
                                .operator bool();
    if (!made) throw std::runtime_error("cannot make " + test::Ansi(relative));
  }
}

// The expected side of a comparison: the paths get their root first and are sorted after, to match
// what Sorted gives for the walk's files.
Paths Below(const std::wstring& root, Paths relative) {
  for (std::wstring& path : relative) path = root + L"\\" + path;
  std::sort(relative.begin(), relative.end());
  return relative;
}

// The file system decides the order in which a folder's entries come, so results of more than one
// file are compared sorted.
Paths Sorted(Paths paths) {
  std::sort(paths.begin(), paths.end());
  return paths;
}

bool AnyName(std::wstring_view) { return true; }

class WalkFolderTreeTest : public ::testing::Test {
 protected:
  // Must stay declared before root_: members are initialised in the order of their declaration,
  // and root_ reads its path from folder_.
  const test::TemporaryFolder folder_;
  const std::wstring root_ = folder_.WidePath();
};

TEST_F(WalkFolderTreeTest, FindsTheFilesOfEveryFolderBelowThatTheFilterTakes) {
  Make(root_, {L"a.mp3", L"notes.txt", L"sub\\", L"sub\\b.mp3", L"sub\\cover.jpg",
               L"sub\\deeper\\", L"sub\\deeper\\c.MP3", L"\u00c9t\u00e9 \u65e5\u672c\\",
               L"\u00c9t\u00e9 \u65e5\u672c\\\u041f\u0435\u0441\u043d\u044f.mp3",
               L"empty\\"});
  const FolderTree tree = WalkFolderTree(root_, [](std::wstring_view name) {
    // The length is tested first because substr would throw where size() - 4 wraps round on a
    // shorter name. Only the two spellings made above are taken.
    return name.size() > 4 && (name.substr(name.size() - 4) == L".mp3" ||
                               name.substr(name.size() - 4) == L".MP3");
  });
  EXPECT_EQ(Sorted(tree.files),
            Below(root_, {L"a.mp3", L"sub\\b.mp3", L"sub\\deeper\\c.MP3",
                          L"\u00c9t\u00e9 \u65e5\u672c\\\u041f\u0435\u0441\u043d\u044f.mp3"}));
  EXPECT_TRUE(tree.unlisted.empty());
}

// A dropped drive root holds the system's own folders, hidden and system both: deleted
// tracks in the recycle bin, and a folder no user may list. A folder only hidden, or only
// system, is the user's and is walked.
TEST_F(WalkFolderTreeTest, GoesIntoNoFolderThatIsBothHiddenAndSystem) {
  Make(root_, {L"$RECYCLE.BIN\\", L"$RECYCLE.BIN\\$R1A2B3C.mp3", L"System Volume Information\\",
               L"System Volume Information\\kept.mp3", L"Hidden\\", L"Hidden\\h.mp3",
               L"System\\", L"System\\s.mp3", L"a.mp3", L"hidden system.mp3"});
  const struct {
    const wchar_t* name;
    DWORD attributes;
  } marked[] = {
      {L"$RECYCLE.BIN", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
      {L"System Volume Information", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
      {L"Hidden", FILE_ATTRIBUTE_HIDDEN},
      {L"System", FILE_ATTRIBUTE_SYSTEM},
      {L"hidden system.mp3", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
  };
  for (const auto& m : marked) {
    const std::wstring path = root_ + L"\\" + m.name;
    ASSERT_TRUE(::SetFileAttributesW(path.c_str(), m.attributes)) << test::Ansi(path);
    const DWORD kept = ::GetFileAttributesW(path.c_str());
    if ((kept & m.attributes) != m.attributes)
      GTEST_SKIP() << "this file system keeps no hidden or system attribute for Wine";
  }
  const FolderTree tree = WalkFolderTree(root_, AnyName);
  EXPECT_EQ(Sorted(tree.files),
            Below(root_, {L"Hidden\\h.mp3", L"System\\s.mp3", L"a.mp3", L"hidden system.mp3"}));
  EXPECT_TRUE(tree.unlisted.empty());
}

TEST_F(WalkFolderTreeTest, TheFilterSeesTheNameWithoutItsFolder) {
  Make(root_, {L"sub\\", L"sub\\x.mp3"});
  Paths seen;
  WalkFolderTree(root_, [&](std::wstring_view name) {
    seen.emplace_back(name);
    return false;
  });
  // One call in all: the folder "sub" is not offered to the filter, only the file in it.
  EXPECT_EQ(seen, Paths{L"x.mp3"});
}

TEST_F(WalkFolderTreeTest, GoesIntoNoLinkNeitherBackToAParentNorOutOfTheFolder) {
  const test::TemporaryFolder outside;
  const std::wstring elsewhere = outside.WidePath();
  Make(elsewhere, {L"outside.mp3"});
  Make(root_, {L"a.mp3", L"sub\\", L"sub\\b.mp3"});
  // Were the links followed, this one would give a.mp3 again below "sub\back up", and the other
  // would add outside.mp3.
  const test::UnixLink backUp(root_ + L"\\sub\\back up", root_);
  const test::UnixLink away(root_ + L"\\sub\\away", elsewhere);
  const FolderTree tree = WalkFolderTree(root_, AnyName);
  EXPECT_EQ(Sorted(tree.files), Below(root_, {L"a.mp3", L"sub\\b.mp3"}));
  EXPECT_TRUE(tree.unlisted.empty());
}

TEST_F(WalkFolderTreeTest, TheFolderGivenMayItselfBeALink) {
  Make(root_, {L"real\\", L"real\\a.mp3"});
  const test::UnixLink linked(root_ + L"\\linked", root_ + L"\\real");
  // The file is named through the link, as "linked\a.mp3" and not "real\a.mp3": the walk keeps the
  // path it was given.
  EXPECT_EQ(WalkFolderTree(root_ + L"\\linked", AnyName).files, Below(root_, {L"linked\\a.mp3"}));
}

TEST_F(WalkFolderTreeTest, NotesAFolderItCannotListWithTheReasonAndGoesOn) {
  // Folders on either side: the walk comes to one of them after the deep one, in whatever
  // order the file system lists them.
  Make(root_, {L"a\\", L"a\\a.mp3", L"z\\", L"z\\z.mp3"});
  const test::FolderTooDeepToOpen deep(root_ + L"\\deep");
  const FolderTree tree = WalkFolderTree(root_, AnyName);
  EXPECT_EQ(Sorted(tree.files), Below(root_, {L"a\\a.mp3", L"z\\z.mp3"}));
  // One entry only: the folders above the deepest one can still be listed, so they are not noted.
  ASSERT_EQ(tree.unlisted.size(), 1u);
  EXPECT_EQ(tree.unlisted[0].path, deep.Deepest());
  EXPECT_EQ(tree.unlisted[0].outcome.failure, Failure::kSystem);
  EXPECT_NE(tree.unlisted[0].outcome.error, 0u);
}

TEST_F(WalkFolderTreeTest, AFolderThatIsNotThereIsUnlisted) {
  // A starting folder that is missing raises no exception; it is noted in `unlisted` just as a
  // subfolder would be.
  const FolderTree tree = WalkFolderTree(root_ + L"\\missing", AnyName);
  EXPECT_TRUE(tree.files.empty());
  ASSERT_EQ(tree.unlisted.size(), 1u);
  EXPECT_EQ(tree.unlisted[0].path, root_ + L"\\missing");
  EXPECT_EQ(tree.unlisted[0].outcome.error, DWORD(ERROR_PATH_NOT_FOUND));
}

TEST_F(WalkFolderTreeTest, GivesFullOrdinaryPathsBeyondMaxPath) {
  // Two names of 150 characters pass the 260 of MAX_PATH even before the root is added, while each
  // stays below the 255 a single name may have.
  const std::wstring longName(150, L'n');
  Make(root_, {longName + L"\\", longName + L"\\" + longName + L"\\",
               longName + L"\\" + longName + L"\\far.mp3"});
  const Paths expected = Below(root_, {longName + L"\\" + longName + L"\\far.mp3"});
  ASSERT_GT(expected[0].size(), size_t(MAX_PATH));
  EXPECT_EQ(WalkFolderTree(root_, AnyName).files, expected);
  // A relative path, and one with a separator at its end, name the same folder.
  EXPECT_EQ(WalkFolderTree(root_ + L"\\", AnyName).files, expected);
  // Asked with no buffer, the call returns the length with the terminating null; the second call
  // returns it without. For "C:\a" that is 5, then 4, so the resize drops the null.
  std::wstring current(::GetCurrentDirectoryW(0, nullptr), L'\0');
  current.resize(::GetCurrentDirectoryW(DWORD(current.size()), current.data()));
  // The current directory belongs to the whole process and keeps its folder in use. The check
  // after this is an EXPECT, so that a failure still reaches the line that sets the old directory
  // back.
  ASSERT_TRUE(::SetCurrentDirectoryW(root_.c_str()));
  EXPECT_EQ(WalkFolderTree(longName, AnyName).files, expected);
  ::SetCurrentDirectoryW(current.c_str());
}

// Told of each folder before it is listed, with the files taken so far; stopped, the walk gives
// what it had.
TEST_F(WalkFolderTreeTest, TellsItsProgressAndStopsWhenTold) {
  Make(root_, {L"a.mp3", L"one\\", L"one\\b.mp3", L"one\\c.mp3", L"two\\", L"two\\d.mp3"});
  std::vector<std::pair<size_t, std::wstring>> told;
  const FolderTree whole = WalkFolderTree(root_, AnyName, [&](size_t taken, const std::wstring& folder) {
    told.emplace_back(taken, folder);
    return true;
  });
  EXPECT_EQ(Sorted(whole.files), Below(root_, {L"a.mp3", L"one\\b.mp3", L"one\\c.mp3", L"two\\d.mp3"}));
  // One call for each of the root, "one" and "two": folders this small are told of once.
  ASSERT_EQ(told.size(), 3u);
  EXPECT_EQ(told[0], std::make_pair(size_t(0), root_));
  // The subfolders in the order the walk came to them, each after the files before it.
  const size_t afterFirst = told[1].second == root_ + L"\\one" ? 3 : 2;
  // The root's own file is taken before either subfolder is told of.
  EXPECT_EQ(told[1].first, 1u);
  // If "one" came first, its two files make 1 + 2 = 3 by now; if "two" came first, its single file
  // makes 1 + 1 = 2.
  EXPECT_EQ(told[2].first, afterFirst);
  EXPECT_EQ(Sorted({told[1].second, told[2].second}), Below(root_, {L"one", L"two"}));

  size_t asked = 0;
  const FolderTree stopped = WalkFolderTree(root_, AnyName, [&](size_t, const std::wstring&) {
    // The first call, for the root, gives 1 < 2 and lets the walk go on; the second, for the first
    // subfolder, gives 2 < 2 and stops it before that folder is listed.
    return ++asked < 2;
  });
  EXPECT_EQ(stopped.files, Below(root_, {L"a.mp3"})) << "the walk went on after it was told to stop";
  // After the refusal the walk must not ask again for the other subfolder.
  EXPECT_EQ(asked, 2u);
}

// One folder of many files is not read to its end once the walk is told to stop inside it.
TEST_F(WalkFolderTreeTest, StopsInsideAFolderOfManyFiles) {
  std::vector<std::wstring> names;
  for (int i = 0; i < 5000; ++i) names.push_back(L"song " + std::to_wstring(i) + L".mp3");
  Make(root_, names);
  std::vector<size_t> told;
  const FolderTree whole = WalkFolderTree(root_, AnyName, [&](size_t taken, const std::wstring& folder) {
    // With no subfolders, each call is about the root itself, so further calls can only come from
    // within its listing.
    EXPECT_EQ(folder, root_);
    told.push_back(taken);
    return true;
  });
  EXPECT_EQ(whole.files.size(), names.size());
  // One call comes before the listing, so three mean at least two more during it.
  ASSERT_GE(told.size(), 3u) << "a large folder is told of while it is read";
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));

  size_t asked = 0;
  const FolderTree stopped = WalkFolderTree(root_, AnyName, [&](size_t, const std::wstring&) {
    return ++asked < 2;
  });
  EXPECT_EQ(asked, 2u);
  // The second call, which stops the walk, comes inside the listing: some files are already taken
  // and are kept, but not all 5000.
  EXPECT_GT(stopped.files.size(), 0u);
  EXPECT_LT(stopped.files.size(), names.size()) << "the folder was read to its end after the stop";
}

}  // namespace
}  // namespace orvelle
