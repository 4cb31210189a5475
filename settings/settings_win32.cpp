/*
 * Connects the settings record to the user's registry key. Loading reads value by value through a
 * registry source, and saving opens or creates the key for writing and writes the whole record.
 */
#include <windows.h>

#include "settings/owned_handles.h"
#include "settings/registry_store_win32.h"
#include "settings/settings.h"

namespace hv {

Settings Settings::load() {
    return read_settings(RegistrySource());
}

void Settings::save() const {
    const std::wstring path(settings_key_path.begin(), settings_key_path.end());
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, &opened, nullptr) != ERROR_SUCCESS) {
        // A key that cannot be opened or created leaves the stored record as it was, and nothing
        // reports the failure.
        return;
    }
    const OwnedKey key(opened);
    RegistrySink sink(key.get());
    write_settings(*this, sink);
}

std::u16string effective_ui_language(const Settings& settings) {
    return effective_ui_language(settings, GetUserDefaultUILanguage());
}

}  // namespace hv
