/*
 * Converts Settings to and from named values. read_settings asks a SettingsSource for each value
 * by name and repairs or defaults any that is missing, of the wrong type or out of range.
 * write_settings hands every field to a SettingsSink. Lists and the code table travel as text
 * through the parse and format functions of their own files. as_stored runs a write then a read
 * through ValuesInMemory, an in-memory source and sink, giving the settings exactly as they would
 * read back after saving.
 */
#include "settings/settings_store.h"

#include <map>
#include <variant>

#include "settings/app_states.h"
#include "settings/excluded_apps.h"
#include "settings/send_modes.h"

namespace hv {

namespace {

// "Enabled", "AutoRestore", "OffInFullscreen", "Shorthand", "ClearSelection",
// "OtherProgramsKeys": on unless
// stored as 0.
bool on_unless_zero(std::optional<std::uint32_t> value) {
    // A missing value, whether not stored or stored as text, counts as on.
    return !value || *value != 0;
}

// "ModernTone", "KeepEnglish", "RememberPerApp" and the typing options: on only when stored as
// non-zero.
bool on_if_nonzero(std::optional<std::uint32_t> value) {
    // A missing value counts as off.
    return value && *value != 0;
}

// A stored string ends at its first NUL; whatever follows is not part of the text.
std::u16string up_to_nul(std::optional<std::u16string> text) {
    if (!text) {
        return {};
    }
    // With no NUL, find gives npos and substr(0, npos) keeps the whole text.
    return text->substr(0, text->find(u'\0'));
}

// "CodeTable": a table's name (unicode, unicode-nfd, cp1258, tcvn3, vni, viscii, viqr), anything
// else Unicode.
charset::Charset code_table_named(const std::u16string& name) {
    std::string narrow;
    for (char16_t unit : name) {
        // A NUL or non-ASCII unit cannot be part of a table name, and narrowing one unit to one
        // char is exact only for ASCII, so such text gives Unicode at once.
        if (unit == 0 || unit > 0x7F) {
            return charset::Charset::Unicode;
        }
        narrow.push_back(static_cast<char>(unit));
    }
    return charset::charset_named(narrow).value_or(charset::Charset::Unicode);
}

std::u16string code_table_name(charset::Charset table) {
    const std::string_view name = charset::charset_name(table);
    // Each char becomes one code unit of the same value.
    return std::u16string(name.begin(), name.end());
}

// Values kept by name and read back by type, as the registry keeps them.
class ValuesInMemory final : public SettingsSource, public SettingsSink {
  public:
    std::optional<std::uint32_t> read_number(std::u16string_view name) const override {
        const auto it = values_.find(name);
        // A value stored under the name as text reads as no number, as a registry value of another
        // type would, so read_settings falls back to its default.
        if (it == values_.end() || !std::holds_alternative<std::uint32_t>(it->second)) {
            return std::nullopt;
        }
        return std::get<std::uint32_t>(it->second);
    }
    std::optional<std::u16string> read_text(std::u16string_view name) const override {
        const auto it = values_.find(name);
        if (it == values_.end() || !std::holds_alternative<std::u16string>(it->second)) {
            return std::nullopt;
        }
        return std::get<std::u16string>(it->second);
    }
    void write_number(std::u16string_view name, std::uint32_t value) override {
        // insert_or_assign replaces a value of either type, so the latest write wins even when it
        // changes the type.
        values_.insert_or_assign(std::u16string(name), value);
    }
    void write_text(std::u16string_view name, std::u16string_view text) override {
        values_.insert_or_assign(std::u16string(name), std::u16string(text));
    }

  private:
    // std::less<> lets find take a u16string_view without building a string.
    std::map<std::u16string, std::variant<std::uint32_t, std::u16string>, std::less<>> values_;
};

}  // namespace

Settings read_settings(const SettingsSource& source) {
    namespace names = setting_names;
    Settings settings;
    settings.enabled = on_unless_zero(source.read_number(names::enabled));
    // Only exactly 1 means VNI; a missing value, 0 or any other number gives Telex.
    settings.method =
        source.read_number(names::method) == 1u ? InputMethod::VNI : InputMethod::Telex;
    settings.modern_tone = on_if_nonzero(source.read_number(names::modern_tone));
    settings.auto_restore = on_unless_zero(source.read_number(names::auto_restore));
    settings.ui_language = up_to_nul(source.read_text(names::ui_language));
    const std::uint32_t switch_key = source.read_number(names::switch_key).value_or(0);
    // An out-of-range number such as 5 falls back to Ctrl+Shift rather than becoming an enum value
    // with no name.
    settings.switch_key =
        switch_key < 4 ? static_cast<SwitchKeyChoice>(switch_key) : SwitchKeyChoice::CtrlShift;
    // The masks keep the documented ranges: modifiers 0..15 and key 0..255, so a stored 0x1FF key
    // reads as 0xFF.
    settings.custom_key_mods = source.read_number(names::custom_key_mods).value_or(0) & 0xF;
    settings.custom_key_vk = source.read_number(names::custom_key_vk).value_or(0) & 0xFF;
    // Checked after masking, so Custom is kept only with a pair that is valid as it will be used.
    if (settings.switch_key == SwitchKeyChoice::Custom &&
        !is_valid_switch_combo(settings.custom_key_mods, settings.custom_key_vk)) {
        settings.switch_key = SwitchKeyChoice::CtrlShift;
    }
    settings.off_in_fullscreen = on_unless_zero(source.read_number(names::off_in_fullscreen));
    settings.excluded_apps = parse_excluded_apps(up_to_nul(source.read_text(names::excluded_apps)));
    settings.shorthand = on_unless_zero(source.read_number(names::shorthand));
    settings.keep_english = on_if_nonzero(source.read_number(names::keep_english));
    settings.autocomplete = on_unless_zero(source.read_number(names::autocomplete));
    settings.remember_per_app = on_if_nonzero(source.read_number(names::remember_per_app));
    // An app-states text with any bad piece reads as an empty list, while a bad send-modes piece
    // only loses itself.
    settings.app_states = parse_app_states(up_to_nul(source.read_text(names::app_states)));
    settings.code_table = code_table_named(up_to_nul(source.read_text(names::code_table)));
    settings.send_modes = parse_send_modes(up_to_nul(source.read_text(names::send_modes)));
    settings.quick_telex = on_if_nonzero(source.read_number(names::quick_telex));
    settings.quick_start = on_if_nonzero(source.read_number(names::quick_start));
    settings.quick_end = on_if_nonzero(source.read_number(names::quick_end));
    settings.sentence_capital = on_if_nonzero(source.read_number(names::sentence_capital));
    settings.esc_restores = on_if_nonzero(source.read_number(names::esc_restores));
    settings.compose_injected = on_unless_zero(source.read_number(names::compose_injected));
    return settings;
}

void write_settings(const Settings& settings, SettingsSink& sink) {
    namespace names = setting_names;
    sink.write_number(names::enabled, settings.enabled ? 1 : 0);
    sink.write_number(names::method, settings.method == InputMethod::VNI ? 1 : 0);
    sink.write_number(names::modern_tone, settings.modern_tone ? 1 : 0);
    sink.write_number(names::auto_restore, settings.auto_restore ? 1 : 0);
    // Written as the enum's number, which read_settings maps back through its below-4 check.
    sink.write_number(names::switch_key, static_cast<std::uint32_t>(settings.switch_key));
    sink.write_number(names::custom_key_mods, settings.custom_key_mods);
    sink.write_number(names::custom_key_vk, settings.custom_key_vk);
    sink.write_number(names::off_in_fullscreen, settings.off_in_fullscreen ? 1 : 0);
    // format_excluded_apps normalises first, so the text holds exactly what parse_excluded_apps
    // will give back.
    sink.write_text(names::excluded_apps, format_excluded_apps(settings.excluded_apps));
    sink.write_text(names::ui_language, settings.ui_language);
    sink.write_number(names::shorthand, settings.shorthand ? 1 : 0);
    sink.write_number(names::keep_english, settings.keep_english ? 1 : 0);
    sink.write_number(names::autocomplete, settings.autocomplete ? 1 : 0);
    sink.write_number(names::remember_per_app, settings.remember_per_app ? 1 : 0);
    sink.write_text(names::app_states, format_app_states(settings.app_states));
    sink.write_text(names::code_table, code_table_name(settings.code_table));
    sink.write_text(names::send_modes, format_send_modes(settings.send_modes));
    sink.write_number(names::quick_telex, settings.quick_telex ? 1 : 0);
    sink.write_number(names::quick_start, settings.quick_start ? 1 : 0);
    sink.write_number(names::quick_end, settings.quick_end ? 1 : 0);
    sink.write_number(names::sentence_capital, settings.sentence_capital ? 1 : 0);
    sink.write_number(names::esc_restores, settings.esc_restores ? 1 : 0);
    sink.write_number(names::compose_injected, settings.compose_injected ? 1 : 0);
}

Settings as_stored(const Settings& settings) {
    ValuesInMemory values;
    write_settings(settings, values);
    // The round trip applies every repair read_settings makes and every normalisation of the text
    // formats: an excluded entry "A.exe;b.exe" comes back as two lower-case entries.
    return read_settings(values);
}

}  // namespace hv
