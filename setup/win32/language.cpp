/*
 * Connects the portable language choice to Windows: the user's interface language serves as the
 * fallback, and the stored setting supplies the code.
 */
#include "setup/win32/setup.h"
#include "settings/settings.h"
#include "settings/win32/settings_registry.h"

namespace hv::setup {

SetupLanguage setup_language(std::u16string_view code) {
    return setup_language(code, GetUserDefaultUILanguage());
}

std::u16string setup_language_code() {
    return std::u16string(language_code(setup_language(load_stored_settings().ui_language)));
}

}  // namespace hv::setup
