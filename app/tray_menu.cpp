/*
 * Builds the tray menu as a tree of plain items from the settings, and carries out the command the
 * user picks on those same settings. tray_menu_items reads the settings and the name of the
 * application in front. apply_tray_command edits the settings and returns what the caller still
 * has to do. The two are linked by the command ids: the code-table commands are worked out from
 * each table's position, and the sending commands from one table used in both directions.
 */
#include "app/tray_menu.h"

#include <algorithm>
#include <array>
#include <utility>

#include "settings/lower_case.h"
#include "ui/ui_text.h"

namespace hv::app {

namespace {

// The tables by the names their users know them by; the same in every language.
std::u16string_view code_table_label(charset::Charset table) {
    // Covers every table; the empty return after the switch is reached only by a value outside the
    // enumeration.
    switch (table) {
        case charset::Charset::Unicode:
            return u"Unicode";
        case charset::Charset::UnicodeNfd:
            return u"Unicode NFD";
        case charset::Charset::Cp1258:
            return u"Windows-1258";
        case charset::Charset::Tcvn3:
            return u"TCVN3 (ABC)";
        case charset::Charset::Vni:
            return u"VNI-Windows";
        case charset::Charset::Viscii:
            return u"VISCII";
        case charset::Charset::Viqr:
            return u"VIQR";
    }
    return u"";
}

// The ways the tray offers, each with its command and its text.
struct SendingChoice {
    SendMode mode;
    TrayCommand command;
    TextId text;
};
// Used by the menu builder, which marks the entry whose mode is chosen, and by apply_tray_command,
// which maps a command back to its mode; the order here is the order shown in the submenu.
constexpr std::array<SendingChoice, 6> sending_choices = {{
    {SendMode::Automatic, TrayCommand::SendAutomatic, TextId::SendAutomatic},
    {SendMode::Standard, TrayCommand::SendStandard, TextId::SendStandard},
    {SendMode::Fast, TrayCommand::SendFast, TextId::SendFast},
    {SendMode::Paced, TrayCommand::SendPaced, TextId::SendPaced},
    {SendMode::Select, TrayCommand::SendSelect, TextId::SendSelect},
    {SendMode::Clipboard, TrayCommand::SendClipboard, TextId::SendClipboard},
}};

// Each option a check mark; the submenu keeps the main menu as short as it was.
TrayMenuItem typing_options_submenu(const Settings& settings) {
    // Command None with a non-empty submenu makes this an item that opens a submenu; each child
    // shows its flag's current value as its check mark and is not a radio item, so each toggles on
    // its own.
    TrayMenuItem options{TrayCommand::None, ui_text(TextId::TypingOptionsMenu)};
    options.submenu = {
        {TrayCommand::ToggleQuickTelex, ui_text(TextId::QuickTelexItem), settings.quick_telex},
        {TrayCommand::ToggleQuickStart, ui_text(TextId::QuickStartItem), settings.quick_start},
        {TrayCommand::ToggleQuickEnd, ui_text(TextId::QuickEndItem), settings.quick_end},
        {TrayCommand::ToggleSentenceCapital, ui_text(TextId::SentenceCapitalItem),
         settings.sentence_capital},
        {TrayCommand::ToggleEscRestores, ui_text(TextId::EscRestoresItem), settings.esc_restores},
        {TrayCommand::ToggleComposeInjected, ui_text(TextId::ComposeInjectedItem),
         settings.compose_injected},
    };
    return options;
}

// The flag a typing option's command turns over; nullptr for any other command.
bool* typing_option(TrayCommand command, Settings& settings) {
    // apply_tray_command asks this first, so the six typing-option toggles are flipped here and
    // never take effect in its switch.
    switch (command) {
        case TrayCommand::ToggleQuickTelex:
            return &settings.quick_telex;
        case TrayCommand::ToggleQuickStart:
            return &settings.quick_start;
        case TrayCommand::ToggleQuickEnd:
            return &settings.quick_end;
        case TrayCommand::ToggleSentenceCapital:
            return &settings.sentence_capital;
        case TrayCommand::ToggleEscRestores:
            return &settings.esc_restores;
        case TrayCommand::ToggleComposeInjected:
            return &settings.compose_injected;
        default:
            return nullptr;
    }
}

}  // namespace

TrayCommand code_table_command(charset::Charset table) {
    // Relies on the UseUnicode to UseViqr ids being consecutive and in the order of the Charset
    // values: the table's value is added to UseUnicode, so a table whose value is 2 gives id 14.
    return static_cast<TrayCommand>(static_cast<unsigned>(TrayCommand::UseUnicode) +
                                    static_cast<unsigned>(table));
}

std::u16string current_app_item_text(std::u16string_view app_name) {
    return ui_text_with(TextId::MenuOffInApp, app_name);
}

std::u16string sending_item_text(std::u16string_view app_name) {
    return ui_text_with(TextId::MenuSendingInApp, app_name);
}

std::vector<TrayMenuItem> tray_menu_items(const Settings& settings,
                                          std::u16string_view switch_key_name,
                                          std::u16string_view app_name) {
    std::vector<TrayMenuItem> items;
    std::u16string toggle = ui_text(TextId::MenuVietnameseTyping);
    // The tab puts the switch key's name after the label inside the same item.
    toggle += u'\t';
    toggle += switch_key_name;
    items.push_back({TrayCommand::ToggleTyping, toggle, settings.enabled});
    // Without an application name, neither the exclusion item nor the sending submenu is added, so
    // Remember per app directly follows the typing toggle.
    if (!app_name.empty()) {
        items.push_back({TrayCommand::ToggleCurrentApp, current_app_item_text(app_name),
                         settings.is_excluded(app_name)});
    }
    items.push_back({TrayCommand::ToggleRememberPerApp, ui_text(TextId::MenuRememberPerApp),
                     settings.remember_per_app});
    if (!app_name.empty()) {
        TrayMenuItem sending{TrayCommand::None, sending_item_text(app_name)};
        // The mode stored for this application; the choice whose mode equals it is checked, and
        // all six are radio items.
        const SendMode chosen = chosen_send_mode(settings.send_modes, app_name);
        for (const SendingChoice& choice : sending_choices) {
            sending.submenu.push_back(
                {choice.command, ui_text(choice.text), chosen == choice.mode, true});
        }
        items.push_back(std::move(sending));
    }
    // An item left at its defaults, command None with no submenu, stands for a separator.
    items.push_back({});
    // Any method other than Telex marks VNI, so one of the two radio items is always checked.
    const bool telex = settings.method == InputMethod::Telex;
    items.push_back({TrayCommand::UseTelex, u"Telex", telex, true});
    items.push_back({TrayCommand::UseVni, u"VNI", !telex, true});
    TrayMenuItem tables{TrayCommand::None, ui_text(TextId::MenuCodeTable)};
    // One entry per table in all_charsets, each with the command derived from its value, which
    // apply_tray_command turns back into the table.
    for (charset::Charset table : charset::all_charsets) {
        tables.submenu.push_back({code_table_command(table),
                                  std::u16string(code_table_label(table)),
                                  settings.code_table == table, true});
    }
    items.push_back(std::move(tables));
    items.push_back({});
    items.push_back(
        {TrayCommand::ToggleShorthand, ui_text(TextId::ExpandShorthandItem), settings.shorthand});
    items.push_back({TrayCommand::EditShorthand, ui_text(TextId::EditShorthandItem)});
    items.push_back(
        {TrayCommand::ToggleKeepEnglish, ui_text(TextId::KeepEnglishItem), settings.keep_english});
    items.push_back(typing_options_submenu(settings));
    items.push_back({});
    items.push_back({TrayCommand::ConvertClipboard, ui_text(TextId::ConvertClipboardItem)});
    items.push_back({});
    // The fifth field marks Settings as bold, the default item.
    items.push_back({TrayCommand::ShowSettings, ui_text(TextId::MenuSettings), false, false, true});
    items.push_back({TrayCommand::Exit, ui_text(TextId::MenuExit)});
    return items;
}

void toggle_excluded_app(Settings& settings, std::u16string_view app_name) {
    // The name goes through lower_case before both the search and the insertion, so the stored
    // form and the form looked up match.
    const std::u16string name = lower_case(app_name);
    auto& apps = settings.excluded_apps;
    const auto found = std::find(apps.begin(), apps.end(), name);
    if (found != apps.end()) {
        // erase keeps the order of the remaining names; only the first match is removed, and this
        // function never adds a name that is already there.
        apps.erase(found);
    } else {
        apps.push_back(name);
    }
}

TrayFollowUp apply_tray_command(TrayCommand command, Settings& settings,
                                std::u16string_view app_name) {
    // The typing options are handled before the switch by flipping the flag they point at; their
    // cases in the switch only break.
    if (bool* option = typing_option(command, settings)) {
        *option = !*option;
        return TrayFollowUp::Save;
    }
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
            // Without an application in front there is nothing to exclude and nothing to save.
            if (app_name.empty()) {
                return TrayFollowUp::Nothing;
            }
            toggle_excluded_app(settings, app_name);
            return TrayFollowUp::Save;
        case TrayCommand::ToggleRememberPerApp:
            settings.remember_per_app = !settings.remember_per_app;
            return TrayFollowUp::Save;
        case TrayCommand::UseUnicode:
        case TrayCommand::UseUnicodeNfd:
        case TrayCommand::UseCp1258:
        case TrayCommand::UseTcvn3:
        case TrayCommand::UseVniTable:
        case TrayCommand::UseViscii:
        case TrayCommand::UseViqr:
            // The inverse of code_table_command: the command's distance from UseUnicode indexes
            // all_charsets, so UseCp1258, id 14, picks index 2.
            settings.code_table =
                charset::all_charsets[static_cast<unsigned>(command) -
                                      static_cast<unsigned>(TrayCommand::UseUnicode)];
            return TrayFollowUp::Save;
        case TrayCommand::SendAutomatic:
        case TrayCommand::SendStandard:
        case TrayCommand::SendFast:
        case TrayCommand::SendPaced:
        case TrayCommand::SendSelect:
        case TrayCommand::SendClipboard:
            if (app_name.empty()) {
                return TrayFollowUp::Nothing;
            }
            // The command is one of the six listed in sending_choices, so exactly one choice
            // matches, and its mode is stored for this application.
            for (const SendingChoice& choice : sending_choices) {
                if (choice.command == command) {
                    choose_send_mode(settings.send_modes, app_name, choice.mode);
                }
            }
            return TrayFollowUp::Save;
        case TrayCommand::ToggleQuickTelex:
        case TrayCommand::ToggleQuickStart:
        case TrayCommand::ToggleQuickEnd:
        case TrayCommand::ToggleSentenceCapital:
        case TrayCommand::ToggleEscRestores:
        case TrayCommand::ToggleComposeInjected:
        case TrayCommand::None:
            break;
    }
    // Reached by None, by the typing-option cases and by any value outside the enumeration;
    // nothing is changed and nothing is saved.
    return TrayFollowUp::Nothing;
}

}  // namespace hv::app
