#include "ui/settings_actions.h"

#include "ui/layout.h"
#include "ui/ui_text.h"

namespace hv::ui {

namespace {

void pick_language(int index, WindowServices& services) {
    const char16_t* code = interface_languages()[index].code;
    services.live_settings().ui_language = code;
    set_interface_language(code);
    services.save_settings();
    // The tray and the title follow at once rather than at the registry reload.
    services.refresh_tray_icon();
    services.update_title();
}

}  // namespace

bool perform_control_action(int id, WindowServices& services, bool& start_at_sign_in) {
    Settings& s = services.live_settings();
    switch (id) {
        case TypingToggle:
            s.enabled = !s.enabled;
            services.save_settings();
            break;
        case MethodTelex:
        case MethodVni:
            s.method = id == MethodVni ? InputMethod::VNI : InputMethod::Telex;
            services.save_settings();
            break;
        case ToneClassic:
        case ToneModern:
            s.modern_tone = id == ToneModern;
            services.save_settings();
            break;
        case AutoRestoreToggle:
            s.auto_restore = !s.auto_restore;
            services.save_settings();
            break;
        case SwitchCtrlShift:
        case SwitchAltZ:
        case SwitchAltShiftZ:
            services.cancel_key_capture();
            s.switch_key = static_cast<SwitchKeyChoice>(id - SwitchCtrlShift);
            services.save_settings();
            break;
        case SwitchCustom:
            // Without a usable stored key the choice waits for a recorded one.
            if (is_valid_switch_combo(s.custom_key_mods, s.custom_key_vk)) {
                s.switch_key = SwitchKeyChoice::Custom;
                services.save_settings();
            } else {
                services.begin_key_capture();
            }
            break;
        case RecordButton:
            if (services.is_capturing_key()) {
                services.cancel_key_capture();
            } else {
                services.begin_key_capture();
            }
            break;
        case LanguageEnglish:
        case LanguageVietnamese:
        case LanguageJapanese:
            pick_language(id - LanguageEnglish, services);
            break;
        case StartAtSignInToggle:
            services.set_start_at_sign_in(!start_at_sign_in);
            // Show what the start-up entry really holds, whether or not the change took.
            start_at_sign_in = services.start_at_sign_in_enabled();
            break;
        case FullscreenToggle:
            s.off_in_fullscreen = !s.off_in_fullscreen;
            services.save_settings();
            break;
        case ClearSelectionToggle:
            s.clear_selection = !s.clear_selection;
            services.save_settings();
            break;
        case ProfileLink:
            services.open_profile_page();
            break;
        case CloseButton:
        case CloseGlyph:
            services.close_window();
            return false;
        case MinimizeButton:
            services.minimize_window();
            break;
        default:
            if (id >= ExcludedApp0 && id <= ExcludedApp5) {
                const auto i = static_cast<std::size_t>(id - ExcludedApp0);
                // A chip of an entry removed meanwhile does nothing.
                if (i < s.excluded_apps.size()) {
                    s.excluded_apps.erase(s.excluded_apps.begin() + static_cast<long>(i));
                    services.save_settings();
                }
            }
            break;
    }
    return true;
}

}  // namespace hv::ui
