/*
 * Tests how a task dialog page is built from SetupDialogState and how dialog_callback reacts to
 * notifications. expect_page checks each TASKDIALOGCONFIG field against the state's language,
 * install-or-update mode and check box, including the install folder put in place of {dir}.
 * build_page fills one of two page slots in the state and switches current_page on each call, so
 * the page on screen stays valid while the next one is filled. The callback tests drive
 * dialog_callback through a message-only window that records TDM_NAVIGATE_PAGE messages in a
 * static list, which each FakeDialog clears when it is constructed.
 */
#include "setup/win32/setup_dialog.h"

#include <gtest/gtest.h>

#include "setup/win32/setup.h"

namespace hv::setup {
namespace {

// Widens each UTF-16 code unit to one wchar_t, which leaves the text unchanged where wchar_t is 16
// bits, as on Windows, so table texts can be compared with the configuration's wide strings.
std::wstring wide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

std::wstring install_folder() {
    // The folder the description is expected to show: the directory that holds
    // installed_exe_path().
    return parent_directory(installed_exe_path());
}

// Checks every field of a page configuration against the state it was built from.
void expect_page(const TASKDIALOGCONFIG& config, const SetupDialogState& state) {
    const SetupLanguage language = state.language;
    EXPECT_EQ(config.cbSize, sizeof(TASKDIALOGCONFIG));
    EXPECT_EQ(config.hwndParent, nullptr);
    EXPECT_EQ(config.hInstance, GetModuleHandleW(nullptr));
    // The two expected values differ only by 0x100, chosen by start_at_sign_in; the other flag
    // bits are the same in every case.
    EXPECT_EQ(config.dwFlags, state.start_at_sign_in ? 0x110Bu : 0x100Bu);
    EXPECT_EQ(config.dwCommonButtons, static_cast<DWORD>(TDCBF_CANCEL_BUTTON));
    EXPECT_EQ(config.pszWindowTitle, wide(title_text(language)));
    EXPECT_EQ(config.pszMainInstruction,
              wide((state.is_update ? update_heading : install_heading).in(language)));
    const std::wstring folder = install_folder();
    EXPECT_EQ(config.pszContent, wide(replace_all(setup_description.in(language), u"{dir}",
                                                  std::u16string(folder.begin(), folder.end()))));
    // ASSERT rather than EXPECT, because pButtons[0] is read next and would be out of range with
    // no buttons.
    ASSERT_EQ(config.cButtons, 1u);
    EXPECT_EQ(config.pButtons[0].nButtonID, 100);
    EXPECT_EQ(config.pButtons[0].pszButtonText,
              wide((state.is_update ? update_button : install_button).in(language)));
    EXPECT_EQ(config.nDefaultButton, 100);
    // ASSERT again, since the loop below reads four radio entries.
    ASSERT_EQ(config.cRadioButtons, 4u);
    const wchar_t* names[] = {L"English", L"Tiếng Việt", L"日本語", L"中文"};
    for (int i = 0; i < 4; ++i) {
        // Radio ids run from 200 in enum order, so language n gets 200 + n; the callback tests use
        // the same mapping.
        EXPECT_EQ(config.pRadioButtons[i].nButtonID, 200 + i);
        EXPECT_STREQ(config.pRadioButtons[i].pszButtonText, names[i]);
    }
    // The default radio marks the current language, e.g. Japanese (value 2) gives 202.
    EXPECT_EQ(config.nDefaultRadioButton, 200 + static_cast<int>(language));
    EXPECT_EQ(config.pszVerificationText, wide(start_at_sign_in_label.in(language)));
    EXPECT_EQ(config.pszExpandedInformation, nullptr);
    EXPECT_EQ(config.pszFooter, wide(setup_footer.in(language)));
    EXPECT_EQ(config.pszFooterIcon, nullptr);
    EXPECT_EQ(config.pfCallback, &dialog_callback);
    // The callback reaches the state through lpCallbackData, so the state must outlive the dialog
    // and stay at the same address while it is shown.
    EXPECT_EQ(config.lpCallbackData, reinterpret_cast<LONG_PTR>(&state));
    EXPECT_EQ(config.cxWidth, 0u);
}

TEST(SetupDialogPage, EveryLanguageInstallAndUpdateWithTheCheckBoxEitherWay) {
    // Makes sure the description check below compares against a real folder rather than an empty
    // replacement.
    ASSERT_FALSE(install_folder().empty());
    for (int language = 0; language < 4; ++language) {
        for (bool update : {false, true}) {
            for (bool start : {true, false}) {
                // Each of the 16 combinations gets its own trace number, e.g. language 2, update,
                // box cleared gives 2*4 + 2 + 0 = 10.
                SCOPED_TRACE(language * 4 + update * 2 + start);
                SetupDialogState state;
                state.language = static_cast<SetupLanguage>(language);
                state.is_update = update;
                state.start_at_sign_in = start;
                expect_page(build_page(state), state);
            }
        }
    }
}

// The page on screen stays as it is while the next one is built.
TEST(SetupDialogPage, BuildsAlternateBetweenTwoPages) {
    SetupDialogState state;
    // The first build on a fresh state fills slot 1 and the next fills slot 0, so consecutive
    // builds alternate.
    const TASKDIALOGCONFIG& first = build_page(state);
    EXPECT_EQ(state.current_page, 1);
    EXPECT_EQ(&first, &state.pages[1].config);
    state.language = SetupLanguage::Japanese;
    const TASKDIALOGCONFIG& second = build_page(state);
    EXPECT_EQ(state.current_page, 0);
    EXPECT_EQ(&second, &state.pages[0].config);
    // The first page still holds the English heading after the Japanese build, so the second build
    // did not touch its strings.
    EXPECT_STREQ(first.pszMainInstruction, L"Install Halverin");
    EXPECT_STREQ(second.pszMainInstruction, L"Halverin をインストール");
}

// A window that records the messages a task dialog would get from the callback.
class FakeDialog {
  public:
    // If an earlier FakeDialog already registered the class, RegisterClassW fails and the result
    // is ignored; CreateWindowExW then uses the class that is already registered.
    FakeDialog() {
        WNDCLASSW window_class{};
        window_class.lpfnWndProc = record;
        window_class.hInstance = GetModuleHandleW(nullptr);
        window_class.lpszClassName = L"HalverinTestFakeDialog";
        RegisterClassW(&window_class);
        // HWND_MESSAGE makes a message-only window: it is never shown and has no size, yet it
        // receives the messages the callback sends to the dialog.
        window_ = CreateWindowExW(0, window_class.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                  nullptr, window_class.hInstance, nullptr);
        // The recorded list is static and shared by all instances, so each test starts with it
        // empty.
        navigations().clear();
    }
    ~FakeDialog() { DestroyWindow(window_); }
    FakeDialog(const FakeDialog&) = delete;
    FakeDialog& operator=(const FakeDialog&) = delete;

    HWND window() const { return window_; }
    // The configurations sent with TDM_NAVIGATE_PAGE.
    static std::vector<const TASKDIALOGCONFIG*>& navigations() {
        static std::vector<const TASKDIALOGCONFIG*> sent;
        return sent;
    }

  private:
    // Only TDM_NAVIGATE_PAGE is captured, answered with 0; every other message gets default
    // handling.
    static LRESULT CALLBACK record(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
        if (message == TDM_NAVIGATE_PAGE) {
            // Keeps the pointer itself, so a test can compare its address with the page slot in
            // the state.
            navigations().push_back(reinterpret_cast<const TASKDIALOGCONFIG*>(lparam));
            return 0;
        }
        return DefWindowProcW(window, message, wparam, lparam);
    }

    HWND window_;
};

// Calls dialog_callback directly, with the state's address as the reference data, as the real
// dialog passes lpCallbackData; lparam is always 0.
HRESULT notify(const FakeDialog& dialog, SetupDialogState& state, UINT notification,
               WPARAM wparam) {
    return dialog_callback(dialog.window(), notification, wparam, 0,
                           reinterpret_cast<LONG_PTR>(&state));
}

TEST(SetupDialogCallback, PickingAnotherLanguageRebuildsTheDialogKeepingTheRest) {
    FakeDialog dialog;
    ASSERT_NE(dialog.window(), nullptr);
    SetupDialogState state;
    state.language = SetupLanguage::Chinese;
    state.is_update = true;
    build_page(state);

    // wparam 0 reports a cleared box, and the callback copies that into start_at_sign_in.
    EXPECT_EQ(notify(dialog, state, TDN_VERIFICATION_CLICKED, 0), S_OK);
    EXPECT_FALSE(state.start_at_sign_in);
    // The language already shown: nothing happens.
    EXPECT_EQ(notify(dialog, state, TDN_RADIO_BUTTON_CLICKED, 203), S_OK);
    EXPECT_FALSE(state.language_changed);
    EXPECT_TRUE(FakeDialog::navigations().empty());

    // Radio 200 is English; picking it sets language_changed and sends exactly one navigation to
    // the page just built.
    EXPECT_EQ(notify(dialog, state, TDN_RADIO_BUTTON_CLICKED, 200), S_OK);
    EXPECT_EQ(state.language, SetupLanguage::English);
    EXPECT_TRUE(state.language_changed);
    ASSERT_EQ(FakeDialog::navigations().size(), 1u);
    const TASKDIALOGCONFIG& shown = *FakeDialog::navigations()[0];
    // The navigated page is the slot the rebuild filled, which current_page now points at.
    EXPECT_EQ(&shown, &state.pages[static_cast<std::size_t>(state.current_page)].config);
    expect_page(shown, state);
    EXPECT_STREQ(shown.pszMainInstruction, L"Update Halverin");
    EXPECT_EQ(shown.dwFlags, 0x100Bu) << "the cleared check box stays cleared";

    // wparam 1 sets the flag again after the rebuild.
    EXPECT_EQ(notify(dialog, state, TDN_VERIFICATION_CLICKED, 1), S_OK);
    EXPECT_TRUE(state.start_at_sign_in);
}

TEST(SetupDialogCallback, OtherNotificationsAndStrayIdsChangeNothing) {
    FakeDialog dialog;
    SetupDialogState state;
    build_page(state);
    // 201 would pick Vietnamese in a radio click, so these calls show that other notifications
    // ignore it.
    for (UINT notification : {UINT(TDN_CREATED), UINT(TDN_BUTTON_CLICKED), UINT(TDN_TIMER)}) {
        EXPECT_EQ(notify(dialog, state, notification, 201), S_OK);
    }
    // 204 lies past the last radio id and 100 is the main button's id; neither changes the
    // language.
    EXPECT_EQ(notify(dialog, state, TDN_RADIO_BUTTON_CLICKED, 204), S_OK);
    EXPECT_EQ(notify(dialog, state, TDN_RADIO_BUTTON_CLICKED, 100), S_OK);
    EXPECT_EQ(state.language, SetupLanguage::English);
    EXPECT_FALSE(state.language_changed);
    // A fresh state starts with the box checked, and nothing here clears it.
    EXPECT_TRUE(state.start_at_sign_in);
    EXPECT_TRUE(FakeDialog::navigations().empty());
}

}  // namespace
}  // namespace hv::setup
