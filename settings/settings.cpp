#include "settings/settings.h"

namespace hv {

bool Settings::is_excluded(std::u16string_view app_name) const {
    for (const std::u16string& entry : excluded_apps) {
        if (entry == app_name) {
            return true;
        }
    }
    return false;
}

std::u16string effective_ui_language(const Settings& settings,
                                     std::uint16_t user_default_ui_language) {
    if (settings.ui_language == u"en" || settings.ui_language == u"vi" ||
        settings.ui_language == u"ja") {
        return settings.ui_language;
    }
    switch (user_default_ui_language & 0x3FF) {
        case 0x11:
            return u"ja";
        case 0x2A:
            return u"vi";
        default:
            return u"en";
    }
}

}  // namespace hv
