#pragma once

// The setup program's texts in its four languages, and the small rules on text it follows.
// Portable: no Windows headers.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace hv::setup {

// The language of the setup dialogs; one more than the resident program's interface.
enum class SetupLanguage : std::int32_t { English = 0, Vietnamese = 1, Japanese = 2, Chinese = 3 };

inline constexpr int setup_language_count = 4;

// One static text in the four languages, indexed by SetupLanguage.
struct SetupText {
    std::array<std::u16string_view, setup_language_count> by_language;

    std::u16string_view in(SetupLanguage language) const {
        return by_language[static_cast<std::size_t>(language)];
    }
};

// The texts. "{ver}", "{dir}", "{code}" and "{key}" are placeholders filled by replace_all.
extern const SetupText setup_title;
extern const SetupText install_heading;
extern const SetupText update_heading;
extern const SetupText setup_description;
extern const SetupText start_at_sign_in_label;
extern const SetupText install_button;
extern const SetupText update_button;
extern const SetupText installed_heading;
extern const SetupText installed_body;
extern const SetupText open_settings_button;
extern const SetupText failed_heading;
extern const SetupText failed_body;
extern const SetupText removed_heading;
extern const SetupText removed_body;
// A lead text and one link to the product's web site, in the task dialog's link markup.
extern const SetupText setup_footer;

// "en", "vi", "ja", "zh".
std::u16string_view language_code(SetupLanguage language);
// Each language named in its own script: "English", "Tiếng Việt", "日本語", "中文".
std::u16string_view language_name(SetupLanguage language);

// The language whose code equals the given one exactly; otherwise the one that follows from the
// user's default interface language (a LANGID): Japanese, Vietnamese, any Chinese, else English.
SetupLanguage setup_language(std::u16string_view code, std::uint16_t user_default_ui_language);

// The text with every occurrence of the placeholder replaced, left to right, resuming after each
// inserted value (so a value holding the placeholder is not replaced again). An empty
// placeholder matches nothing.
std::u16string replace_all(std::u16string_view text, std::u16string_view placeholder,
                           std::u16string_view value);

// The setup title with the version filled in.
std::u16string title_text(SetupLanguage language);
// The failure dialog's body for the install folder and the installer's result code, which is
// shown as a signed 32-bit number.
std::u16string failed_body_text(SetupLanguage language, std::u16string_view install_folder,
                                std::uint32_t result_code);
// The success dialog's body naming the switch key; Ctrl+Shift when the name is empty.
std::u16string installed_body_text(SetupLanguage language, std::u16string_view switch_key_name);

}  // namespace hv::setup
