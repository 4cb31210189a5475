/*
 * Carries out one settings-window control by its id. Most cases edit one field of the live
 * settings in place and then call save_settings, so each change is stored and applied at once. Key
 * recording goes through the program's capture calls, and the start-up entry and window commands
 * go through WindowServices. A language choice goes through pick_language, which also switches the
 * process-wide text language.
 */
#include "ui/settings_actions.h"

#include "ui/layout.h"
#include "ui/ui_text.h"

namespace hv::ui {

namespace {

// `index` is the language control's offset from LanguageEnglish, read against
// interface_languages(), so 0 picks English, 1 Vietnamese and 2 Japanese. The language is switched
// before save_settings and the refreshes, so the tray icon and the title read their texts in the
// new language.
void pick_language(int index, SettingsServices& program, WindowServices& window) {
    const char16_t* code = interface_languages()[index].code;
    program.live_settings().ui_language = code;
    set_interface_language(code);
    program.save_settings();
    // The tray and the title follow at once rather than at the registry reload.
    program.refresh_tray_icon();
    window.update_title();
}

}  // namespace

bool perform_control_action(int id, SettingsServices& program, WindowServices& window,
                            bool& start_at_sign_in) {
    Settings& s = program.live_settings();
    switch (id) {
        case TypingToggle:
            s.enabled = !s.enabled;
            program.save_settings();
            break;
        case MethodTelex:
        case MethodVni:
            s.method = id == MethodVni ? InputMethod::VNI : InputMethod::Telex;
            program.save_settings();
            break;
        case ToneClassic:
        case ToneModern:
            s.modern_tone = id == ToneModern;
            program.save_settings();
            break;
        case AutoRestoreToggle:
            s.auto_restore = !s.auto_restore;
            program.save_settings();
            break;
        case SwitchCtrlShift:
        case SwitchAltZ:
        case SwitchAltShiftZ:
            // Any recording in progress is stopped before a fixed key replaces the choice.
            program.cancel_key_capture();
            // The choice is the id's offset from SwitchCtrlShift, so the first three values of
            // SwitchKeyChoice must follow these three controls' id order.
            s.switch_key = static_cast<SwitchKeyChoice>(id - SwitchCtrlShift);
            program.save_settings();
            break;
        case SwitchCustom:
            // Without a usable stored key the choice waits for a recorded one.
            if (is_valid_switch_combo(s.custom_key_mods, s.custom_key_vk)) {
                s.switch_key = SwitchKeyChoice::Custom;
                program.save_settings();
            } else {
                program.begin_key_capture();
            }
            break;
        case RecordButton:
            // The same button starts a recording or stops the one in progress.
            if (program.is_capturing_key()) {
                program.cancel_key_capture();
            } else {
                program.begin_key_capture();
            }
            break;
        case LanguageEnglish:
        case LanguageVietnamese:
        case LanguageJapanese:
            pick_language(id - LanguageEnglish, program, window);
            break;
        case StartAtSignInToggle:
            window.set_start_at_sign_in(!start_at_sign_in);
            // Show what the start-up entry really holds, whether or not the change took.
            start_at_sign_in = window.start_at_sign_in_enabled();
            break;
        case FullscreenToggle:
            s.off_in_fullscreen = !s.off_in_fullscreen;
            program.save_settings();
            break;
        case AutocompleteToggle:
            s.autocomplete = !s.autocomplete;
            program.save_settings();
            break;
        case ProfileLink:
            window.open_profile_page();
            break;
        case CloseButton:
        case CloseGlyph:
            window.close_window();
            // The window is closed, so false tells the caller not to touch it again.
            return false;
        case MinimizeButton:
            window.minimize_window();
            break;
        default:
            if (id >= ExcludedApp0 && id <= ExcludedApp5) {
                // Only the six chips ExcludedApp0 to ExcludedApp5 reach this point, and the chip
                // at ExcludedApp0 + 2 removes the third entry of excluded_apps.
                const auto i = static_cast<std::size_t>(id - ExcludedApp0);
                // A chip of an entry removed meanwhile does nothing.
                if (i < s.excluded_apps.size()) {
                    s.excluded_apps.erase(s.excluded_apps.begin() + static_cast<long>(i));
                    program.save_settings();
                }
            }
            break;
    }
    return true;
}

}  // namespace hv::ui
