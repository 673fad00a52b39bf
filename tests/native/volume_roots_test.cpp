// The volume a path lies on, whose being there tells a file that is gone from a drive that is
// gone.
#include "playlist/volume_roots.h"

#include <gtest/gtest.h>

#include "tests/native/utf16_text.h"

namespace orvelle {
namespace {

TEST(VolumeRoot, IsTheDriveOrTheShareOfAFullPathAndNothingElse) {
  const struct {
    std::u16string_view path;
    std::u16string_view root;
  } cases[] = {
      {u"C:\\Music\\a.mp3", u"C:\\"},
      {u"e:/Music/a.mp3", u"e:\\"},
      {u"C:\\", u"C:\\"},
      {u"\\\\server\\share\\Music\\a.mp3", u"\\\\server\\share\\"},
      {u"//server/share/a.mp3", u"\\\\server\\share\\"},
      {u"\\\\server\\share", u"\\\\server\\share\\"},
      {u"\\\\?\\D:\\Long\\a.mp3", u"D:\\"},
      {u"\\\\?\\UNC\\server\\share\\a.mp3", u"\\\\server\\share\\"},
      {u"\\\\?\\unc\\server\\share\\a.mp3", u"\\\\server\\share\\"},
      {u"\\\\.\\F:\\a.mp3", u"F:\\"},
      {u"\\\\\u00E9t\u00E9\\\U0001F3B5\\a.mp3", u"\\\\\u00E9t\u00E9\\\U0001F3B5\\"},
      // No volume of their own.
      {u"a.mp3", u""},
      {u"Music\\a.mp3", u""},
      {u"\\Music\\a.mp3", u""},
      {u"C:Music\\a.mp3", u""},
      {u"C:", u""},
      {u"1:\\a.mp3", u""},
      {u"\\\\server", u""},
      {u"\\\\server\\", u""},
      {u"\\\\server\\\\a.mp3", u""},
      {u"\\\\?\\UNC\\server", u""},
      {u"\\\\?\\Volume{0b1c}\\a.mp3", u""},
      {u"", u""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VolumeRoot(test::U16(c.path)), test::U16(c.root)) << test::Utf8Of(test::U16(c.path));
}

}  // namespace
}  // namespace orvelle
