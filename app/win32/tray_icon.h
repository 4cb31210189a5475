#pragma once

#include <windows.h>

#include <string_view>

#include "app/win32/clipboard.h"
#include "settings/settings.h"
#include "win32/owned_handles.h"

// The notification-area icon of the main window: "V" on a cyan tag while Vietnamese typing is
// on, "E" on a lavender tag while it is off. Main thread only.
namespace hv::app {

// What the icon needs from the program that shows it, handed in at its construction.
class TrayIconOwner {
  public:
    virtual ~TrayIconOwner() = default;
    // The live settings record, for reading and editing in place; save_settings after an edit.
    virtual Settings& live_settings() = 0;
    // Stores the live record and brings everything up to date, the icon included.
    virtual void save_settings() = 0;
    virtual void show_settings_window() = 0;
};

class TrayIcon {
  public:
    // The icon of `window`, which receives its callback message (AppMessage::TrayCallback) and
    // is destroyed by the menu's Exit. `owner` must outlive the icon.
    TrayIcon(HWND window, TrayIconOwner& owner);

    // Draws the two icons anew at the system's small-icon size (after a change of taskbar).
    void make_icons();
    // Adds the icon to the notification area, as the live settings show it.
    void add();
    // Brings the tooltip and picture to the live settings and the interface language.
    void update();
    // Removes the icon from the notification area.
    void remove();
    // Shows `text` as a warning balloon (a notification on Windows 10 and 11) of the icon,
    // without waiting for the user.
    void show_notice(std::u16string_view text);
    // The icon's callback message arrived with this lParam: a click switches typing, a right
    // click shows the menu and carries out the chosen command.
    void on_callback(LPARAM lparam);
    // AppMessage::ClipboardConverted arrived: the converted clipboard is written back.
    void on_clipboard_converted();

  private:
    void notify(DWORD action);
    void show_menu();

    HWND window_;
    TrayIconOwner& owner_;
    OwnedIcon vietnamese_icon_;
    OwnedIcon english_icon_;
    ClipboardConverter clipboard_;
};

// A new icon of size x size pixels, or null when its bitmap cannot be made.
HICON draw_tray_icon(bool vietnamese, int size);

}  // namespace hv::app
