// What the test process and the window probe inside the program under test agree on.
//
// Some of a window's state can only be read inside its own process: its menus and its icons.
// The test hooks the window's thread with the probe's ProbeGetMessage (WH_GETMESSAGE) and
// posts kProbeRequestMessage to the window: WPARAM = MAKEWPARAM(question, argument), LPARAM =
// the test's reply window. In the window's own thread the probe answers with WM_COPYDATA,
// dwData = the question, the answer as text:
// - kAskSystemMenu, kAskMenuBar: one line per item, in order, a submenu's items right after
//   it: "<depth>\tS" for a separator, "<depth>\tT\t<id>\t<state>\t<text>" for a command,
//   "<depth>\tP\t0\t<state>\t<text>" for a submenu (state: the MFS_ flags; depth 0 at the top;
//   the text in UTF-8).
// - kAskIcons (argument: an icon resource id of the program): "<big> <small> <drag> <icon>",
//   the window's WM_GETICON ICON_BIG and ICON_SMALL, its WM_QUERYDRAGICON and what LoadIcon
//   gives for the resource, as numbers.
// - kAskIconSizes: "<big> <small> <image>", the widths in pixels of the icons the window
//   gives for WM_GETICON ICON_BIG and ICON_SMALL and, for an icon control, STM_GETICON; 0 for
//   an icon it has not.
// - kAskDpiChange (argument: a DPI): tells the window, as Windows does when it moves onto a
//   monitor of that DPI, with WM_DPICHANGED, suggesting the rectangle that the reply window's
//   text gives, "<left> <top> <right> <bottom>". Answer, once the window has handled it:
//   "changed".
// - kAskDrop: drops files as the system does when a user drops them from Explorer. The paths
//   are the reply window's text, one a line (LF). The probe makes a DROPFILES of them in the
//   program's own memory (a drop's HGLOBAL is of no use in another process) and posts it as
//   WM_DROPFILES to the window the request went to, or to the nearest of its parents that
//   accepts files (WS_EX_ACCEPTFILES), which then owns it; at the centre of that window, or,
//   with an argument, at that height less one in the window the request went to (half-way
//   across it). Answer, once that window has taken
//   the drop (a request of its own, kAskDropTaken, posted after the drop): "dropped <window>",
//   with the window's handle as a number; or at once "refused" when no window there accepts
//   files.
// - kAskImpossibleTextLength (argument: an entry of the list box the request went to): from
//   now on the list box answers LB_GETTEXTLEN for that entry with a length longer than any
//   text can be, as no list box of Wine's ever does; its other messages go on as before. The
//   probe stays loaded for it. Answer: "answering".
// - kAskErrorMode: the program's GetErrorMode, as a number.
// - kAskCurrentFolder: the program's current folder (GetCurrentDirectory), in UTF-8.
// - kAskFont: "<height>\t<face>" of the font the window gives for WM_GETFONT (its LOGFONT's
//   lfHeight, and its face in UTF-8).
#pragma once

namespace orvelle::e2e {

inline constexpr wchar_t kProbeRequestMessage[] = L"Orvelle.E2E.ProbeRequest";
inline constexpr char kProbeHookProcedure[] = "ProbeGetMessage";
inline constexpr unsigned kAskSystemMenu = 1;
inline constexpr unsigned kAskIcons = 2;
inline constexpr unsigned kAskMenuBar = 3;
inline constexpr unsigned kAskDrop = 4;
inline constexpr unsigned kAskDropTaken = 5;
inline constexpr unsigned kAskIconSizes = 6;
inline constexpr unsigned kAskDpiChange = 7;
inline constexpr unsigned kAskImpossibleTextLength = 8;
inline constexpr unsigned kAskErrorMode = 9;
inline constexpr unsigned kAskCurrentFolder = 10;
inline constexpr unsigned kAskFont = 11;

}  // namespace orvelle::e2e
