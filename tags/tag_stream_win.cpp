// On Windows, a file handle shared for reading, writing and deleting, read a block at a time.
#include "tag_stream.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "win32/unique_handle.h"

namespace orvelle {
namespace {

class SharedFileStream : public TagLib::IOStream {
 public:
  SharedFileStream(std::wstring path, afx::UniqueFile file)
      : path_(std::move(path)), file_(std::move(file)) {
    // Asked of the system once: TagLib asks for it at every step, and each call costs.
    LARGE_INTEGER size{};
    if (::GetFileSizeEx(file_.Get(), &size)) length_ = long(std::min<LONGLONG>(size.QuadPart, LONG_MAX));
  }

  TagLib::FileName name() const override { return path_.c_str(); }
  // No more than the file holds from here: a frame that lies about its size asks for more.
  TagLib::ByteVector readBlock(unsigned long length) override {
    const long left = std::max(0L, length_ - tell());
    const DWORD wanted = DWORD(std::min<unsigned long>(length, (unsigned long)left));
    TagLib::ByteVector block(unsigned(wanted), '\0');
    DWORD read = 0;
    if (wanted > 0 && !::ReadFile(file_.Get(), block.data(), wanted, &read, nullptr)) read = 0;
    block.resize(unsigned(read));
    return block;
  }
  // Read only: TagLib writes nothing through it.
  void writeBlock(const TagLib::ByteVector&) override {}
  void insert(const TagLib::ByteVector&, unsigned long, unsigned long) override {}
  void removeBlock(unsigned long, unsigned long) override {}
  void truncate(long) override {}
  bool readOnly() const override { return true; }
  bool isOpen() const override { return bool(file_); }
  void seek(long offset, Position from) override {
    const DWORD method = from == Beginning ? FILE_BEGIN : from == Current ? FILE_CURRENT : FILE_END;
    LARGE_INTEGER distance{};
    distance.QuadPart = offset;
    ::SetFilePointerEx(file_.Get(), distance, nullptr, method);
  }
  long tell() const override {
    LARGE_INTEGER here{}, none{};
    if (!::SetFilePointerEx(file_.Get(), none, &here, FILE_CURRENT)) return 0;
    return long(std::min<LONGLONG>(here.QuadPart, LONG_MAX));
  }
  long length() override { return length_; }

 private:
  std::wstring path_;
  afx::UniqueFile file_;
  long length_ = 0;  // as it was when opened
};

}  // namespace

std::unique_ptr<TagLib::IOStream> OpenTagStream(const TagFileName& path) {
  afx::UniqueFile file(::CreateFileW(path.c_str(), GENERIC_READ,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                             nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN,
                                             nullptr));
  if (!file) return nullptr;
  return std::make_unique<SharedFileStream>(path, std::move(file));
}

}  // namespace orvelle
