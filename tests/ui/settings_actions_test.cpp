/*
 * Tests perform_control_action, which maps a control id to a change in the settings, the key
 * capture or the window. The tests drive it through one fake that plays both the settings side and
 * the window side. The fake only records what is asked of it: it counts saves, captures begun,
 * tray refreshes and profile openings, and it remembers the title it was last given. Each test
 * fires one or more ids through act() and then reads those records and the fake's Settings to see
 * which field changed and whether a save followed.
 */
#include "ui/settings_actions.h"

#include <gtest/gtest.h>

#include "ui/layout.h"
#include "ui/ui_text.h"

namespace hv::ui {
namespace {

// Serves as both services interfaces so that a single object sees every call one action makes, and
// so their relative order can be checked.
class FakeServices : public SettingsServices, public WindowServices {
  public:
    Settings settings;
    int saves = 0;
    bool capturing = false;
    int captures_begun = 0;
    int tray_refreshes = 0;
    std::u16string title;
    bool run_entry = false;
    // When false, set_start_at_sign_in does nothing, like a start-up entry that cannot be written;
    // start_at_sign_in_enabled then still reports the old value.
    bool run_entry_writable = true;
    int profile_opened = 0;
    bool closed = false;
    bool minimized = false;

    Settings& live_settings() override { return settings; }
    void save_settings() override { ++saves; }
    bool is_capturing_key() override { return capturing; }
    void begin_key_capture() override {
        capturing = true;
        ++captures_begun;
    }
    void cancel_key_capture() override { capturing = false; }
    void refresh_tray_icon() override { ++tray_refreshes; }
    // Reads the text in the interface language current at the call, so the title shows whether the
    // language was switched before the title was updated.
    void update_title() override { title = ui_text(TextId::WindowTitle); }
    bool start_at_sign_in_enabled() override { return run_entry; }
    void set_start_at_sign_in(bool enable) override {
        if (run_entry_writable) {
            run_entry = enable;
        }
    }
    void open_profile_page() override { ++profile_opened; }
    void close_window() override { closed = true; }
    void minimize_window() override { minimized = true; }
};

class Actions : public ::testing::Test {
  protected:
    // The interface language is process-wide, so a test that switches it must not leave the next
    // test in another language.
    void TearDown() override { set_interface_language(u"en"); }
    // The fake is passed twice, once for each interface. start_at_sign_in stands for the checkbox
    // state, which the action may rewrite.
    bool act(int id) { return perform_control_action(id, services, services, start_at_sign_in); }
    FakeServices services;
    Settings& s = services.settings;
    bool start_at_sign_in = false;
};

TEST_F(Actions, ChoicesAndTogglesChangeTheirFieldAndSave) {
    struct Case {
        int id;
        bool (*check)(const Settings&);
    };
    const Case cases[] = {
        {TypingToggle, [](const Settings& x) { return !x.enabled; }},
        {MethodVni, [](const Settings& x) { return x.method == InputMethod::VNI; }},
        {MethodTelex, [](const Settings& x) { return x.method == InputMethod::Telex; }},
        {ToneModern, [](const Settings& x) { return x.modern_tone; }},
        {ToneClassic, [](const Settings& x) { return !x.modern_tone; }},
        {AutoRestoreToggle, [](const Settings& x) { return !x.auto_restore; }},
        {FullscreenToggle, [](const Settings& x) { return !x.off_in_fullscreen; }},
        {ClearSelectionToggle, [](const Settings& x) { return !x.clear_selection; }},
        {SwitchAltZ, [](const Settings& x) { return x.switch_key == SwitchKeyChoice::AltZ; }},
        {SwitchAltShiftZ,
         [](const Settings& x) { return x.switch_key == SwitchKeyChoice::AltShiftZ; }},
        {SwitchCtrlShift,
         [](const Settings& x) { return x.switch_key == SwitchKeyChoice::CtrlShift; }},
    };
    // A running count: every case must add exactly one save, so a choice that saves twice or not
    // at all fails at its own id.
    int saves = 0;
    for (const Case& c : cases) {
        EXPECT_TRUE(act(c.id));
        EXPECT_TRUE(c.check(s)) << control_name(c.id);
        EXPECT_EQ(services.saves, ++saves) << control_name(c.id);
    }
}

// Choosing a fixed switch key while recording must end the recording, or a later key press would
// overwrite the choice just made.
TEST_F(Actions, AFixedSwitchKeyEndsARecording) {
    services.capturing = true;
    act(SwitchAltZ);
    EXPECT_FALSE(services.capturing);
    EXPECT_EQ(s.switch_key, SwitchKeyChoice::AltZ);
}

// Ctrl+Alt with a stored key counts as a complete custom key, so the choice is taken and saved at
// once and no recording starts.
TEST_F(Actions, CustomChoiceUsesAValidStoredKeyOrRecordsOne) {
    s.custom_key_mods = ModCtrl | ModAlt;
    s.custom_key_vk = 86;
    act(SwitchCustom);
    EXPECT_EQ(s.switch_key, SwitchKeyChoice::Custom);
    EXPECT_EQ(services.captures_begun, 0);
    EXPECT_EQ(services.saves, 1);

    // Shift alone is no switch key: the choice stays until a valid key is recorded.
    s.switch_key = SwitchKeyChoice::AltZ;
    // With Shift as the only modifier, the stored key is refused: the old choice stays, a
    // recording begins and nothing is saved, so saves is still 1 from the first half.
    s.custom_key_mods = ModShift;
    act(SwitchCustom);
    EXPECT_EQ(s.switch_key, SwitchKeyChoice::AltZ);
    EXPECT_TRUE(services.capturing);
    EXPECT_EQ(services.saves, 1);
}

// The same button starts a recording and then cancels it; neither press touches the settings.
TEST_F(Actions, RecordButtonStartsAndCancels) {
    act(RecordButton);
    EXPECT_TRUE(services.capturing);
    act(RecordButton);
    EXPECT_FALSE(services.capturing);
    EXPECT_EQ(services.saves, 0);
}

// One language action must set the stored code, the process language, the title and the tray, and
// save once, with no second step needed.
TEST_F(Actions, LanguageChangesTextsTrayAndTitleAtOnce) {
    act(LanguageJapanese);
    EXPECT_EQ(s.ui_language, u"ja");
    EXPECT_EQ(interface_language(), InterfaceLanguage::Japanese);
    EXPECT_EQ(services.title, u"Halverin の設定");
    EXPECT_EQ(services.tray_refreshes, 1);
    EXPECT_EQ(services.saves, 1);
    act(LanguageVietnamese);
    EXPECT_EQ(s.ui_language, u"vi");
    EXPECT_EQ(services.title, u"Cài đặt Halverin");
    act(LanguageEnglish);
    EXPECT_EQ(s.ui_language, u"en");
}

TEST_F(Actions, ChipRemovesItsAppAndLaterOnesMoveUp) {
    s.excluded_apps = {u"a.exe", u"b.exe", u"c.exe"};
    // Chip ids are positions counted from ExcludedApp0, so +1 removes "b.exe" and "c.exe" moves up
    // into its slot.
    act(ExcludedApp0 + 1);
    EXPECT_EQ(s.excluded_apps, (std::vector<std::u16string>{u"a.exe", u"c.exe"}));
    EXPECT_EQ(services.saves, 1);
    // The list shrank meanwhile: a chip beyond its end does nothing.
    act(ExcludedApp0 + 2);
    EXPECT_EQ(s.excluded_apps.size(), 2u);
    EXPECT_EQ(services.saves, 1);
}

TEST_F(Actions, StartAtSignInShowsWhatTheEntryReallyHolds) {
    // The checkbox follows what the run entry holds after the write, read back through
    // start_at_sign_in_enabled. It does not follow the value asked for.
    act(StartAtSignInToggle);
    EXPECT_TRUE(start_at_sign_in);
    services.run_entry_writable = false;
    // The write is ignored this time, so the entry still holds true and the box stays checked. The
    // entry lives outside Settings, so no save is made.
    act(StartAtSignInToggle);
    EXPECT_TRUE(start_at_sign_in);
    EXPECT_EQ(services.saves, 0);
}

TEST_F(Actions, WindowActions) {
    act(ProfileLink);
    EXPECT_EQ(services.profile_opened, 1);
    act(MinimizeButton);
    EXPECT_TRUE(services.minimized);
    // Maximize and the test box give act a true result but have no effect this fake records.
    EXPECT_TRUE(act(MaximizeGlyph));
    EXPECT_TRUE(act(TestBox));
    // The two close controls give false after calling close_window. They are the only ids tried
    // here that do so.
    EXPECT_FALSE(act(CloseGlyph));
    EXPECT_TRUE(services.closed);
    services.closed = false;
    EXPECT_FALSE(act(CloseButton));
    EXPECT_TRUE(services.closed);
    EXPECT_EQ(services.saves, 0);
}

}  // namespace
}  // namespace hv::ui
