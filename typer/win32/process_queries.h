#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace hv::typer {

// The executable file name of a process, without directory, letter case kept; empty when the
// process cannot be opened or its image path not read.
std::u16string process_file_name(std::uint32_t process_id);

// Whether a process runs elevated. A process this program may not even query is taken to be
// elevated: injected input would not reach it either.
bool is_process_elevated(std::uint32_t process_id);

// The keyboard layout of the foreground window's thread is Japanese, Korean or Chinese.
bool foreground_uses_east_asian_layout();

// The process of a window; 0 for no window.
std::uint32_t window_process_id(HWND window);

// The window's class name (63 characters at most); empty when the window is gone.
std::u16string window_class_name(HWND window);

// The focused control of the foreground window, or none.
HWND focused_control();

// The next direct child of `parent` after `after` with that class; null when there is none.
// FindWindowExW compares class names only here: no message goes to the windows.
HWND find_child_window(HWND parent, HWND after, std::u16string_view class_name);

}  // namespace hv::typer
