#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "app/shorthand_status.h"

// The user's shorthand file, %APPDATA%\Halverin\shorthand.txt: read on the main thread, handed to
// the pipeline whole, read again whenever its folder changes, once an editor has finished saving
// it (app/shorthand_settle.h).
namespace hv::app {

// Reads the file and starts watching its folder (created when missing). `tell_user` shows what
// the user must be told about a refused file, without waiting for the user.
void start_shorthand(std::function<void(std::u16string_view)> tell_user);
// What the main loop waits on for a change in the folder; null when it cannot be watched.
HANDLE shorthand_change_handle();
// The folder changed: watches on, and waits for the file to be still before reading it again.
void on_shorthand_folder_changed();
// How long the main loop may sleep before run_shorthand_due has something to do; INFINITE
// while no change waits.
DWORD shorthand_wait_ms();
// Reads the file if its time has come. A file that is refused keeps the table in use, and the
// user is told why once, in a balloon of the tray icon.
void run_shorthand_due();
void stop_shorthand();

const ShorthandStatus& shorthand_status();

// What the user must be told about the shorthand file read last; empty when nothing.
std::u16string shorthand_notice_text();

// Opens the file in the user's text editor, creating it with two example lines when missing.
void edit_shorthand();

}  // namespace hv::app
