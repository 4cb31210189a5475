#include <windows.h>

#include "settings/settings.h"

namespace hv {

Settings Settings::load() {
    return {};
}

void Settings::save() const {}

std::u16string effective_ui_language(const Settings& settings) {
    return effective_ui_language(settings, GetUserDefaultUILanguage());
}

}  // namespace hv
