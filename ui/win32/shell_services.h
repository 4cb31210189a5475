#pragma once

#include <windows.h>

#include "ui/settings_actions.h"
#include "ui/win32/program_services.h"

namespace hv::ui {

// The settings window's services: the program's own, the start-up entry that setup keeps, and
// the window's.
class ShellServices final : public WindowServices {
  public:
    ShellServices(HWND window, ProgramServices& program) : window_(window), program_(program) {}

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
    ProgramServices& program_;
};

}  // namespace hv::ui
