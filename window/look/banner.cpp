/*
 * Draw asks PictureFor for a bitmap suited to the control's height, copies it as it is when the
 * sizes match, and otherwise scales it. PictureFor keeps the last bitmap loaded along with its id
 * and size, so repeated painting at one scale loads nothing again.
 */
#include "banner.h"

#include <iterator>

#include "framework/win_app.h"
#include "res/resource.h"

namespace orvelle {
namespace {

// The banner's pictures (res/make_pictures.py), smallest first: 100, 125, 150 and 200 %.
struct BannerPicture {
  UINT id;
  int width, height;
};
constexpr BannerPicture kPictures[] = {{IDB_BANNER, 460, 61},
                                       {IDB_BANNER_125, 575, 76},
                                       {IDB_BANNER_150, 690, 92},
                                       {IDB_BANNER_200, 920, 122}};

// The smallest picture at least `height` high; past 200 % the largest.
const BannerPicture& PictureForHeight(int height) {
  // The table must stay in ascending height for the first match to be the smallest. A height of 61
  // takes the 460 by 61 picture, 62 the one 76 high, and 150 falls through to the last, 122 high.
  for (const BannerPicture& picture : kPictures)
    if (picture.height >= height) return picture;
  return kPictures[std::size(kPictures) - 1];
}

}  // namespace

HBITMAP Banner::PictureFor(int height) {
  const BannerPicture& wanted = PictureForHeight(height);
  // After a failed load picture_ is empty, so the next drawing tries again even though the id
  // matches.
  if (wanted.id != pictureId_ || !picture_) {
    picture_.Reset(::LoadImageW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(wanted.id), IMAGE_BITMAP,
                                0, 0, LR_CREATEDIBSECTION));
    BITMAP info{};
    // The size is read from the bitmap itself; Draw scales by it, so it is kept only together with
    // a picture.
    if (picture_ && ::GetObjectW(picture_.Get(), sizeof(info), &info)) {
      pictureSize_ = {info.bmWidth, info.bmHeight};
    } else {
      picture_.Reset();
      pictureSize_ = {};
    }
    pictureId_ = wanted.id;
  }
  return static_cast<HBITMAP>(picture_.Get());
}

void Banner::Draw(HDC dc, const RECT& area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  HBITMAP picture = PictureFor(height);
  if (width <= 0 || height <= 0 || !picture) return;  // nothing to draw, or no picture to draw

  afx::UniqueMemoryDc source(::CreateCompatibleDC(dc));
  if (!source) return;
  // Put back at the end, since a bitmap should not stay selected in a DC that is being deleted.
  HGDIOBJ previous = ::SelectObject(source.Get(), picture);
  const int pictureWidth = pictureSize_.cx, pictureHeight = pictureSize_.cy;
  if (width == pictureWidth && height == pictureHeight) {
    ::BitBlt(dc, area.left, area.top, width, height, source.Get(), 0, 0, SRCCOPY);
  } else {
    // Reduced as a photograph is, not by dropping pixels.
    const int previousMode = ::SetStretchBltMode(dc, HALFTONE);
    // HALFTONE requires the brush origin to be set after the mode; both belong to the caller's DC
    // and are restored.
    POINT previousOrigin{};
    ::SetBrushOrgEx(dc, 0, 0, &previousOrigin);
    // The whole picture at the control's height keeps its proportions.
    const int scaledWidth = ::MulDiv(pictureWidth, height, pictureHeight);
    // At 70 high the 575 by 76 picture becomes 530 wide. A control 500 wide shows its first 543
    // columns; one 600 wide shows it whole, with the last column stretched over the remaining 70.
    if (scaledWidth >= width) {
      ::StretchBlt(dc, area.left, area.top, width, height, source.Get(), 0, 0,
                   ::MulDiv(width, pictureHeight, height), pictureHeight, SRCCOPY);
    } else {
      ::StretchBlt(dc, area.left, area.top, scaledWidth, height, source.Get(), 0, 0, pictureWidth,
                   pictureHeight, SRCCOPY);
      ::StretchBlt(dc, area.left + scaledWidth, area.top, width - scaledWidth, height, source.Get(),
                   pictureWidth - 1, 0, 1, pictureHeight, SRCCOPY);
    }
    ::SetBrushOrgEx(dc, previousOrigin.x, previousOrigin.y, nullptr);
    ::SetStretchBltMode(dc, previousMode);
  }
  ::SelectObject(source.Get(), previous);
}

}  // namespace orvelle
