#pragma once

// The resident typing program: one instance per sign-in session with a hidden main window, the
// tray icon, the keystroke pipeline and the settings sync (app/settings_sync.h), which it wakes
// from its message loop. Returns the process exit code.
namespace hv::app {

int run(bool show_settings);

}  // namespace hv::app
