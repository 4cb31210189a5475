#include "app/settings_window_link.h"

// This build has no settings window yet: the resident program runs from its tray icon alone.
namespace hv::app {

void show_settings_window() {}
void close_settings_window() {}
void refresh_settings_window() {}
HWND settings_window_handle() {
    return nullptr;
}
bool filter_key_message(const MSG&) {
    return false;
}

}  // namespace hv::app
