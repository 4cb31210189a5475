#pragma once

// What each control of the settings window does. Every change is made on the live settings and
// saved at once; there is no Apply.

#include <string>

#include "settings/settings.h"

namespace hv::ui {

// What the settings window needs from the program that opens it.
class SettingsServices {
  public:
    virtual ~SettingsServices() = default;

    // The live settings record, for reading and editing in place; save_settings after an edit.
    virtual Settings& live_settings() = 0;
    // Stores the live record, hands it to the pipeline and brings the tray icon and this window
    // up to date.
    virtual void save_settings() = 0;

    virtual bool is_capturing_key() = 0;
    // Starts recording a new custom switch key; the result arrives through the program.
    virtual void begin_key_capture() = 0;
    // Stops a recording in progress; does nothing when none is in progress.
    virtual void cancel_key_capture() = 0;

    // Rebuilds the tray icon's tooltip and picture from the live settings and the language.
    virtual void refresh_tray_icon() = 0;
};

// What the settings window needs from its own window and from the start-up entry.
class WindowServices {
  public:
    virtual ~WindowServices() = default;

    // Sets the window's title to the current language's "Halverin settings".
    virtual void update_title() = 0;

    virtual bool start_at_sign_in_enabled() = 0;
    virtual void set_start_at_sign_in(bool enable) = 0;

    virtual void open_profile_page() = 0;
    virtual void close_window() = 0;
    virtual void minimize_window() = 0;
};

// Carries out the action of control `id`. `start_at_sign_in` is the window's cached state of the
// start-up entry, read back after every change of it. Returns false when the window is gone.
bool perform_control_action(int id, SettingsServices& program, WindowServices& window,
                            bool& start_at_sign_in);

}  // namespace hv::ui
