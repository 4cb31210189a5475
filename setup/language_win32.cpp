/*
 * Supplies Windows' user UI language to setup's language choice, and picks setup's language code
 * from the stored settings.
 */
#include "setup/setup.h"
#include "settings/settings.h"

namespace hv::setup {

SetupLanguage setup_language(std::u16string_view code) {
    return setup_language(code, GetUserDefaultUILanguage());
}

std::u16string setup_language_code() {
    return std::u16string(language_code(setup_language(Settings::load().ui_language)));
}

}  // namespace hv::setup
