#pragma once

#include <windows.h>

// The resident program's calls into the settings window.
namespace hv::app {

// Opens the settings window, or restores it and brings it to the front when it is open.
void show_settings_window();
void close_settings_window();
// Repaints an open window from the live settings; nothing while it is closed.
void refresh_settings_window();
// The open window, or null.
HWND settings_window_handle();
// True when the message is a key the settings window consumes before translation.
bool filter_key_message(const MSG& message);

}  // namespace hv::app
