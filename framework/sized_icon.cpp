/*
 * Loads a square icon with LoadIconWithScaleDown where the loaded comctl32 has it, and falls back
 * to LoadImageW otherwise.
 */
#include "sized_icon.h"

namespace afx {

UniqueIcon LoadSizedIcon(HINSTANCE module, UINT iconId, int size) {
  using LoadIconWithScaleDownFunction = HRESULT WINAPI(HINSTANCE, PCWSTR, int, int, HICON*);
  // Whichever Common Controls the manifest gave the program, once it is loaded.
  static const UniqueModule commonControls(::LoadLibraryW(L"comctl32.dll"));
  // Looked up by name once, since older Common Controls lack the function and a linked import
  // would then keep the program from starting.
  static auto* const loadIconWithScaleDown =
      reinterpret_cast<LoadIconWithScaleDownFunction*>(reinterpret_cast<void*>(
          commonControls ? ::GetProcAddress(commonControls.Get(), "LoadIconWithScaleDown")
                         : nullptr));
  UniqueIcon icon;
  if (loadIconWithScaleDown &&
      SUCCEEDED(loadIconWithScaleDown(module, MAKEINTRESOURCEW(iconId), size, size, icon.Put())) &&
      icon)
    return icon;
  // A null result here simply leaves the icon empty.
  icon.Reset(static_cast<HICON>(
      ::LoadImageW(module, MAKEINTRESOURCEW(iconId), IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
  return icon;
}

}  // namespace afx
