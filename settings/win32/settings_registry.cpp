/*
 * Loads and stores the settings record in the user's registry key. Loading reads each value on its
 * own through RegistrySource. Storing opens or creates the key with set-value access and writes
 * every value through a RegistrySink. The sink borrows the handle, so the owning wrapper must
 * outlive it.
 */
#include <windows.h>

#include "win32/owned_handles.h"
#include "settings/win32/registry_store.h"
#include "settings/win32/settings_registry.h"

namespace hv {

Settings load_stored_settings() {
    return read_settings(RegistrySource());
}

void store_settings(const Settings& settings) {
    const std::wstring path(settings_key_path.begin(), settings_key_path.end());
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, &opened, nullptr) != ERROR_SUCCESS) {
        return;
    }
    const OwnedKey key(opened);
    RegistrySink sink(key.get());
    write_settings(settings, sink);
}

std::u16string effective_ui_language(const Settings& settings) {
    return effective_ui_language(settings, GetUserDefaultUILanguage());
}

}  // namespace hv
