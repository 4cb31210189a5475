#pragma once

#include <windows.h>

#include <string_view>

// The notification-area icon of the main window: "V" on a cyan tag while Vietnamese typing is
// on, "E" on a lavender tag while it is off. Main thread only.
namespace hv::app {

// A new icon of size x size pixels, or null when its bitmap cannot be made.
HICON draw_tray_icon(bool vietnamese, int size);

// Draws the two icons anew at the system's small-icon size (after a change of taskbar).
void make_tray_icons();

// Adds (NIM_ADD) or updates (NIM_MODIFY) the icon from the live settings.
void update_tray_icon(DWORD action);

// Removes the icon from the notification area.
void delete_tray_icon();

// Shows `text` as a warning balloon (a notification on Windows 10 and 11) of the icon, without
// waiting for the user.
void show_tray_notice(std::u16string_view text);

// Shows the right-click menu at the cursor and carries out the chosen command.
void show_tray_menu();

}  // namespace hv::app
