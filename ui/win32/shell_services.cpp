#include "ui/win32/shell_services.h"

#include <shellapi.h>

#include "setup/product.h"
#include "setup/win32/setup.h"
#include "ui/ui_text.h"
#include "win32/wide_text.h"

namespace hv::ui {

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
