#include "setup/win32/setup_dialog.h"

#include <shellapi.h>

#include <optional>

#include "setup/install_layout.h"
#include "setup/win32/setup.h"
#include "setup/setup_page_content.h"
#include "win32/wide_text.h"
#include "settings/settings.h"
#include "settings/win32/key_names.h"
#include "settings/win32/settings_registry.h"

namespace hv::setup {

static_assert(page_flags == (TDF_ENABLE_HYPERLINKS | TDF_USE_HICON_MAIN |
                             TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW));
static_assert(check_box_checked_flag == TDF_VERIFICATION_FLAG_CHECKED);

namespace {

// The exit code of an installer that did not really run, like a declined elevation prompt.
constexpr DWORD installer_not_run = 0xFFFFFFFF;

// Starts this setup file again as the installer, with administrator rights, and waits for it.
// Returns its exit code, or the Windows error code when it could not start; nothing when the
// user declined the elevation prompt.
std::optional<DWORD> run_installer_elevated() {
    const ElevatedRun installer = run_elevated_copy(install_argument, SW_HIDE);
    if (!installer.started && installer.code == ERROR_CANCELLED) {
        return std::nullopt;
    }
    return installer.code;
}

// After a successful install: the Run value and the chosen language for the signed-in user, the
// program started in the tray, and the success dialog.
void finish_installation(const SetupDialogState& state) {
    const std::wstring installed = installed_exe_path();
    set_start_at_sign_in(state.start_at_sign_in, installed);
    Settings settings = load_stored_settings();
    // The resident program has no Chinese interface; that choice leaves its language alone.
    if (state.language_changed && state.language != SetupLanguage::Chinese) {
        settings.ui_language = std::u16string(language_code(state.language));
        store_settings(settings);
    }
    launch(installed, wide(tray_argument));
    const std::wstring body =
        wide(installed_body_text(state.language, switch_key_display_name(settings)));
    const int pressed = show_message(state.language, wide(installed_heading.in(state.language)),
                                     body, wide(open_settings_button.in(state.language)));
    if (pressed == main_button_id) {
        // Finds the instance started above and asks it to open its settings window.
        launch(installed, L"");
    }
}

}  // namespace

const TASKDIALOGCONFIG& build_page(SetupDialogState& state) {
    state.current_page = 1 - state.current_page;
    SetupPage& page = state.pages[static_cast<std::size_t>(state.current_page)];
    const SetupPageContent content =
        setup_page_content(state.language, state.is_update, state.start_at_sign_in,
                           from_wide(parent_directory(installed_exe_path())));
    page.title = wide(content.title);
    page.heading = wide(content.heading);
    page.content = wide(content.content);
    page.check_box = wide(content.check_box);
    page.button_text = wide(content.button);
    page.footer = wide(content.footer);
    page.button = {main_button_id, page.button_text.c_str()};
    for (int i = 0; i < setup_language_count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        page.language_names[index] = wide(language_name(static_cast<SetupLanguage>(i)));
        page.radio_buttons[index] = {first_radio_id + i, page.language_names[index].c_str()};
    }

    TASKDIALOGCONFIG& config = page.config;
    config = {};
    config.cbSize = sizeof(config);
    config.hwndParent = nullptr;
    config.hInstance = GetModuleHandleW(nullptr);
    config.dwFlags = content.flags;
    config.dwCommonButtons = TDCBF_CANCEL_BUTTON;
    config.pszWindowTitle = page.title.c_str();
    config.hMainIcon = LoadIconW(config.hInstance, MAKEINTRESOURCEW(1));
    config.pszMainInstruction = page.heading.c_str();
    config.pszContent = page.content.c_str();
    config.cButtons = 1;
    config.pButtons = &page.button;
    config.nDefaultButton = main_button_id;
    config.cRadioButtons = setup_language_count;
    config.pRadioButtons = page.radio_buttons.data();
    config.nDefaultRadioButton = content.default_radio;
    config.pszVerificationText = page.check_box.c_str();
    config.pszFooter = page.footer.c_str();
    config.pfCallback = dialog_callback;
    config.lpCallbackData = reinterpret_cast<LONG_PTR>(&state);
    config.cxWidth = 0;
    return config;
}

HRESULT CALLBACK dialog_callback(HWND dialog, UINT notification, WPARAM wparam, LPARAM lparam,
                                 LONG_PTR reference) {
    auto& state = *reinterpret_cast<SetupDialogState*>(reference);
    switch (notification) {
        case TDN_RADIO_BUTTON_CLICKED: {
            const auto id = static_cast<int>(wparam);
            if (id >= first_radio_id && id < first_radio_id + setup_language_count &&
                id != first_radio_id + static_cast<int>(state.language)) {
                state.language = static_cast<SetupLanguage>(id - first_radio_id);
                state.language_changed = true;
                SendMessageW(dialog, TDM_NAVIGATE_PAGE, 0,
                             reinterpret_cast<LPARAM>(&build_page(state)));
            }
            break;
        }
        case TDN_VERIFICATION_CLICKED:
            state.start_at_sign_in = wparam != 0;
            break;
        case TDN_HYPERLINK_CLICKED:
            ShellExecuteW(dialog, L"open", reinterpret_cast<LPCWSTR>(lparam), nullptr, nullptr,
                          SW_SHOWNORMAL);
            break;
        default:
            break;
    }
    return S_OK;
}

int run_setup_dialog() {
    SetupDialogState state;
    state.language = setup_language(load_stored_settings().ui_language);
    state.is_update = GetFileAttributesW(installed_exe_path().c_str()) != INVALID_FILE_ATTRIBUTES;

    DWORD result = 0;
    for (;;) {
        int pressed = 0;
        if (FAILED(TaskDialogIndirect(&build_page(state), &pressed, nullptr, nullptr)) ||
            pressed != main_button_id) {
            return 0;
        }
        // A declined prompt brings the same dialog back, as the user left it.
        const std::optional<DWORD> installer_result = run_installer_elevated();
        if (installer_result && *installer_result != installer_not_run) {
            result = *installer_result;
            break;
        }
    }
    if (result != 0) {
        const std::wstring body = wide(failed_body_text(
            state.language, from_wide(parent_directory(installed_exe_path())), result));
        show_message(state.language, wide(failed_heading.in(state.language)), body, std::nullopt);
        return 1;
    }
    finish_installation(state);
    return 0;
}

}  // namespace hv::setup
