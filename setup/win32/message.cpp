/*
 * Shows plain task dialogs with the localized setup title, a heading, a body and an optional
 * single custom button, and shows the uninstall farewell through them.
 */
#include "setup/win32/setup.h"

#include <commctrl.h>

#include "setup/setup_page_content.h"
#include "win32/wide_text.h"

namespace hv::setup {

// Ties the portable flag value to the Windows constants, so a change to either fails the build.
static_assert(message_flags == (TDF_USE_HICON_MAIN | TDF_ALLOW_DIALOG_CANCELLATION));

int show_message(SetupLanguage language, std::wstring_view heading, std::wstring_view body,
                 std::optional<std::wstring_view> button_text) {
    const std::wstring title = wide(title_text(language));
    const std::wstring heading_text(heading);
    const std::wstring body_text(body);
    const std::wstring button_label(button_text.value_or(L""));
    // Built even without a button, but attached only when button_text is present. button_label
    // must outlive the dialog call, because the button points into it.
    const TASKDIALOG_BUTTON button{main_button_id, button_label.c_str()};

    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof(config);
    config.hInstance = GetModuleHandleW(nullptr);
    config.dwFlags = message_flags;
    config.dwCommonButtons = TDCBF_CLOSE_BUTTON;
    config.pszWindowTitle = title.c_str();
    config.hMainIcon = LoadIconW(config.hInstance, MAKEINTRESOURCEW(1));
    config.pszMainInstruction = heading_text.c_str();
    config.pszContent = body_text.c_str();
    if (button_text) {
        config.cButtons = 1;
        config.pButtons = &button;
        config.nDefaultButton = main_button_id;
    }
    int pressed = 0;
    // The result is the id of the pressed button (main_button_id for the custom one), or 0 when
    // the dialog could not be shown.
    if (FAILED(TaskDialogIndirect(&config, &pressed, nullptr, nullptr))) {
        return 0;
    }
    return pressed;
}

void show_goodbye(std::u16string_view language_code) {
    const SetupLanguage language = setup_language(language_code);
    show_message(language, wide(removed_heading.in(language)), wide(removed_body.in(language)),
                 std::nullopt);
}

}  // namespace hv::setup
