// Pixels: what the screen shows, what a program's bitmap resource draws, and the device
// contexts to read them with.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "win32/unique_handle.h"

namespace orvelle::e2e {

// Pixels as 0xRRGGBB, row by row from the top.
struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};
// What the screen shows in `rect` (screen coordinates).
Image CaptureScreen(const RECT& rect);
// Bitmap resource `bitmapId` of `exe` as it would be drawn on this screen.
Image BitmapOfExecutable(const std::string& exe, int bitmapId);

// The screen's device context, given back when done.
class ScreenDc {
 public:
  ScreenDc();
  ~ScreenDc() { ::ReleaseDC(nullptr, dc_); }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

// Selects an object into a device context for one scope.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(::SelectObject(dc, object)) {}
  ~Selection() { ::SelectObject(dc_, previous_); }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// A picture in memory to draw into, selected into a device context of its own.
class Canvas {
 public:
  Canvas(int width, int height);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  HDC Dc() const { return dc_.Get(); }
  // What has been drawn so far.
  Image Pixels() const;

 private:
  int width_, height_;
  afx::UniqueMemoryDc dc_;
  afx::UniqueGdiObject bitmap_;
  void* bits_ = nullptr;
  std::optional<Selection> selected_;  // last, so that the bitmap is let go before it goes
};

}  // namespace orvelle::e2e
