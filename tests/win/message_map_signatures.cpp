// Compiled, not run: a message map takes handlers of the right signature, and with
// WRONG_HANDLER set to a case number, one of the wrong signature, which must not compile.
#include "framework/message_map.h"

class Window {
 public:
  void OnSysCommand(UINT, LPARAM) {}
  void OnPaint() {}
  HCURSOR OnQueryDragIcon() { return nullptr; }
  void OnClicked() {}
  int OnClickedReturningInt() { return 0; }
  void OnPaintWithArgument(int) {}
  void OnSysCommandWithoutExtra(UINT) {}
  HICON* OnQueryDragIconPointer() { return nullptr; }
};

class Other {
 public:
  void OnClicked() {}
};

using Map = MessageMap<Window>;

const Map map{
    Map::SysCommand<&Window::OnSysCommand>(),
    Map::Paint<&Window::OnPaint>(),
    Map::QueryDragIcon<&Window::OnQueryDragIcon>(),
    Map::Close<&Window::OnPaint>(),
    Map::Clicked<1, &Window::OnClicked>(),
    Map::Command<2, &Window::OnClicked>(),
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
#endif
};
