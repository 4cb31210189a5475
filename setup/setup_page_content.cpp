/*
 * Builds everything one setup dialog rendering shows, picking each text in the given language,
 * choosing install or update wording, and filling the install folder into the description.
 */
#include "setup/setup_page_content.h"

namespace hv::setup {

SetupPageContent setup_page_content(SetupLanguage language, bool is_update, bool start_at_sign_in,
                                    std::u16string_view install_folder) {
    // The default radio is first_radio_id plus the enum value; for example, Japanese (2) gives
    // 202.
    return {
        .title = title_text(language),
        .heading = std::u16string((is_update ? update_heading : install_heading).in(language)),
        .content = replace_all(setup_description.in(language), u"{dir}", install_folder),
        .check_box = std::u16string(start_at_sign_in_label.in(language)),
        .button = std::u16string((is_update ? update_button : install_button).in(language)),
        .footer = std::u16string(setup_footer.in(language)),
        .flags = page_flags | (start_at_sign_in ? check_box_checked_flag : 0),
        .default_radio = first_radio_id + static_cast<int>(language),
    };
}

}  // namespace hv::setup
