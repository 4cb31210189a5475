#pragma once

// What one rendering of the setup dialog shows, worked out without Windows. The task dialog
// configuration is built from it (setup_dialog.h).

#include <cstdint>
#include <string>
#include <string_view>

#include "setup/setup_text.h"

namespace hv::setup {

// The install (or update) button of the setup dialog, and the one custom button of a message.
inline constexpr int main_button_id = 100;
// The language radio buttons: first_radio_id + SetupLanguage.
inline constexpr int first_radio_id = 200;

// Task dialog flags, by their Windows values.
inline constexpr std::uint32_t page_flags = 0x0001               // TDF_ENABLE_HYPERLINKS
                                            | 0x0002             // TDF_USE_HICON_MAIN
                                            | 0x0008             // TDF_ALLOW_DIALOG_CANCELLATION
                                            | 0x1000;            // TDF_POSITION_RELATIVE_TO_WINDOW
inline constexpr std::uint32_t check_box_checked_flag = 0x0100;  // TDF_VERIFICATION_FLAG_CHECKED
inline constexpr std::uint32_t message_flags = 0x0002 | 0x0008;

struct SetupPageContent {
    std::u16string title;
    std::u16string heading;
    std::u16string content;
    std::u16string check_box;
    std::u16string button;
    std::u16string footer;
    std::uint32_t flags;
    int default_radio;
};

// The page in the language, for a first install or an update, with the check box as it is.
SetupPageContent setup_page_content(SetupLanguage language, bool is_update, bool start_at_sign_in,
                                    std::u16string_view install_folder);

}  // namespace hv::setup
