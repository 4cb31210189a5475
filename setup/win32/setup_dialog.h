#pragma once

// The setup program's task dialog: its pages, its state and its callback. Windows only.

#include <array>
#include <string>

#include <windows.h>
#include <commctrl.h>

#include "setup/setup_text.h"

namespace hv::setup {

// One rendering of the setup dialog. It owns every text its configuration points to, so it
// stays in place (no copies) while the dialog shows it.
struct SetupPage {
    std::wstring title;
    std::wstring heading;
    std::wstring content;
    std::wstring check_box;
    std::wstring button_text;
    std::wstring footer;
    std::array<std::wstring, setup_language_count> language_names;
    TASKDIALOG_BUTTON button{};
    std::array<TASKDIALOG_BUTTON, setup_language_count> radio_buttons{};
    TASKDIALOGCONFIG config{};

    SetupPage() = default;
    SetupPage(const SetupPage&) = delete;
    SetupPage& operator=(const SetupPage&) = delete;
};

struct SetupDialogState {
    // Each build fills the page that is not on screen, so the shown one stays valid while the
    // dialog moves to the new one.
    std::array<SetupPage, 2> pages;
    int current_page = 0;
    SetupLanguage language = SetupLanguage::English;
    bool language_changed = false;
    bool is_update = false;
    bool start_at_sign_in = true;
};

// Fills the page that is not on screen from the state and returns its configuration.
const TASKDIALOGCONFIG& build_page(SetupDialogState& state);

// The dialog's callback; its reference data is the SetupDialogState. A language choice rebuilds
// the dialog in that language, the check box is followed, links open in the browser.
HRESULT CALLBACK dialog_callback(HWND dialog, UINT notification, WPARAM wparam, LPARAM lparam,
                                 LONG_PTR state);

}  // namespace hv::setup
