#pragma once

#include <windows.h>

#include "ui/settings_actions.h"

namespace hv::ui {

// The settings window's own services, and the start-up entry that setup keeps.
class ShellServices final : public WindowServices {
  public:
    explicit ShellServices(HWND window) : window_(window) {}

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
