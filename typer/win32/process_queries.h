#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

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

}  // namespace hv::typer
