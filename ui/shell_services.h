/*
 * Declares the settings window's services as the resident program and setup provide them, built
 * for one window handle given at construction.
 */
#pragma once

// The settings window's services as the resident program and setup provide them.

#include <windows.h>

#include "ui/settings_actions.h"

namespace hv::ui {

class ShellServices final : public WindowServices {
  public:
    // Stores the handle only; the window is not created here.
    explicit ShellServices(HWND window) : window_(window) {}

    Settings& live_settings() override;
    void save_settings() override;
    bool is_capturing_key() override;
    void begin_key_capture() override;
    void cancel_key_capture() override;
    void refresh_tray_icon() override;
    void update_title() override;
    bool start_at_sign_in_enabled() override;
    void set_start_at_sign_in(bool enable) override;
    void open_profile_page() override;
    void close_window() override;
    void minimize_window() override;

  private:
    HWND window_;
};

}  // namespace hv::ui
