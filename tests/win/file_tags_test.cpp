// The tags of a listed file as the Windows build reads them (tags/file_tags.h): TagLib through
// the system's wide file calls, names in any script, and a cloud placeholder never opened.
#include "tags/file_tags.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace orvelle {
namespace {

const std::wstring kFixtures = L"" ORVELLE_TAG_FIXTURES;

std::wstring Fixture(const wchar_t* name) {
  std::wstring path = kFixtures + L"\\" + name;
  for (wchar_t& c : path) {
    if (c == L'/') c = L'\\';
  }
  return path;
}

// A copy of a fixture under a name of the test's own, taken away again at the end.
class CopiedFixture {
 public:
  CopiedFixture(const wchar_t* fixture, const std::wstring& name) {
    wchar_t folder[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, folder);
    path_ = std::wstring(folder) + name;
    copied_ = CopyFileW(Fixture(fixture).c_str(), path_.c_str(), FALSE) != 0;
  }
  ~CopiedFixture() { DeleteFileW(path_.c_str()); }
  bool Copied() const { return copied_; }
  const std::wstring& Path() const { return path_; }

 private:
  std::wstring path_;
  bool copied_ = false;
};

TEST(FileTags, ReadsTheTagsAndTheStampOfAFileNamedInAnyScript) {
  CopiedFixture copy(L"id3v23_utf16.mp3", L"Orvelle 夜明け Ελένη 😀.mp3");
  ASSERT_TRUE(copy.Copied());
  const FileTags tags = ReadFileTags(copy.Path());
  ASSERT_TRUE(tags.stamp.has_value());
  EXPECT_EQ(tags.stamp->size, 12384u);
  EXPECT_FALSE(tags.stamp->cloudPlaceholder);
  EXPECT_EQ(tags.track.title, L"夜明けの歌");
  EXPECT_EQ(tags.track.artist, L"Ελένη");
  EXPECT_EQ(tags.track.album, L"Альбом 😀");
  EXPECT_EQ(tags.track.seconds, 3);
}

TEST(FileTags, AFileThatIsNotThereHasNoStampAndNoTags) {
  const FileTags tags = ReadFileTags(Fixture(L"no such file.mp3"));
  EXPECT_FALSE(tags.stamp.has_value());
  EXPECT_TRUE(tags.track.IsEmpty());
  EXPECT_FALSE(ReadFileTags(kFixtures).stamp.has_value());  // a folder
}

// A placeholder's attributes come from the cloud provider's filter, which Wine has not: the
// stamp it would give is made here, for a file that is there in full.
TEST(FileTags, ACloudPlaceholderIsNeverOpened) {
  const std::wstring path = Fixture(L"flac.flac");
  FileStamp stamp = *ReadFileTags(path).stamp;
  EXPECT_EQ(ReadTagsOfStamped(path, stamp).title, L"Flac Title");
  stamp.cloudPlaceholder = true;
  EXPECT_TRUE(ReadTagsOfStamped(path, stamp).IsEmpty());
}

}  // namespace
}  // namespace orvelle
