#include "tests/driver/dialog_units.h"

#include <cstring>

#include "tests/driver/executable_resources.h"
#include "tests/driver/screen_pixels.h"
#include "tests/driver/waiting.h"
#include "win32/unique_handle.h"
#include "tests/support/text_conversion.h"
#include "win32/unique_handle.h"

namespace orvelle::e2e {
namespace {

using test::Utf8;

// Walks a dialog template resource.
class TemplateReader {
 public:
  TemplateReader(const BYTE* data, size_t size) : data_(data), size_(size) {}
  WORD Word() { return Read<WORD>(); }
  DWORD DWord() { return Read<DWORD>(); }
  BYTE Byte() { return Read<BYTE>(); }
  void Skip(size_t bytes) {
    Need(bytes);
    at_ += bytes;
  }
  // A name or an ordinal: 0 for none, 0xFFFF and a number, or a string.
  void SkipNameOrOrdinal() {
    const WORD first = Word();
    if (first == 0xFFFF)
      Word();
    else if (first != 0)
      while (Word() != 0) {
      }
  }
  std::wstring String() {
    std::wstring text;
    for (WORD c = Word(); c != 0; c = Word()) text += wchar_t(c);
    return text;
  }

 private:
  void Need(size_t bytes) const {
    if (at_ + bytes > size_) Fail("the dialog template ends too early");
  }
  template <class T>
  T Read() {
    Need(sizeof(T));
    T value;
    std::memcpy(&value, data_ + at_, sizeof(T));
    at_ += sizeof(T);
    return value;
  }
  const BYTE* data_;
  size_t size_;
  size_t at_ = 0;
};

struct TemplateFont {
  int points = 0;
  int weight = FW_DONTCARE;
  bool italic = false;
  std::wstring face;
};

}  // namespace

bool DialogRect::operator==(const DialogRect& other) const {
  return x == other.x && y == other.y && width == other.width && height == other.height;
}

std::ostream& operator<<(std::ostream& out, const DialogRect& rect) {
  return out << "{" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "}";
}

namespace {

// The font of dialog template `templateId`, made as the dialog manager makes it at `dpi` (0:
// the screen's).
afx::UniqueGdiObject TemplateFontOf(const std::string& exe, int templateId, HDC screen, int dpi) {
  const afx::UniqueModule module = OpenResources(exe);
  HRSRC found = ::FindResourceA(module.Get(), MAKEINTRESOURCEA(templateId), MAKEINTRESOURCEA(5));
  HGLOBAL loaded = found ? ::LoadResource(module.Get(), found) : nullptr;
  const auto* data = loaded ? static_cast<const BYTE*>(::LockResource(loaded)) : nullptr;
  if (!data) Fail(exe + " has no dialog template " + std::to_string(templateId));
  TemplateReader reader(data, ::SizeofResource(module.Get(), found));

  const bool extended = data[2] == 0xFF && data[3] == 0xFF;
  TemplateFont font;
  DWORD style = 0;
  if (extended) {
    reader.Skip(2 * sizeof(WORD) + 2 * sizeof(DWORD));  // version, signature, help id, ex style
    style = reader.DWord();
  } else {
    style = reader.DWord();
    reader.Skip(sizeof(DWORD));  // extended style
  }
  reader.Skip(5 * sizeof(WORD));  // number of controls, x, y, cx, cy
  reader.SkipNameOrOrdinal();     // menu
  reader.SkipNameOrOrdinal();     // window class
  reader.String();                // caption
  if (!(style & DS_SETFONT))
    Fail("dialog template " + std::to_string(templateId) + " names no font");
  font.points = reader.Word();
  if (extended) {
    font.weight = reader.Word();
    font.italic = reader.Byte() != 0;
    reader.Byte();  // character set: the dialog manager asks for the default one
  }
  font.face = reader.String();

  const int pixelsPerInch = dpi ? dpi : ::GetDeviceCaps(screen, LOGPIXELSY);
  afx::UniqueGdiObject made(
      ::CreateFontW(-::MulDiv(font.points, pixelsPerInch, 72), 0, 0, 0,
                    font.weight, font.italic, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, PROOF_QUALITY,
                    FF_DONTCARE, font.face.c_str()));
  if (!made) Fail("cannot make the dialog font " + Utf8(font.face));
  return made;
}

}  // namespace

DialogUnits DialogUnits::OfTemplate(const std::string& exe, int templateId, int dpi) {
  // Measured as the dialog manager measures it.
  ScreenDc screen;
  const afx::UniqueGdiObject made = TemplateFontOf(exe, templateId, screen.Get(), dpi);
  Selection selected(screen.Get(), made.Get());
  TEXTMETRICW metrics{};
  SIZE alphabet{};
  static const wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  if (!::GetTextMetricsW(screen.Get(), &metrics) ||
      !::GetTextExtentPoint32W(screen.Get(), kLetters, 52, &alphabet))
    Fail("cannot measure the dialog font");
  return DialogUnits((alphabet.cx / 26 + 1) / 2, metrics.tmHeight);
}

int TextWidthInTemplateFont(const std::string& exe, int templateId, const std::string& text) {
  ScreenDc screen;
  const afx::UniqueGdiObject made = TemplateFontOf(exe, templateId, screen.Get(), 0);
  Selection selected(screen.Get(), made.Get());
  const std::wstring wide = test::FromUtf8(text);
  SIZE size{};
  if (!::GetTextExtentPoint32W(screen.Get(), wide.c_str(), int(wide.size()), &size))
    Fail("cannot measure a text in the dialog font");
  return int(size.cx);
}

DialogRect DialogUnits::ToPixels(const DialogRect& units) const {
  // The dialog manager maps position and size each on its own, not the corners.
  return {::MulDiv(units.x, baseX_, 4), ::MulDiv(units.y, baseY_, 8),
          ::MulDiv(units.width, baseX_, 4), ::MulDiv(units.height, baseY_, 8)};
}

// Exact while a dialog unit is smaller than a pixel either way (base units above 4 and 8),
// as with every usable dialog font.
DialogRect DialogUnits::ToUnits(const DialogRect& pixels) const {
  return {::MulDiv(pixels.x, 4, baseX_), ::MulDiv(pixels.y, 8, baseY_),
          ::MulDiv(pixels.width, 4, baseX_), ::MulDiv(pixels.height, 8, baseY_)};
}

DialogRect DialogUnits::ToUnits(const RECT& pixels) const {
  return ToUnits(
      DialogRect{pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top});
}

}  // namespace orvelle::e2e
