#pragma once

// The settings window: a borderless, custom-drawn dialog showing every setting. At most one
// exists; it lives on the main thread and closing it does not end the program.

#include <windows.h>

#include "ui/win32/program_services.h"
#include "ui/win32/system_display.h"

namespace hv::ui {

// Opens the window, or restores and raises it when it is already open. The program's services
// must outlive the window.
void show_settings_window(ProgramServices& program);
// Re-reads the start-up entry, the title and the layout and repaints; nothing while closed.
void refresh_settings_window();
// The window, or null while it is closed.
HWND settings_window_handle();
void close_settings_window();
// Where the window asks about high contrast, system colours and animations from its next
// opening on: Windows itself unless a test answers in its place. The display must outlive the
// window.
void use_system_display(SystemDisplay& display);

// For the main loop, before translation: true when the message is Tab or Escape pressed in the
// test box, which the window has then handled and the loop must drop.
bool filter_key_message(const MSG& message);

LRESULT CALLBACK settings_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace hv::ui
