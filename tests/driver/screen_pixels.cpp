/*
 * Turns part of the screen, a drawing in memory or a bitmap resource into an Image. CaptureScreen
 * copies the screen into a Canvas and takes its Pixels, while BitmapOfExecutable has the system
 * convert the resource to the same 32-bit layout. Both end in ImageOfBits, so images from either
 * source can be compared value by value.
 */
#include "tests/driver/screen_pixels.h"

#include "tests/driver/executable_resources.h"
#include "tests/driver/waiting.h"

namespace orvelle::e2e {

namespace {

// 32 bits a pixel, rows from the top: the layout of Image but for the unused top byte.
BITMAPINFO TopDownRgbFormat(int width, int height) {
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  format.bmiHeader.biWidth = width;
  format.bmiHeader.biHeight = -height;  // rows from the top
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  return format;
}

Image ImageOfBits(const void* bits, int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  const auto* pixels = static_cast<const uint32_t*>(bits);
  // Rows follow each other without padding: at 32 bits a pixel, a row 3 pixels wide is 12 bytes,
  // already the multiple of four that a DIB row needs.
  image.pixels.assign(pixels, pixels + size_t(width) * height);
  // The top byte carries no colour, so it is cleared to let equal colours compare equal:
  // 0xFF102030 becomes 0x102030.
  for (auto& pixel : image.pixels) pixel &= 0xFFFFFF;
  return image;
}

}  // namespace

ScreenDc::ScreenDc() : dc_(::GetDC(nullptr)) {
  if (!dc_) Fail("cannot get the screen's device context");
}

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
  ScreenDc screen;
  dc_.Reset(::CreateCompatibleDC(screen.Get()));
  const BITMAPINFO format = TopDownRgbFormat(width, height);
  // The memory behind bits_ belongs to the bitmap and is valid only as long as bitmap_ lives.
  bitmap_.Reset(::CreateDIBSection(screen.Get(), &format, DIB_RGB_COLORS, &bits_, nullptr, 0));
  if (!dc_ || !bitmap_) Fail("cannot make a bitmap to draw into");
  selected_.emplace(dc_.Get(), bitmap_.Get());
}

// GDI may batch a thread's drawing calls, so they are flushed before the bitmap's memory is read
// directly.
Image Canvas::Pixels() const {
  ::GdiFlush();
  return ImageOfBits(bits_, width_, height_);
}

Image CaptureScreen(const RECT& rect) {
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  // The right and bottom edges lie outside the rectangle: left 10 and right 14 give a width of 4,
  // and equal edges give nothing to copy.
  if (width <= 0 || height <= 0) Fail("cannot capture an empty rectangle");
  ScreenDc screen;
  Canvas canvas(width, height);
  if (!::BitBlt(canvas.Dc(), 0, 0, width, height, screen.Get(), rect.left, rect.top, SRCCOPY))
    Fail("cannot copy from the screen");
  return canvas.Pixels();
}

Image BitmapOfExecutable(const std::string& exe, int bitmapId) {
  const afx::UniqueModule module = OpenResources(exe);
  // Sizes of 0 without LR_DEFAULTSIZE keep the resource's own width and height.
  afx::UniqueGdiObject bitmap(::LoadImageA(module.Get(), MAKEINTRESOURCEA(bitmapId), IMAGE_BITMAP,
                                           0, 0, LR_CREATEDIBSECTION));
  BITMAP size{};
  if (!bitmap || !::GetObjectA(bitmap.Get(), sizeof(size), &size))
    Fail(exe + " has no bitmap " + std::to_string(bitmapId));
  std::vector<uint32_t> bits(size_t(size.bmWidth) * size.bmHeight);
  BITMAPINFO format = TopDownRgbFormat(size.bmWidth, size.bmHeight);
  ScreenDc screen;
  // GetDIBits returns the number of rows it copied, so anything but the full height counts as a
  // failure.
  if (::GetDIBits(screen.Get(), HBITMAP(bitmap.Get()), 0, UINT(size.bmHeight), bits.data(),
                  &format, DIB_RGB_COLORS) != size.bmHeight)
    Fail("cannot read the pixels of bitmap " + std::to_string(bitmapId));
  return ImageOfBits(bits.data(), size.bmWidth, size.bmHeight);
}

}  // namespace orvelle::e2e
