/*
 * Passes each SettingsSyncSystem call on to its Windows counterpart: the registry load and store
 * of the settings record, the RegistryWatch on the settings key, the typer pipeline's settings and
 * current application name, and the show callback given at construction. The class holds no
 * settings of its own.
 */
#include "app/win32/settings_sync_system.h"

#include <utility>

#include "settings/settings_store.h"
#include "settings/win32/settings_registry.h"
#include "typer/win32/typer.h"
#include "win32/wide_text.h"

namespace hv::app {

// Members are initialised in declaration order, show_ first and then watch_, which covers the key
// named by settings_key_path.
Win32SettingsSyncSystem::Win32SettingsSyncSystem(std::function<void(const Settings&)> show)
    : show_(std::move(show)), watch_(as_wide(settings_key_path.data())) {}

Settings Win32SettingsSyncSystem::read_stored() {
    return load_stored_settings();
}

void Win32SettingsSyncSystem::store(const Settings& settings) {
    store_settings(settings);
}

void Win32SettingsSyncSystem::arm_watch() {
    watch_.arm();
}

bool Win32SettingsSyncSystem::take_watch_signal() {
    return watch_.take_signal();
}

void Win32SettingsSyncSystem::hand_to_pipeline(const Settings& settings) {
    typer::apply_settings(settings);
}

std::u16string Win32SettingsSyncSystem::current_app_name() {
    return typer::current_app_name();
}

void Win32SettingsSyncSystem::show(const Settings& settings) {
    show_(settings);
}

}  // namespace hv::app
