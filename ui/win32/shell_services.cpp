#include "ui/win32/shell_services.h"

#include <shellapi.h>

#include "setup/product.h"
#include "setup/win32/setup.h"
#include "ui/ui_text.h"
#include "win32/wide_text.h"

namespace hv::ui {

Settings& ShellServices::live_settings() {
    return program_.live_settings();
}
void ShellServices::save_settings() {
    program_.save_settings();
}
bool ShellServices::is_capturing_key() {
    return program_.is_capturing_key();
}
void ShellServices::begin_key_capture() {
    program_.begin_key_capture();
}
void ShellServices::cancel_key_capture() {
    program_.cancel_key_capture();
}
void ShellServices::refresh_tray_icon() {
    program_.refresh_tray_icon();
}

void ShellServices::update_title() {
    SetWindowTextW(window_, as_wide(ui_text(TextId::WindowTitle)));
}

bool ShellServices::start_at_sign_in_enabled() {
    return setup::start_at_sign_in_enabled();
}

void ShellServices::set_start_at_sign_in(bool enable) {
    setup::set_start_at_sign_in(enable, setup::module_path());
}

void ShellServices::open_profile_page() {
    // The same page the Uninstall entry's help link names. A browser that does not start is
    // not this window's concern.
    const std::wstring profile_page(setup::author_profile_url.begin(),
                                    setup::author_profile_url.end());
    ShellExecuteW(window_, L"open", profile_page.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void ShellServices::close_window() {
    DestroyWindow(window_);
}
void ShellServices::minimize_window() {
    ShowWindow(window_, SW_MINIMIZE);
}

}  // namespace hv::ui
