#pragma once

// What each control of the settings window does. Every change is made on the live settings and
// saved at once; there is no Apply.

#include <string>

#include "settings/settings.h"

namespace hv::ui {

// What the settings window needs from the program around it and from its own window.
class WindowServices {
  public:
    virtual ~WindowServices() = default;

    virtual Settings& live_settings() = 0;
    virtual void save_settings() = 0;

    virtual bool is_capturing_key() = 0;
    virtual void begin_key_capture() = 0;
    virtual void cancel_key_capture() = 0;

    virtual void refresh_tray_icon() = 0;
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
bool perform_control_action(int id, WindowServices& services, bool& start_at_sign_in);

}  // namespace hv::ui
