#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.h"

// The tray icon's right-click menu as data, and what its commands do to the settings.
namespace hv::app {

// The menu's command ids; 0 is what a dismissed menu returns.
enum class TrayCommand : unsigned {
    None = 0,
    ToggleTyping = 1,
    UseTelex = 2,
    UseVni = 3,
    ShowSettings = 4,
    Exit = 5,
    ToggleCurrentApp = 6,
    ToggleShorthand = 7,
    EditShorthand = 8,
    ToggleKeepEnglish = 9,
    ToggleRememberPerApp = 10,
    ConvertClipboard = 11,
    // One per code table, in the order of charset::all_charsets.
    UseUnicode = 12,
    UseUnicodeNfd = 13,
    UseCp1258 = 14,
    UseTcvn3 = 15,
    UseVniTable = 16,
    UseViscii = 17,
    UseViqr = 18,
    // The typing options submenu.
    ToggleQuickTelex = 19,
    ToggleQuickStart = 20,
    ToggleQuickEnd = 21,
    ToggleSentenceCapital = 22,
    ToggleEscRestores = 23,
    ToggleComposeInjected = 24,
    // The way of sending for the application in front, in the order of the tray's submenu.
    SendAutomatic = 40,
    SendStandard = 41,
    SendFast = 42,
    SendPaced = 43,
    SendSelect = 44,
    SendClipboard = 45,
};

// The command that chooses a code table.
TrayCommand code_table_command(charset::Charset table);

struct TrayMenuItem {
    TrayCommand command = TrayCommand::None;  // None: a separator, or a submenu
    std::u16string text;
    bool checked = false;
    bool radio = false;  // one of a group of which exactly one item is marked
    bool bold = false;   // the default item
    // Not empty: the item opens these, and its command is None.
    std::vector<TrayMenuItem> submenu{};
};

// The entries from top to bottom. The per-application entries are there only when app_name is
// not empty: typing off there, which "Remember on / off for each app" follows, and after that
// the submenu of its ways of sending with the one chosen marked. The code tables are a submenu
// after the input methods, the chosen one marked; the typing options a submenu after Keep English.
std::vector<TrayMenuItem> tray_menu_items(const Settings& settings,
                                          std::u16string_view switch_key_name,
                                          std::u16string_view app_name);

// "Vietnamese typing off in %s" with its first "%s" replaced by the application's name.
std::u16string current_app_item_text(std::u16string_view app_name);
// "Sending in %s" with its first "%s" replaced by the application's name.
std::u16string sending_item_text(std::u16string_view app_name);

// Adds the application to the excluded ones (lower-cased) or removes it when it is there,
// keeping the order of the others.
void toggle_excluded_app(Settings& settings, std::u16string_view app_name);

// What is left to do after a command: store the edited settings, open the window, or end.
enum class TrayFollowUp { Nothing, Save, ShowSettings, Exit, EditShorthand, ConvertClipboard };

// Carries out a command on the live settings; the caller then does the follow-up.
TrayFollowUp apply_tray_command(TrayCommand command, Settings& settings,
                                std::u16string_view app_name);

}  // namespace hv::app
