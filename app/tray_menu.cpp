#include "app/tray_menu.h"

#include <algorithm>

#include "settings/lower_case.h"
#include "ui/ui_text.h"

namespace hv::app {

std::u16string current_app_item_text(std::u16string_view app_name) {
    std::u16string text = ui_text(TextId::MenuOffInApp);
    const auto slot = text.find(u"%s");
    if (slot != std::u16string::npos) {
        text.replace(slot, 2, app_name);
    }
    return text;
}

std::vector<TrayMenuItem> tray_menu_items(const Settings& settings,
                                          std::u16string_view switch_key_name,
                                          std::u16string_view app_name) {
    std::vector<TrayMenuItem> items;
    std::u16string toggle = ui_text(TextId::MenuVietnameseTyping);
    toggle += u'\t';
    toggle += switch_key_name;
    items.push_back({TrayCommand::ToggleTyping, toggle, settings.enabled});
    if (!app_name.empty()) {
        items.push_back({TrayCommand::ToggleCurrentApp, current_app_item_text(app_name),
                         settings.is_excluded(app_name)});
    }
    items.push_back({TrayCommand::ToggleRememberPerApp, ui_text(TextId::MenuRememberPerApp),
                     settings.remember_per_app});
    items.push_back({});
    const bool telex = settings.method == InputMethod::Telex;
    items.push_back({TrayCommand::UseTelex, u"Telex", telex, true});
    items.push_back({TrayCommand::UseVni, u"VNI", !telex, true});
    items.push_back({});
    items.push_back(
        {TrayCommand::ToggleShorthand, ui_text(TextId::ExpandShorthandItem), settings.shorthand});
    items.push_back({TrayCommand::EditShorthand, ui_text(TextId::EditShorthandItem)});
    items.push_back(
        {TrayCommand::ToggleKeepEnglish, ui_text(TextId::KeepEnglishItem), settings.keep_english});
    items.push_back({});
    items.push_back({TrayCommand::ConvertClipboard, ui_text(TextId::ConvertClipboardItem)});
    items.push_back({});
    items.push_back({TrayCommand::ShowSettings, ui_text(TextId::MenuSettings), false, false, true});
    items.push_back({TrayCommand::Exit, ui_text(TextId::MenuExit)});
    return items;
}

void toggle_excluded_app(Settings& settings, std::u16string_view app_name) {
    const std::u16string name = lower_case(app_name);
    auto& apps = settings.excluded_apps;
    const auto found = std::find(apps.begin(), apps.end(), name);
    if (found != apps.end()) {
        apps.erase(found);
    } else {
        apps.push_back(name);
    }
}

TrayFollowUp apply_tray_command(TrayCommand command, Settings& settings,
                                std::u16string_view app_name) {
    switch (command) {
        case TrayCommand::ToggleTyping:
            settings.enabled = !settings.enabled;
            return TrayFollowUp::Save;
        case TrayCommand::UseTelex:
            settings.method = InputMethod::Telex;
            return TrayFollowUp::Save;
        case TrayCommand::UseVni:
            settings.method = InputMethod::VNI;
            return TrayFollowUp::Save;
        case TrayCommand::ShowSettings:
            return TrayFollowUp::ShowSettings;
        case TrayCommand::ToggleShorthand:
            settings.shorthand = !settings.shorthand;
            return TrayFollowUp::Save;
        case TrayCommand::ToggleKeepEnglish:
            settings.keep_english = !settings.keep_english;
            return TrayFollowUp::Save;
        case TrayCommand::EditShorthand:
            return TrayFollowUp::EditShorthand;
        case TrayCommand::ConvertClipboard:
            return TrayFollowUp::ConvertClipboard;
        case TrayCommand::Exit:
            return TrayFollowUp::Exit;
        case TrayCommand::ToggleCurrentApp:
            if (app_name.empty()) {
                return TrayFollowUp::Nothing;
            }
            toggle_excluded_app(settings, app_name);
            return TrayFollowUp::Save;
        case TrayCommand::ToggleRememberPerApp:
            settings.remember_per_app = !settings.remember_per_app;
            return TrayFollowUp::Save;
        case TrayCommand::None:
            break;
    }
    return TrayFollowUp::Nothing;
}

}  // namespace hv::app
