// How a text file's bytes are written: UTF-8, UTF-16 with its byte-order mark, or ANSI.
#pragma once

#include <string>
#include <string_view>

namespace orvelle {

// Whether the text is well-formed UTF-8: no overlong form, no surrogate and nothing beyond
// U+10FFFF.
bool IsValidUtf8(std::string_view text);

// UTF-16 bytes in UTF-8. A lone half of a surrogate pair becomes U+FFFD; an odd last byte is
// dropped.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian);

// A file's text, its byte-order mark read and gone. It is UTF-8 when the file begins with its
// byte-order mark or all its bytes above 127 are valid UTF-8, and UTF-16, decoded to UTF-8 here,
// when it begins with FF FE or FE FF; otherwise it is ANSI.
class FileText {
 public:
  // The text views bytes, which must outlive it, or its own decoding of them.
  explicit FileText(std::string_view bytes);
  FileText(const FileText&) = delete;
  FileText& operator=(const FileText&) = delete;

  std::string_view Text() const { return text_; }
  // Otherwise the text is in the ANSI code page.
  bool IsUtf8() const { return utf8_; }

 private:
  std::string decoded_;
  std::string_view text_;
  bool utf8_ = true;
};

}  // namespace orvelle
