#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charset/charset.h"
#include "engine/input_method.h"
#include "settings/app_states.h"
#include "settings/send_modes.h"

namespace hv {

// Which key combination turns Vietnamese typing on and off.
enum class SwitchKeyChoice : std::int32_t { CtrlShift = 0, AltZ = 1, AltShiftZ = 2, Custom = 3 };

// Modifiers of a key combination. Left and right keys of one kind are not told apart. Unscoped so
// that masks combine and test as plain numbers.
enum ModifierMask : std::uint32_t { ModCtrl = 1, ModAlt = 2, ModShift = 4, ModWin = 8 };

// Every choice a user can make. A plain value: copied whole between owners, never shared.
//
// Records read from storage always hold: switch_key 0..3, and Custom only with a valid custom
// pair; custom_key_mods 0..15; custom_key_vk 0..255; method 0 or 1; excluded_apps entries
// non-empty, lower case, without leading or trailing blanks, each once, in first-seen order.
struct Settings {
    bool enabled = true;
    InputMethod method = InputMethod::Telex;
    bool modern_tone = false;
    bool auto_restore = true;
    std::u16string ui_language;  // "en", "vi", "ja", or empty to follow Windows
    SwitchKeyChoice switch_key = SwitchKeyChoice::CtrlShift;
    std::uint32_t custom_key_mods = 0;  // ModifierMask bits
    std::uint32_t custom_key_vk = 0;    // virtual-key code
    bool off_in_fullscreen = true;
    std::vector<std::u16string> excluded_apps;  // executable file names, e.g. u"notepad.exe"
    bool shorthand = true;      // the user's abbreviations are expanded at word ends
    bool keep_english = false;  // common English words are shown as typed at word ends
    // Autocomplete: every edit that erases first clears the completion a field selected after
    // the caret (address bars), so that it goes instead of the user's text.
    bool autocomplete = true;
    // Typing on or off follows the application in front, as the user last switched it there.
    bool remember_per_app = false;
    std::vector<AppState> app_states;  // oldest first, at most max_app_states
    // The form text is typed in: Unicode, or the code table of a legacy font or encoding.
    charset::Charset code_table = charset::Charset::Unicode;
    // How corrections are sent, per application the user chose for; the others are automatic.
    std::vector<AppSendMode> send_modes;  // oldest choice first, at most max_send_modes
    // Typing options that users of other Vietnamese typing programs expect.
    bool quick_telex = false;       // cc ch, gg gi, kk kh, nn ng, pp ph, qq qu, tt th at a start
    bool quick_start = false;       // f ph, j gi, w qu at a word's start, where a syllable follows
    bool quick_end = false;         // g ng, h nh, k ch at a word's end, where that is a syllable
    bool sentence_capital = false;  // the first letter of a sentence typed as a capital
    bool esc_restores = false;      // Esc shows the word being typed as its keys
    // Keys injected by other programs (on-screen keyboards, password managers) are composed.
    bool compose_injected = true;

    // True when the executable file name (no directory) is in excluded_apps, ignoring case.
    bool is_excluded(std::u16string_view app_name) const;

    bool operator==(const Settings&) const = default;
};

// Typing was switched on or off while `app` was in front (the application the user worked in
// last): while remember_per_app is on, the new state is remembered for it.
void note_typing_switch(Settings& settings, std::u16string_view app);
// The state typing takes now that `app` came to the front: its remembered state, when
// remember_per_app is on and that differs from enabled.
std::optional<bool> typing_state_for_app(const Settings& settings, std::u16string_view app);

// The interface language to show: ui_language when it is exactly "en", "vi" or "ja", else the
// one that follows from the user's default UI language (a LANGID): Japanese gives "ja",
// Vietnamese "vi", anything else "en".
std::u16string effective_ui_language(const Settings& settings,
                                     std::uint16_t user_default_ui_language);

// A custom switch key needs Ctrl, Alt or Win and a key that is not itself a modifier or lock.
bool is_valid_switch_combo(std::uint32_t mods, std::uint32_t vk);

// What the system knows about key names; the Windows build answers with MapVirtualKeyW and
// GetKeyNameTextW, tests with a fake.
class KeyNames {
  public:
    virtual ~KeyNames() = default;
    // The scan code of a virtual key, 0 when it has none.
    virtual std::uint32_t scan_code(std::uint32_t vk) const = 0;
    // The name of the key described by a key message's lParam; empty when the system has none.
    virtual std::u16string key_name(std::int32_t key_lparam) const = 0;
};

// "Ctrl+Alt+V", "Shift+Win+F1", "Ctrl+0xE8": modifier prefix in a fixed order, then the key.
std::u16string combo_display_name(std::uint32_t mods, std::uint32_t vk, const KeyNames& keys);
// The name of the chosen switch key; empty for an invalid custom pair or an unknown choice.
std::u16string switch_key_display_name(const Settings& settings, const KeyNames& keys);

}  // namespace hv
