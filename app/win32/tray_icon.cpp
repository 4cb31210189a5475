#include "app/win32/tray_icon.h"

#include <shellapi.h>

#include <algorithm>
#include <vector>

#include "app/app_message.h"
#include "app/win32/app_services.h"
#include "app/win32/clipboard.h"
#include "app/win32/shorthand_file.h"
#include "app/tray_menu.h"
#include "app/tray_tooltip.h"
#include "settings/win32/key_names.h"
#include "win32/wide_text.h"
#include "win32/owned_handles.h"
#include "typer/win32/typer.h"
#include "ui/win32/settings_window.h"

namespace hv::app {

namespace {

constexpr UINT tray_icon_id = 1;

OwnedIcon vietnamese_icon;
OwnedIcon english_icon;

// The tooltip, the icon of the state and the callback message of the main window's icon.
NOTIFYICONDATAW registration() {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = main_window();
    data.uID = tray_icon_id;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP;
    data.uCallbackMessage = static_cast<UINT>(AppMessage::TrayCallback);
    data.hIcon = live_settings().enabled ? vietnamese_icon.get() : english_icon.get();
    lstrcpynW(data.szTip, as_wide(tray_tooltip(live_settings())), ARRAYSIZE(data.szTip));
    return data;
}

}  // namespace

void make_tray_icons() {
    const int size = GetSystemMetricsForDpi(SM_CXSMICON, GetDpiForSystem());
    vietnamese_icon.reset(draw_tray_icon(true, size));
    english_icon.reset(draw_tray_icon(false, size));
}

void update_tray_icon(DWORD action) {
    NOTIFYICONDATAW data = registration();
    Shell_NotifyIconW(action, &data);
    if (action == NIM_ADD) {
        data.uVersion = NOTIFYICON_VERSION_4;
        Shell_NotifyIconW(NIM_SETVERSION, &data);
    }
}

void refresh_tray_icon() {
    update_tray_icon(NIM_MODIFY);
}

void delete_tray_icon() {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = main_window();
    data.uID = tray_icon_id;
    Shell_NotifyIconW(NIM_DELETE, &data);
}

void show_tray_notice(std::u16string_view text) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = main_window();
    data.uID = tray_icon_id;
    data.uFlags = NIF_INFO;
    lstrcpynW(data.szInfo, wide(text).c_str(), ARRAYSIZE(data.szInfo));
    lstrcpynW(data.szInfoTitle, L"Halverin", ARRAYSIZE(data.szInfoTitle));
    data.dwInfoFlags = NIIF_WARNING;
    Shell_NotifyIconW(NIM_MODIFY, &data);
}

namespace {

// Fills `menu` with the items, a submenu for each item that has one. A submenu handed to the
// menu belongs to it and goes with it.
void fill_menu(HMENU menu, const std::vector<TrayMenuItem>& items) {
    for (const TrayMenuItem& item : items) {
        if (!item.submenu.empty()) {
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
        if (item.command == TrayCommand::None) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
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
            CheckMenuRadioItem(
                menu, method ? static_cast<UINT>(TrayCommand::UseTelex) : first_radio,
                method ? static_cast<UINT>(TrayCommand::UseVni) : last_radio, id, MF_BYCOMMAND);
        }
        if (item.bold) {
            SetMenuDefaultItem(menu, id, FALSE);
        }
    }
}

}  // namespace

void show_tray_menu() {
    Settings& settings = live_settings();
    const std::u16string app_name = typer::current_app_name();
    const OwnedMenu menu(CreatePopupMenu());
    if (!menu) {
        return;
    }
    fill_menu(menu.get(), tray_menu_items(settings, switch_key_display_name(settings), app_name));

    POINT cursor{};
    GetCursorPos(&cursor);
    SetForegroundWindow(main_window());
    const auto chosen = static_cast<TrayCommand>(
        TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, cursor.x,
                       cursor.y, 0, main_window(), nullptr));
    switch (apply_tray_command(chosen, settings, app_name)) {
        case TrayFollowUp::Save:
            save_settings();
            break;
        case TrayFollowUp::ShowSettings:
            ui::show_settings_window(program_services());
            break;
        case TrayFollowUp::Exit:
            DestroyWindow(main_window());
            break;
        case TrayFollowUp::EditShorthand:
            edit_shorthand();
            break;
        case TrayFollowUp::ConvertClipboard:
            show_tray_notice(convert_clipboard(main_window(), std::nullopt).message);
            break;
        case TrayFollowUp::Nothing:
            break;
    }
}

}  // namespace hv::app
