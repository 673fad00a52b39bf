// Compiled, not run: a message map takes handlers of the right signature, and with
// WRONG_HANDLER set to a case number, one of the wrong signature, which must not compile.
#include "framework/message_map.h"

// Holds handlers the map takes and near misses of them, which differ in an argument or in the
// result. The near misses must themselves be valid code, so that a failed compilation comes from
// the map's entry and not from this class.
class Window {
 public:
  void OnSysCommand(UINT, LPARAM) {}
  void OnPaint() {}
  HCURSOR OnQueryDragIcon() { return nullptr; }
  void OnClicked() {}
  int OnClickedReturningInt() { return 0; }
  void OnPaintWithArgument(int) {}
  void OnSysCommandWithoutExtra(UINT) {}
  // A pointer to the handle, because HCURSOR is another name for HICON in the Windows headers: a
  // handler that returned a plain HICON would have the right signature.
  HICON* OnQueryDragIconPointer() { return nullptr; }
  void OnKeyDown(UINT, UINT, UINT) {}
  void OnLButtonDblClk(UINT, POINT) {}
  void OnDropFiles(HDROP) {}
  LRESULT OnOwnMessage(WPARAM, LPARAM) { return 0; }
  void OnKeyDownWithoutFlags(UINT, UINT) {}
  void OnLButtonDblClkAtCoordinates(UINT, int, int) {}
  // An HDROP converts to HANDLE by itself, so a plain call of this handler would compile. Only a
  // check of the exact signature turns it away.
  void OnDropFilesTakingAHandle(HANDLE) {}
  void OnOwnMessageAnsweringNothing(WPARAM, LPARAM) {}
  void OnGetMinMaxInfo(MINMAXINFO*) {}
  void OnGetMinMaxInfoByValue(MINMAXINFO) {}
  void OnSize(UINT, int, int) {}
  void OnSizeWithoutType(int, int) {}
  void OnDrawItem(const DRAWITEMSTRUCT&) {}
  void OnDrawItemTakingAPointer(DRAWITEMSTRUCT*) {}
  void OnDpiChanged(UINT, const RECT&) {}
  void OnDpiChangedWithoutRectangle(UINT) {}
  UINT OnGetDlgCode(const MSG*) { return 0; }
  UINT OnGetDlgCodeWithoutMessage() { return 0; }
};

// Its OnClicked has the right arguments and result but belongs to another class, so case 5 tests
// the class alone.
class Other {
 public:
  void OnClicked() {}
};

using Map = MessageMap<Window>;

// Without WRONG_HANDLER the preprocessor takes it as 0, no branch matches and the map holds only
// right handlers. A number with no branch compiles just as well, so whoever runs the cases must
// use exactly these: 1 to 12, 30 and 60 to 62.
const Map map{
    Map::SysCommand<&Window::OnSysCommand>(),
    Map::Paint<&Window::OnPaint>(),
    Map::QueryDragIcon<&Window::OnQueryDragIcon>(),
    Map::Close<&Window::OnPaint>(),
    Map::Clicked<1, &Window::OnClicked>(),
    Map::Command<2, &Window::OnClicked>(),
    Map::Control<LBN_DBLCLK, 5, &Window::OnClicked>(),
    Map::KeyDown<&Window::OnKeyDown>(),
    Map::LButtonDblClk<&Window::OnLButtonDblClk>(),
    Map::DropFiles<&Window::OnDropFiles>(),
    Map::Message<WM_APP + 1, &Window::OnOwnMessage>(),
    Map::GetMinMaxInfo<&Window::OnGetMinMaxInfo>(),
    Map::Size<&Window::OnSize>(),
    Map::Destroy<&Window::OnPaint>(),
    Map::DrawItem<7, &Window::OnDrawItem>(),
    Map::DpiChanged<&Window::OnDpiChanged>(),
    Map::GetDlgCode<&Window::OnGetDlgCode>(),
#if WRONG_HANDLER == 1
    Map::Clicked<3, &Window::OnClickedReturningInt>(),
#elif WRONG_HANDLER == 2
    Map::Paint<&Window::OnPaintWithArgument>(),
#elif WRONG_HANDLER == 3
    Map::SysCommand<&Window::OnSysCommandWithoutExtra>(),
#elif WRONG_HANDLER == 4
    Map::QueryDragIcon<&Window::OnQueryDragIconPointer>(),
#elif WRONG_HANDLER == 5
    Map::Command<4, &Other::OnClicked>(),
#elif WRONG_HANDLER == 6
    Map::Control<LBN_DBLCLK, 6, &Window::OnClickedReturningInt>(),
#elif WRONG_HANDLER == 7
    Map::KeyDown<&Window::OnKeyDownWithoutFlags>(),
#elif WRONG_HANDLER == 8
    Map::LButtonDblClk<&Window::OnLButtonDblClkAtCoordinates>(),
#elif WRONG_HANDLER == 9
    Map::DropFiles<&Window::OnDropFilesTakingAHandle>(),
#elif WRONG_HANDLER == 10
    Map::Message<WM_APP + 2, &Window::OnOwnMessageAnsweringNothing>(),
#elif WRONG_HANDLER == 60
    Map::GetMinMaxInfo<&Window::OnGetMinMaxInfoByValue>(),
#elif WRONG_HANDLER == 61
    Map::Size<&Window::OnSizeWithoutType>(),
#elif WRONG_HANDLER == 62
    Map::Destroy<&Window::OnClickedReturningInt>(),
#elif WRONG_HANDLER == 11
    Map::DrawItem<8, &Window::OnDrawItemTakingAPointer>(),
#elif WRONG_HANDLER == 12
    Map::DpiChanged<&Window::OnDpiChangedWithoutRectangle>(),
#elif WRONG_HANDLER == 30
    Map::GetDlgCode<&Window::OnGetDlgCodeWithoutMessage>(),
#endif
};
