#pragma once

// Owners of Win32 handles, shared by every Windows library of the program: each closes its handle
// with the matching call when it goes away. A null handle is not
// owned; handles whose failure value is INVALID_HANDLE_VALUE must be checked before they are.

#include <windows.h>

#include <memory>
#include <type_traits>

namespace hv {

template <auto Release>
struct HandleReleaser {
    template <typename Handle>
    void operator()(Handle handle) const {
        Release(handle);
    }
};

template <typename Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, HandleReleaser<Release>>;

using OwnedHandle = Owned<HANDLE, &CloseHandle>;
using OwnedKey = Owned<HKEY, &RegCloseKey>;
using OwnedFind = Owned<HANDLE, &FindClose>;
using OwnedLibrary = Owned<HMODULE, &FreeLibrary>;
using OwnedHook = Owned<HHOOK, &UnhookWindowsHookEx>;
using OwnedChangeNotification = Owned<HANDLE, &FindCloseChangeNotification>;
using OwnedIcon = Owned<HICON, &DestroyIcon>;
using OwnedBitmap = Owned<HBITMAP, &DeleteObject>;
using OwnedFont = Owned<HFONT, &DeleteObject>;
using OwnedBrush = Owned<HBRUSH, &DeleteObject>;
using OwnedDc = Owned<HDC, &DeleteDC>;
using OwnedMenu = Owned<HMENU, &DestroyMenu>;
using OwnedDesktop = Owned<HDESK, &CloseDesktop>;
using OwnedWindow = Owned<HWND, &DestroyWindow>;
using OwnedGlobal = Owned<HGLOBAL, &GlobalFree>;
using OwnedEnhMetafile = Owned<HENHMETAFILE, &DeleteEnhMetaFile>;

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

}  // namespace hv
