#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/settings.h"

namespace hv {

// Where the record is stored, under HKEY_CURRENT_USER.
inline constexpr std::u16string_view settings_key_path = u"Software\\Halverin";

// The stored values, in the order in which they are read.
namespace setting_names {
inline constexpr std::u16string_view enabled = u"Enabled";
inline constexpr std::u16string_view method = u"Method";
inline constexpr std::u16string_view modern_tone = u"ModernTone";
inline constexpr std::u16string_view auto_restore = u"AutoRestore";
inline constexpr std::u16string_view ui_language = u"UiLanguage";
inline constexpr std::u16string_view switch_key = u"SwitchKey";
inline constexpr std::u16string_view custom_key_mods = u"CustomKeyMods";
inline constexpr std::u16string_view custom_key_vk = u"CustomKeyVk";
inline constexpr std::u16string_view off_in_fullscreen = u"OffInFullscreen";
inline constexpr std::u16string_view excluded_apps = u"ExcludedApps";
inline constexpr std::u16string_view shorthand = u"Shorthand";
inline constexpr std::u16string_view keep_english = u"KeepEnglish";
inline constexpr std::u16string_view autocomplete = u"ClearSelection";
inline constexpr std::u16string_view remember_per_app = u"RememberPerApp";
inline constexpr std::u16string_view app_states = u"AppStates";
inline constexpr std::u16string_view code_table = u"CodeTable";
inline constexpr std::u16string_view send_modes = u"SendModes";
inline constexpr std::u16string_view quick_telex = u"QuickTelex";
inline constexpr std::u16string_view quick_start = u"QuickStart";
inline constexpr std::u16string_view quick_end = u"QuickEnd";
inline constexpr std::u16string_view sentence_capital = u"SentenceCapital";
inline constexpr std::u16string_view esc_restores = u"EscRestores";
inline constexpr std::u16string_view compose_injected = u"OtherProgramsKeys";
}  // namespace setting_names

// Reads stored values. Absent means missing, of another type or unreadable.
class SettingsSource {
  public:
    virtual ~SettingsSource() = default;
    // A 32-bit number stored as such.
    virtual std::optional<std::uint32_t> read_number(std::u16string_view name) const = 0;
    // The code units of a stored string, as stored: they may hold NULs or lack the final one.
    virtual std::optional<std::u16string> read_text(std::u16string_view name) const = 0;
};

// Writes values; failures are the sink's own business.
class SettingsSink {
  public:
    virtual ~SettingsSink() = default;
    virtual void write_number(std::u16string_view name, std::uint32_t value) = 0;
    // Stored with its terminating NUL.
    virtual void write_text(std::u16string_view name, std::u16string_view text) = 0;
};

// Every value read by its rule, then the record's invariants enforced. Never fails: what cannot
// be read takes its default.
Settings read_settings(const SettingsSource& source);

// All twenty-three values, in a fixed order, whether or not they changed.
void write_settings(const Settings& settings, SettingsSink& sink);

// The record as read_settings gives it back after write_settings: what storing keeps of it.
Settings as_stored(const Settings& settings);

}  // namespace hv
