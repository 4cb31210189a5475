#pragma once

#include <windows.h>

#include "settings/owned_handles.h"

// Owners of the drawing and menu handles of the tray icon and the program's icon: each closes its
// handle with the matching call when it goes away.
namespace hv::app {

using OwnedIcon = Owned<HICON, &DestroyIcon>;
using OwnedBitmap = Owned<HBITMAP, &DeleteObject>;
using OwnedFont = Owned<HFONT, &DeleteObject>;
using OwnedDc = Owned<HDC, &DeleteDC>;
using OwnedMenu = Owned<HMENU, &DestroyMenu>;

// Selects an object into a device context and puts the previous one back when it goes away.
class Selection {
  public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~Selection() { SelectObject(dc_, previous_); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

  private:
    HDC dc_;
    HGDIOBJ previous_;
};

// The screen's device context, released when it goes away.
class ScreenDc {
  public:
    ScreenDc() : dc_(GetDC(nullptr)) {}
    ~ScreenDc() {
        if (dc_ != nullptr) {
            ReleaseDC(nullptr, dc_);
        }
    }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    HDC get() const { return dc_; }

  private:
    HDC dc_;
};

}  // namespace hv::app
