#pragma once

#include <windows.h>

#include <functional>

#include "app/settings_sync.h"
#include "win32/registry_watch.h"

namespace hv::app {

// The settings sync's Windows side: the record under HKCU\Software\Halverin, a watch of that key
// through an event the main loop waits on, and the keystroke pipeline. Main thread only.
class Win32SettingsSyncSystem final : public SettingsSyncSystem {
  public:
    // `show` brings the interface language, the tray icon and the settings window to a record.
    explicit Win32SettingsSyncSystem(std::function<void(const Settings&)> show);

    // What the main loop waits on for a change of the key; null when it cannot be watched.
    HANDLE watch_event() const { return watch_.event(); }

    Settings read_stored() override;
    void store(const Settings& settings) override;
    void arm_watch() override;
    bool take_watch_signal() override;
    void hand_to_pipeline(const Settings& settings) override;
    std::u16string current_app_name() override;
    void show(const Settings& settings) override;

  private:
    std::function<void(const Settings&)> show_;
    RegistryWatch watch_;
};

}  // namespace hv::app
