#pragma once

#include <cstdint>

namespace hv {

// The main window's private messages. The values are WM_APP (0x8000) based; they are written as
// numbers so that portable code can name them without including the Win32 headers.
// SwitchToggled's lParam names the pipeline's entry for the application the switch was made in
// (0 or a number not given out: the application the user worked in last).
enum class AppMessage : std::uint32_t {
    SwitchToggled = 0x8001,  // WM_APP+1, wParam: new value of enabled (nonzero on, 0 off)
    ShowSettings = 0x8002,   // WM_APP+2, posted by a later start of the executable
    TrayCallback = 0x8003,   // WM_APP+3, the notification-area icon's callback
    KeyCaptured = 0x8004,    // WM_APP+4, wParam: modifier mask, lParam: virtual key (0: cancelled)
    AppChanged = 0x8005,     // WM_APP+5, the application the user works in changed
    StateRestored = 0x8006,  // WM_APP+6, wParam: the state remembered for the app in front
    ClipboardConverted = 0x8007,  // WM_APP+7, the clipboard's conversion thread has finished
};

}  // namespace hv
