// TagLib's FileRef over one file, its words turned into the core's UTF-16.
#include "taglib_reading.h"

#include "tag_stream.h"

#include <taglib/audioproperties.h>
#include <taglib/fileref.h>
#include <taglib/tag.h>
#include <taglib/tdebuglistener.h>
#include <taglib/wavfile.h>

#include <exception>
#include <memory>
#include <new>

namespace orvelle {
namespace {

// TagLib tells what it finds wrong in a file to a listener, by default on stderr (in the
// Windows build, OutputDebugString): a hostile file would fill it. Nothing is said.
class SilentListener : public TagLib::DebugListener {
 public:
  void printMessage(const TagLib::String&) override {}
};

void SilenceTagLib() {
  static SilentListener listener;
  static const bool set = (TagLib::setDebugListener(&listener), true);
  (void)set;
}

Utf16 Text(const TagLib::String& text) {
  // A field is a name, never a paragraph: what follows a line end is not shown.
  const TagLib::ByteVector bytes = text.data(TagLib::String::UTF16LE);
  Utf16 units;
  units.reserve(bytes.size() / 2);
  for (unsigned int i = 0; i + 1 < bytes.size(); i += 2) {
    const auto unit = Utf16Unit(static_cast<unsigned char>(bytes[i]) |
                                static_cast<unsigned char>(bytes[i + 1]) << 8);
    if (unit == 0 || unit == '\r' || unit == '\n') break;
    units += unit;
  }
  const auto first = units.find_first_not_of(Utf16Unit(' '));
  if (first == Utf16::npos) return {};
  return units.substr(first, units.find_last_not_of(Utf16Unit(' ')) - first + 1);
}

}  // namespace

TrackInfo ReadTagsWithTagLib(const TagFileName& path) {
  SilenceTagLib();
  TrackInfo track;
  try {
    // The stream outlives the file TagLib makes of it.
    const std::unique_ptr<TagLib::IOStream> stream = OpenTagStream(path);
    if (!stream) return track;
    const TagLib::FileRef file(stream.get(), true, TagLib::AudioProperties::Average);
    if (file.isNull()) return track;
    const TagLib::Tag* tag = file.tag();
    // FileRef gives a WAV file's ID3v2 chunk; most programs write its RIFF INFO list instead.
    if (auto* wav = dynamic_cast<TagLib::RIFF::WAV::File*>(file.file());
        wav && (tag == nullptr || tag->isEmpty()) && wav->hasInfoTag()) {
      tag = wav->InfoTag();
    }
    if (tag) {
      track.title = Text(tag->title());
      track.artist = Text(tag->artist());
      track.album = Text(tag->album());
    }
    if (const TagLib::AudioProperties* properties = file.audioProperties()) {
      const int milliseconds = properties->lengthInMilliseconds();
      if (milliseconds > 0) track.seconds = (milliseconds + 500) / 1000;
    }
  } catch (const std::exception&) {
    // A tag too big for memory, or one TagLib gives up on: nothing is known of the file.
    return TrackInfo();
  }
  return track;
}

}  // namespace orvelle
