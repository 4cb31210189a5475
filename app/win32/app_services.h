#pragma once

#include <windows.h>

#include <string>

#include "settings/settings.h"
#include "ui/win32/program_services.h"

// What the resident program offers the settings window. Every call is made on the main thread.
namespace hv::app {

// The live settings record, for reading and editing in place; call save_settings after an edit.
Settings& live_settings();

// Stores the live record in the registry; the registry watch then brings everything up to date.
void save_settings();

// Starts recording a new custom switch key; the pipeline reports it to the main window.
void begin_key_capture();

// Stops a recording in progress; does nothing when none is in progress.
void cancel_key_capture();

bool is_capturing_key();

// The hidden main window that receives the tray icon's and the pipeline's messages.
HWND main_window();

// The program's icon at the system's small-icon size, or at the default size.
HICON app_icon(bool small_size);

// Rebuilds the tray icon's tooltip and picture from the live settings and the interface language.
void refresh_tray_icon();

// True while the other maker's Vietnamese typing program runs on this machine.
bool is_unikey_running();

// All of the above that the settings window uses, for handing to it.
ui::ProgramServices& program_services();

// What the user must be told about the shorthand file read last; empty when nothing.
std::u16string shorthand_notice_text();

}  // namespace hv::app
