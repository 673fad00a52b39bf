// DialogLayout on a real window of this process with three controls: as the client area
// grows, at the DPI it was captured at and at others (a move to a monitor of another scale),
// and the smallest frame it allows.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "framework/dialog_layout.h"
#include "win32/unique_handle.h"

static std::ostream& operator<<(std::ostream& out, const RECT& rect) {
  return out << "(" << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom
             << ")";
}
static bool operator==(const RECT& a, const RECT& b) { return ::EqualRect(&a, &b) != FALSE; }

namespace {

// The DPI the layout is told the window is at; the test changes it as a monitor change would.
UINT g_dpi = 96;
UINT TestDpi(HWND) { return g_dpi; }

constexpr int kList = 10, kButton = 11, kCorner = 12;

class DialogLayoutTest : public ::testing::Test {
 protected:
  DialogLayoutTest()
      : window_(::CreateWindowExW(0, L"#32770", L"layout", WS_POPUP | WS_CAPTION | WS_THICKFRAME,
                                  0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr)) {
    g_dpi = 96;
    SetClientSize(300, 200);
    // A list that grows, a button beside it, a button in the bottom right corner.
    Child(kList, {10, 20, 210, 170});
    Child(kButton, {220, 20, 290, 40});
    Child(kCorner, {230, 170, 290, 190});
  }

  void Child(int id, RECT rect) {
    ::CreateWindowExW(0, L"Button", L"", WS_CHILD | WS_VISIBLE, rect.left, rect.top,
                      rect.right - rect.left, rect.bottom - rect.top, window_.Get(),
                      reinterpret_cast<HMENU>(INT_PTR(id)), nullptr, nullptr);
  }
  void SetClientSize(int width, int height) {
    RECT frame{0, 0, width, height};
    ::AdjustWindowRectEx(&frame, DWORD(::GetWindowLongW(window_.Get(), GWL_STYLE)), FALSE, 0);
    ::SetWindowPos(window_.Get(), nullptr, 0, 0, frame.right - frame.left,
                   frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RECT Place(int id) const {
    RECT rect{};
    ::GetWindowRect(::GetDlgItem(window_.Get(), id), &rect);
    ::MapWindowPoints(nullptr, window_.Get(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }
  void Capture() {
    layout_.Capture(window_.Get(), {{kList, DialogLayout::kGrow},
                                    {kButton, DialogLayout::kMoveRight},
                                    {kCorner, DialogLayout::kMoveRightAndDown}});
  }

  afx::UniqueWindow window_;
  DialogLayout layout_{&TestDpi};
};

struct SizeCase {
  const char* name;
  UINT dpi;           // the window's DPI when arranged; captured at 96
  SIZE client;        // the client area's size then
  RECT list, button, corner;  // where the controls go
};
void PrintTo(const SizeCase& size, std::ostream* out) { *out << size.name; }

class ArrangeTest : public DialogLayoutTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ArrangeTest, ControlsFollowTheRightAndBottomEdgesTheyName) {
  Capture();
  g_dpi = GetParam().dpi;
  SetClientSize(GetParam().client.cx, GetParam().client.cy);
  layout_.Arrange();
  EXPECT_EQ(Place(kList), GetParam().list);
  EXPECT_EQ(Place(kButton), GetParam().button);
  EXPECT_EQ(Place(kCorner), GetParam().corner);
}

// At 144 DPI everything captured at 96 is half as large again, the smallest client area too
// (450 x 300); at 120, a quarter (375 x 250).
INSTANTIATE_TEST_SUITE_P(
    DialogLayout, ArrangeTest,
    ::testing::Values(
        SizeCase{"Captured", 96, {300, 200}, {10, 20, 210, 170}, {220, 20, 290, 40},
                 {230, 170, 290, 190}},
        SizeCase{"Wider", 96, {400, 200}, {10, 20, 310, 170}, {320, 20, 390, 40},
                 {330, 170, 390, 190}},
        SizeCase{"WiderAndTaller", 96, {350, 260}, {10, 20, 260, 230}, {270, 20, 340, 40},
                 {280, 230, 340, 250}},
        // A frame smaller than the smallest layout (a maximised window on a small screen):
        // the controls keep that layout rather than run into each other.
        SizeCase{"Smaller", 96, {250, 150}, {10, 20, 210, 170}, {220, 20, 290, 40},
                 {230, 170, 290, 190}},
        SizeCase{"At144Smallest", 144, {450, 300}, {15, 30, 315, 255}, {330, 30, 435, 60},
                 {345, 255, 435, 285}},
        SizeCase{"At144Larger", 144, {550, 320}, {15, 30, 415, 275}, {430, 30, 535, 60},
                 {445, 275, 535, 305}},
        // MulDiv rounds halves away from zero: 10 * 1.25 is 13.
        SizeCase{"At120Larger", 120, {400, 260}, {13, 25, 288, 223}, {300, 25, 388, 50},
                 {313, 223, 388, 248}}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST_F(DialogLayoutTest, SmallestFrameIsTheCapturedLayoutAtTheWindowsDpi) {
  RECT frame{};
  ::GetWindowRect(window_.Get(), &frame);
  Capture();
  SetClientSize(500, 400);
  MINMAXINFO limits{};
  layout_.LimitTracking(&limits);
  EXPECT_EQ(limits.ptMinTrackSize.x, frame.right - frame.left);
  EXPECT_EQ(limits.ptMinTrackSize.y, frame.bottom - frame.top);

  g_dpi = 144;
  EXPECT_EQ(layout_.SmallestClientSize().cx, 450);
  EXPECT_EQ(layout_.SmallestClientSize().cy, 300);
  layout_.LimitTracking(&limits);
  EXPECT_GT(limits.ptMinTrackSize.x, 450);
  EXPECT_GT(limits.ptMinTrackSize.y, 300);
}

// After the controls were laid out anew at another DPI (as the system lays out a dialog's
// template for a monitor of another scale), Recapture takes that as the smallest layout.
TEST_F(DialogLayoutTest, RecaptureTakesTheLayoutAsItStandsNow) {
  Capture();
  g_dpi = 144;
  SetClientSize(450, 300);
  layout_.Arrange();
  const RECT list = Place(kList);
  layout_.Recapture();
  EXPECT_EQ(layout_.SmallestClientSize().cx, 450);
  SetClientSize(500, 300);
  layout_.Arrange();
  EXPECT_EQ(Place(kList), (RECT{list.left, list.top, list.right + 50, list.bottom}));
}

TEST_F(DialogLayoutTest, BeforeCaptureNothingMovesAndNothingIsLimited) {
  SetClientSize(500, 400);
  layout_.Arrange();
  EXPECT_EQ(Place(kList), (RECT{10, 20, 210, 170}));
  MINMAXINFO limits{};
  layout_.LimitTracking(&limits);
  EXPECT_EQ(limits.ptMinTrackSize.x, 0);
  EXPECT_EQ(layout_.SmallestClientSize().cx, 0);
}

}  // namespace
