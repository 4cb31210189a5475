#include "app/win32/tray_icon.h"

#include <shellapi.h>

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

void show_tray_menu() {
    Settings& settings = live_settings();
    const std::u16string app_name = typer::current_app_name();
    const OwnedMenu menu(CreatePopupMenu());
    if (!menu) {
        return;
    }
    const auto items = tray_menu_items(settings, switch_key_display_name(settings), app_name);
    for (const TrayMenuItem& item : items) {
        if (item.command == TrayCommand::None) {
            AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const UINT check = item.checked && !item.radio ? MF_CHECKED : MF_UNCHECKED;
        AppendMenuW(menu.get(), MF_STRING | check, static_cast<UINT>(item.command),
                    as_wide(item.text));
    }
    // Marks and the default item once every item is in place, since they address a range.
    for (const TrayMenuItem& item : items) {
        const auto id = static_cast<UINT>(item.command);
        if (item.checked && item.radio) {
            CheckMenuRadioItem(menu.get(), static_cast<UINT>(TrayCommand::UseTelex),
                               static_cast<UINT>(TrayCommand::UseVni), id, MF_BYCOMMAND);
        }
        if (item.bold) {
            SetMenuDefaultItem(menu.get(), id, FALSE);
        }
    }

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
