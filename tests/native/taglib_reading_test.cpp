// What TagLib reads of real files made by Debian's encoders and taggers, one of each kind of
// file and tag (tests/fixtures/tags), and that a hostile or truncated file gives nothing, under
// AddressSanitizer and UndefinedBehaviorSanitizer, without a crash or a hang.
#include "tags/taglib_reading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/native/utf16_text.h"

namespace orvelle {
namespace {

using test::U16;
using test::Utf8Of;

const std::string kFixtures = ORVELLE_TAG_FIXTURES;

std::vector<char> Bytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A file of the test's own, taken away again at the end.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& extension)
      : path_(testing::TempDir() + "orvelle-tags-" +
              testing::UnitTest::GetInstance()->current_test_info()->name() + extension) {}
  ~TemporaryFile() { std::remove(path_.c_str()); }
  void Write(const std::vector<char>& bytes) const {
    std::ofstream file(path_, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

std::string Described(const TrackInfo& track) {
  return Utf8Of(track.artist) + " | " + Utf8Of(track.title) + " | " + Utf8Of(track.album) + " | " +
         std::to_string(track.seconds);
}

TEST(TagLibReading, ReadsEveryKindOfFileAndTagInEveryScript) {
  const struct {
    const char* file;
    std::u16string title, artist, album;
  } cases[] = {
      {"id3v1.mp3", u"Morning Light", u"Ada Lovelace", u"First Album"},
      {"id3v23_latin1.mp3", u"Café Olé", u"Zoë", u"Übersee"},
      {"id3v23_utf16.mp3", u"夜明けの歌", u"Ελένη", u"Альбом 😀"},
      {"id3v24_utf8_vbr.mp3", u"أغنية", u"مغني", u"ألبوم"},
      {"ape.mp3", u"Ape Title", u"Ape Artist", u"Ape Album"},
      {"untagged.mp3", u"", u"", u""},
      {"flac.flac", u"Flac Title", u"Flac Artist", u"Flac Album"},
      {"vorbis.ogg", u"Vorbis Title", u"Vorbis Artist", u"Vorbis Album"},
      {"opus.opus", u"Opus Title", u"Opus Artist", u"Opus Album"},
      {"m4a.m4a", u"M4A Title", u"M4A Artist", u"M4A Album"},
      {"wma.wma", u"WMA Title", u"WMA Artist", u"WMA Album"},
      {"wav.wav", u"WAV Title", u"WAV Artist", u"WAV Album"},
  };
  for (const auto& c : cases) {
    TrackInfo expected;
    expected.title = U16(c.title);
    expected.artist = U16(c.artist);
    expected.album = U16(c.album);
    expected.seconds = 3;  // every fixture is three seconds of a tone
    EXPECT_EQ(Described(ReadTagsWithTagLib(kFixtures + "/" + c.file)), Described(expected))
        << c.file;
  }
}

TEST(TagLibReading, AFileThatIsNotThereOrNotAudioGivesNothing) {
  EXPECT_TRUE(ReadTagsWithTagLib(kFixtures + "/no such file.mp3").IsEmpty());
  EXPECT_TRUE(ReadTagsWithTagLib(kFixtures + "/README.md").IsEmpty());
  EXPECT_TRUE(ReadTagsWithTagLib(kFixtures).IsEmpty());  // a folder
  TemporaryFile garbage(".mp3");
  std::vector<char> bytes(64 * 1024);
  uint32_t state = 12345;
  for (char& byte : bytes) {
    state = state * 1103515245 + 12345;
    byte = char(state >> 24);
  }
  garbage.Write(bytes);
  const TrackInfo track = ReadTagsWithTagLib(garbage.Path());
  EXPECT_TRUE(track.title.empty() && track.artist.empty() && track.album.empty())
      << Described(track);
  TemporaryFile empty(".flac");
  empty.Write({});
  EXPECT_TRUE(ReadTagsWithTagLib(empty.Path()).IsEmpty());
}

// Every fixture cut short at many lengths: whatever TagLib makes of the rest, it reads it
// without a fault the sanitizers see, and finds no more of a title than the file held.
TEST(TagLibReading, TruncatedFilesAreReadWithoutAFault) {
  const char* files[] = {"id3v1.mp3", "id3v23_utf16.mp3", "id3v24_utf8_vbr.mp3", "ape.mp3",
                         "flac.flac", "vorbis.ogg", "opus.opus", "m4a.m4a", "wma.wma", "wav.wav"};
  for (const char* name : files) {
    const std::vector<char> whole = Bytes(kFixtures + "/" + name);
    ASSERT_FALSE(whole.empty()) << name;
    const TrackInfo complete = ReadTagsWithTagLib(kFixtures + "/" + name);
    const std::string extension = std::string(name).substr(std::string(name).rfind('.'));
    TemporaryFile cut(extension);
    for (size_t length = 0; length < whole.size(); length += 1 + length / 8) {
      cut.Write(std::vector<char>(whole.begin(), whole.begin() + std::ptrdiff_t(length)));
      const TrackInfo track = ReadTagsWithTagLib(cut.Path());
      EXPECT_EQ(complete.title.compare(0, track.title.size(), track.title), 0)
          << name << " cut at " << length << ": " << Described(track);
    }
  }
}

// An ID3v2.3 header of `tagSize` (sync-safe) holding one TIT2 frame that says it is
// `frameSize` long, then `body`, then what follows.
std::vector<char> Id3v23(uint32_t tagSize, uint32_t frameSize, const std::string& body) {
  std::vector<char> bytes = {'I', 'D', '3', 3, 0, 0};
  for (int shift : {21, 14, 7, 0}) bytes.push_back(char((tagSize >> shift) & 0x7F));
  for (char c : std::string("TIT2")) bytes.push_back(c);
  for (int shift : {24, 16, 8, 0}) bytes.push_back(char((frameSize >> shift) & 0xFF));
  bytes.push_back(0);
  bytes.push_back(0);
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

TEST(TagLibReading, FramesThatLieAboutTheirSizesGiveNoTitle) {
  const std::vector<char> audio = Bytes(kFixtures + "/untagged.mp3");
  const struct {
    const char* what;
    uint32_t tagSize, frameSize;
  } cases[] = {
      {"a frame larger than its tag", 40, 0x7FFFFFFF},
      {"a frame larger than the file", 0x0FFFFFFF, 0x0FFFFFF0},
      {"a tag larger than the file", 0x0FFFFFFF, 12},
      {"a frame of no size", 40, 0},
      {"a frame whose size wraps around", 40, 0xFFFFFFFF},
  };
  for (const auto& c : cases) {
    TemporaryFile file(".mp3");
    std::vector<char> bytes = Id3v23(c.tagSize, c.frameSize, std::string("\0Lying", 6));
    bytes.insert(bytes.end(), audio.begin(), audio.end());
    file.Write(bytes);
    const TrackInfo track = ReadTagsWithTagLib(file.Path());
    EXPECT_NE(Utf8Of(track.title), "Lying") << c.what;
  }
}

TEST(TagLibReading, AHundredMegabyteFrameIsReadWithoutAFault) {
  const uint32_t frameSize = 100 * 1024 * 1024;
  TemporaryFile file(".mp3");
  std::vector<char> bytes = Id3v23(frameSize + 10, frameSize, std::string("\0Huge", 5));
  bytes.resize(bytes.size() + frameSize - 5, 'x');
  const std::vector<char> audio = Bytes(kFixtures + "/untagged.mp3");
  bytes.insert(bytes.end(), audio.begin(), audio.end());
  file.Write(bytes);
  const TrackInfo track = ReadTagsWithTagLib(file.Path());
  // The title is the frame's text, cut at its first line end; the length is the stream's.
  EXPECT_EQ(Utf8Of(track.title).substr(0, 4), "Huge");
  EXPECT_EQ(track.seconds, 3);
}

}  // namespace
}  // namespace orvelle
