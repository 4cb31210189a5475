/*
 * Shows the program's state in the notification area and turns clicks on it into changes of the
 * settings. TrayIcon reads and saves settings through its owner, draws the two state pictures in
 * make_icons, and sends add, modify and delete requests for a single icon named by the main window
 * and id 1. Clicks arrive in on_callback: a select event flips typing on or off and saves, while a
 * context-menu request builds the menu from tray_menu_items and acts on the chosen command. A
 * clipboard conversion started from the menu finishes in on_clipboard_converted.
 */
#include "app/win32/tray_icon.h"

#include <shellapi.h>

#include <algorithm>
#include <vector>

#include "app/app_message.h"
#include "app/win32/clipboard.h"
#include "app/win32/shorthand_file.h"
#include "app/tray_menu.h"
#include "app/tray_tooltip.h"
#include "settings/win32/key_names.h"
#include "win32/wide_text.h"
#include "typer/win32/typer.h"

namespace hv::app {

namespace {

// Together with the window, this id is how the shell knows the icon; icon_of puts the two on every
// request.
constexpr UINT tray_icon_id = 1;

// Names the icon of `window` to the shell.
NOTIFYICONDATAW icon_of(HWND window) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = window;
    data.uID = tray_icon_id;
    return data;
}

}  // namespace

// The clipboard helper gets the window and the ClipboardConverted message, which the window's
// handler routes back to on_clipboard_converted.
TrayIcon::TrayIcon(HWND window, TrayIconOwner& owner)
    : window_(window),
      owner_(owner),
      clipboard_(window, static_cast<UINT>(AppMessage::ClipboardConverted)) {}

void TrayIcon::on_clipboard_converted() {
    // An empty notice means there is nothing to tell the user.
    const std::u16string notice = clipboard_.finish();
    if (!notice.empty()) {
        show_notice(notice);
    }
}

// Adds or modifies the icon with the tooltip, the picture of the state and the callback message.
void TrayIcon::notify(DWORD action) {
    NOTIFYICONDATAW data = icon_of(window_);
    const Settings& settings = owner_.live_settings();
    // Under version 4, the standard tooltip appears only when NIF_SHOWTIP is set.
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP;
    data.uCallbackMessage = static_cast<UINT>(AppMessage::TrayCallback);
    data.hIcon = settings.enabled ? vietnamese_icon_.get() : english_icon_.get();
    // lstrcpynW cuts the tooltip to fit the field and always ends it with a NUL.
    lstrcpynW(data.szTip, as_wide(tray_tooltip(settings)), ARRAYSIZE(data.szTip));
    Shell_NotifyIconW(action, &data);
    // The version is set only after the add, and it changes how callbacks are packed: the event
    // comes in the low word of lparam, which is what on_callback reads.
    if (action == NIM_ADD) {
        data.uVersion = NOTIFYICON_VERSION_4;
        Shell_NotifyIconW(NIM_SETVERSION, &data);
    }
}

void TrayIcon::make_icons() {
    // Icons are sized for the system DPI; make_icons runs again when the taskbar is recreated.
    const int size = GetSystemMetricsForDpi(SM_CXSMICON, GetDpiForSystem());
    vietnamese_icon_.reset(draw_tray_icon(true, size));
    english_icon_.reset(draw_tray_icon(false, size));
}

void TrayIcon::add() {
    notify(NIM_ADD);
}

void TrayIcon::update() {
    notify(NIM_MODIFY);
}

void TrayIcon::remove() {
    NOTIFYICONDATAW data = icon_of(window_);
    Shell_NotifyIconW(NIM_DELETE, &data);
}

void TrayIcon::show_notice(std::u16string_view text) {
    NOTIFYICONDATAW data = icon_of(window_);
    // Only NIF_INFO is set, so this modify changes the balloon and leaves the picture and the
    // tooltip as they were.
    data.uFlags = NIF_INFO;
    lstrcpynW(data.szInfo, wide(text).c_str(), ARRAYSIZE(data.szInfo));
    lstrcpynW(data.szInfoTitle, L"Halverin", ARRAYSIZE(data.szInfoTitle));
    data.dwInfoFlags = NIIF_WARNING;
    Shell_NotifyIconW(NIM_MODIFY, &data);
}

void TrayIcon::on_callback(LPARAM lparam) {
    switch (LOWORD(lparam)) {
        case WM_CONTEXTMENU:
            show_menu();
            break;
        case NIN_SELECT:
        case NIN_KEYSELECT: {
            Settings& settings = owner_.live_settings();
            // Flips typing on or off in the live record, then saves it through the owner.
            settings.enabled = !settings.enabled;
            owner_.save_settings();
            break;
        }
        // Other events, such as mouse moves and balloon events, are ignored.
        default:
            break;
    }
}

namespace {

// Fills `menu` with the items, a submenu for each item that has one. A submenu handed to the
// menu belongs to it and goes with it.
void fill_menu(HMENU menu, const std::vector<TrayMenuItem>& items) {
    for (const TrayMenuItem& item : items) {
        if (!item.submenu.empty()) {
            // If the append fails, OwnedMenu destroys the submenu; release gives it to the parent
            // only on success, so it is never destroyed twice.
            OwnedMenu submenu(CreatePopupMenu());
            if (!submenu) {
                continue;
            }
            fill_menu(submenu.get(), item.submenu);
            if (AppendMenuW(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu.get()),
                            as_wide(item.text))) {
                static_cast<void>(submenu.release());
            }
            continue;
        }
        // An item with neither a command nor a submenu becomes a separator.
        if (item.command == TrayCommand::None) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        // Radio items are appended unchecked here; their mark is set below over a range.
        const UINT check = item.checked && !item.radio ? MF_CHECKED : MF_UNCHECKED;
        AppendMenuW(menu, MF_STRING | check, static_cast<UINT>(item.command), as_wide(item.text));
    }
    // Marks and the default item once every item is in place, since they address a range: the
    // radio items of one menu are numbered together.
    UINT first_radio = 0;
    UINT last_radio = 0;
    for (const TrayMenuItem& item : items) {
        if (item.radio) {
            const auto id = static_cast<UINT>(item.command);
            // Zero stands for no radio item yet. Radio ids 12, 10 and 11 give a first of 10 and a
            // last of 12.
            first_radio = first_radio == 0 ? id : std::min(first_radio, id);
            last_radio = std::max(last_radio, id);
        }
    }
    for (const TrayMenuItem& item : items) {
        const auto id = static_cast<UINT>(item.command);
        if (item.checked && item.radio) {
            // Telex and VNI are one group, the code tables another, each in its own menu.
            const bool method =
                item.command == TrayCommand::UseTelex || item.command == TrayCommand::UseVni;
            // CheckMenuRadioItem marks `id` with a bullet and clears the other items in the range.
            CheckMenuRadioItem(
                menu, method ? static_cast<UINT>(TrayCommand::UseTelex) : first_radio,
                method ? static_cast<UINT>(TrayCommand::UseVni) : last_radio, id, MF_BYCOMMAND);
        }
        // The bold item becomes the menu's default item, which the menu draws in bold.
        if (item.bold) {
            SetMenuDefaultItem(menu, id, FALSE);
        }
    }
}

}  // namespace

void TrayIcon::show_menu() {
    Settings& settings = owner_.live_settings();
    // Taken once, so the menu's text and the applied command name the same application.
    const std::u16string app_name = typer::current_app_name();
    const OwnedMenu menu(CreatePopupMenu());
    if (!menu) {
        return;
    }
    fill_menu(menu.get(), tray_menu_items(settings, switch_key_display_name(settings), app_name));

    POINT cursor{};
    GetCursorPos(&cursor);
    // The window has to be in the foreground for the menu to close when the user clicks elsewhere.
    SetForegroundWindow(window_);
    // TPM_RETURNCMD returns the chosen id, or 0 when the menu is dismissed, instead of posting
    // WM_COMMAND; TPM_NONOTIFY sends the window no menu notifications.
    const auto chosen = static_cast<TrayCommand>(
        TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, cursor.x,
                       cursor.y, 0, window_, nullptr));
    // apply_tray_command changes the settings in place and says what is left to do here.
    switch (apply_tray_command(chosen, settings, app_name)) {
        case TrayFollowUp::Save:
            owner_.save_settings();
            break;
        case TrayFollowUp::ShowSettings:
            owner_.show_settings_window();
            break;
        case TrayFollowUp::Exit:
            // Destroying the main window leads its WM_DESTROY handler to post the quit that ends
            // the message loop.
            DestroyWindow(window_);
            break;
        case TrayFollowUp::EditShorthand:
            edit_shorthand();
            break;
        case TrayFollowUp::ConvertClipboard:
            // A notice returned by start is shown at once; a finished conversion is reported
            // through on_clipboard_converted.
            if (const std::optional<std::u16string> notice = clipboard_.start()) {
                show_notice(*notice);
            }
            break;
        case TrayFollowUp::Nothing:
            break;
    }
}

}  // namespace hv::app
