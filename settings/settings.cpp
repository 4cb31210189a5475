/*
 * Answers questions about a Settings value: whether an application is excluded, which
 * per-application typing state to remember or restore, and which interface language to show.
 * Application names are compared in lower case, the form in which the lists keep them.
 */
#include "settings/settings.h"

#include <algorithm>

#include "settings/lower_case.h"

namespace hv {

bool Settings::is_excluded(std::u16string_view app_name) const {
    if (excluded_apps.empty()) {
        return false;
    }
    // excluded_apps entries are already lower case, so only the name asked about needs lowering.
    const std::u16string name = lower_case(app_name);
    return std::find(excluded_apps.begin(), excluded_apps.end(), name) != excluded_apps.end();
}

void note_typing_switch(Settings& settings, std::u16string_view app) {
    if (settings.remember_per_app) {
        remember_app_state(settings.app_states, app, settings.enabled);
    }
}

std::optional<bool> typing_state_for_app(const Settings& settings, std::u16string_view app) {
    if (!settings.remember_per_app) {
        return std::nullopt;
    }
    const std::optional<bool> remembered = remembered_app_state(settings.app_states, app);
    // Also gives nullopt when nothing is remembered, because an empty optional never equals a
    // bool. A remembered state equal to the current one needs no change.
    if (remembered == settings.enabled) {
        return std::nullopt;
    }
    return remembered;
}

std::u16string effective_ui_language(const Settings& settings,
                                     std::uint16_t user_default_ui_language) {
    if (settings.ui_language == u"en" || settings.ui_language == u"vi" ||
        settings.ui_language == u"ja") {
        return settings.ui_language;
    }
    // The low 10 bits of a LANGID are its primary language, so regional variants such as 0x0411
    // mask to 0x11 and read as Japanese.
    constexpr std::uint16_t primary_language_bits = 0x3FF;
    constexpr std::uint16_t japanese = 0x11;
    constexpr std::uint16_t vietnamese = 0x2A;
    switch (user_default_ui_language & primary_language_bits) {
        case japanese:
            return u"ja";
        case vietnamese:
            return u"vi";
        default:
            return u"en";
    }
}

}  // namespace hv
