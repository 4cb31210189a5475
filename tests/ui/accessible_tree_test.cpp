/*
 * Checks the tree of accessible items the settings page gives screen readers: its reading order,
 * names, roles and states in English and Vietnamese, descriptions, default actions, rectangles,
 * hit testing, focus, and the change events accessible_changes derives from two trees. Every tree
 * comes from Page, which fixes the settings and lays text out with a measurer of 7 units per
 * character, so rectangles don't depend on installed fonts. Page::tree sets the global interface
 * language as a side effect, and the fixture's TearDown sets it back to English so each test
 * starts from English.
 */
#include "ui/accessible_tree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/utf8.h"
#include "ui/layout.h"
#include "ui/ui_text.h"

namespace hv::ui {
namespace {

using engine::to_utf8;

// A page as the window would show it: the settings, the layout from fixed-width text, and the
// window's own state. Tests change what they need and take the tree.
struct Page {
    Settings settings;
    InputState input;
    ControlRects rects{};
    bool start_at_sign_in = true;
    bool capturing_key = false;
    std::u16string language = u"en";
    std::u16string switch_key_name = u"Alt+Z";
    std::u16string custom_key_name;

    // These defaults are what page_rows assumes: VNI checked and focused, Modern tone checked,
    // Alt+Z checked, auto-restore and autocomplete unchecked, and two excluded apps. The
    // full-screen toggle's state comes from Settings' own default.
    Page() {
        settings.method = InputMethod::VNI;
        settings.modern_tone = true;
        settings.auto_restore = false;
        settings.switch_key = SwitchKeyChoice::AltZ;
        settings.autocomplete = false;
        settings.excluded_apps = {u"notepad.exe", u"code.exe"};
        input.focus_id = MethodVni;
    }

    AccessibleTree tree(bool window_focused = true) {
        // Must come before ui_text so the labels, and the names in the tree, are in the page's
        // language.
        set_interface_language(language);
        LayoutTexts texts;
        // While a key is being recorded, the record button shows the cancel label.
        texts.record_label = ui_text(capturing_key ? TextId::CancelButton : TextId::RecordButton);
        texts.close_label = ui_text(TextId::CloseButton);
        texts.author_line = u"Author: Edrinvale · ";
        texts.excluded_apps = settings.excluded_apps;
        // Each string measures 7 units per UTF-16 code unit whatever the font, so "Close" measures
        // 35. Long app names therefore take predictably wide chips.
        rects = compute_layout(texts, [](std::u16string_view t, const FontSpec&) {
            return 7.0f * static_cast<float>(t.size());
        });
        // The layout is kept in rects so tests can compare items with it.
        PageState page{settings, rects, input};
        page.start_at_sign_in = start_at_sign_in;
        page.capturing_key = capturing_key;
        page.selected_language = language;
        page.switch_key_name = switch_key_name;
        page.custom_key_name = custom_key_name;
        return accessible_tree(page, window_focused);
    }
};

class AccessibleTreeTest : public ::testing::Test {
  protected:
    void TearDown() override { set_interface_language(u"en"); }
    Page page;
};

using Role = AccessibleRole;

// Gives failure messages readable role names instead of enum values.
const char* role_name(Role role) {
    switch (role) {
        case Role::PushButton:
            return "push button";
        case Role::CheckButton:
            return "check button";
        case Role::RadioButton:
            return "radio button";
        case Role::Link:
            return "link";
        case Role::List:
            return "list";
        case Role::ListItem:
            return "list item";
        case Role::EditableText:
            return "editable text";
        case Role::StaticText:
            return "static text";
    }
    // Reached only for a value outside the enum, which the switch doesn't cover.
    return "?";
}

// The page above as a reader gets it, in reading order: the window's children, then the app
// list's items. F: focusable, C: checked, U: unavailable, *: focused.
struct Row {
    // The part id the item reports; for the list's items it is ExcludedApp0 plus the app's index.
    int part;
    Role role;
    const char16_t* english;
    const char16_t* vietnamese;
    const char16_t* description;  // in English
    const char* states;
};

// There are 28 rows, and the last two are the app list's items. The language radios carry no C
// here because the test adds it to whichever language is shown.
const Row page_rows[] = {
    {TypingToggle, Role::CheckButton, u"Vietnamese typing on", u"Bật gõ tiếng Việt", u"", "FC"},
    {MethodTelex, Role::RadioButton, u"Telex", u"Telex", u"", "F"},
    {MethodVni, Role::RadioButton, u"VNI", u"VNI", u"", "FC*"},
    {ToneClassic, Role::RadioButton, u"Classic", u"Kiểu cũ", u"hóa, khỏe, thủy", "F"},
    {ToneModern, Role::RadioButton, u"Modern", u"Kiểu mới", u"hoá, khoẻ, thuỷ", "FC"},
    {AutoRestoreToggle, Role::CheckButton, u"Keep words that are not Vietnamese as typed",
     u"Giữ nguyên từ không phải tiếng Việt", u"(Windows, class)", "F"},
    {SwitchCtrlShift, Role::RadioButton, u"Ctrl+Shift", u"Ctrl+Shift", u"", "F"},
    {SwitchAltZ, Role::RadioButton, u"Alt+Z", u"Alt+Z", u"", "FC"},
    {SwitchAltShiftZ, Role::RadioButton, u"Alt+Shift+Z", u"Alt+Shift+Z", u"", "F"},
    {SwitchCustom, Role::RadioButton, u"Custom", u"Tự chọn", u"", "F"},
    {CustomKeyText, Role::StaticText, u"(not set)", u"(chưa đặt)", u"Custom", ""},
    {RecordButton, Role::PushButton, u"Record…", u"Ghi phím…", u"", "F"},
    {AppList, Role::List, u"Off in these apps", u"Tắt trong các ứng dụng", u"", ""},
    {SwitchKeyCap, Role::StaticText, u"Alt+Z", u"Alt+Z", u"Switch", ""},
    {LanguageEnglish, Role::RadioButton, u"English", u"English", u"", "F"},
    {LanguageVietnamese, Role::RadioButton, u"Tiếng Việt", u"Tiếng Việt", u"", "F"},
    {LanguageJapanese, Role::RadioButton, u"日本語", u"日本語", u"", "F"},
    {StartAtSignInToggle, Role::CheckButton, u"Start Halverin when I sign in to Windows",
     u"Chạy Halverin khi đăng nhập Windows", u"", "FC"},
    {FullscreenToggle, Role::CheckButton, u"Off in full-screen games and videos",
     u"Tắt khi chơi game / xem video toàn màn hình", u"", "FC"},
    {AutocompleteToggle, Role::CheckButton, u"Work with autocomplete",
     u"Gõ đúng khi ô tự điền tiếp", u"(address bars)", "F"},
    {TestBox, Role::EditableText, u"Try typing here", u"Gõ thử ở đây", u"", "F"},
    {ProfileLink, Role::Link, u"LinkedIn", u"LinkedIn", u"", "F"},
    {CloseButton, Role::PushButton, u"Close", u"Đóng", u"", "F"},
    {MinimizeButton, Role::PushButton, u"Minimise", u"Thu nhỏ", u"", ""},
    {MaximizeGlyph, Role::PushButton, u"Maximise", u"Phóng to", u"", "U"},
    {CloseGlyph, Role::PushButton, u"Close", u"Đóng", u"", ""},
    {ExcludedApp0, Role::ListItem, u"notepad.exe", u"notepad.exe", u"", "F"},
    {ExcludedApp0 + 1, Role::ListItem, u"code.exe", u"code.exe", u"", "F"},
};

// Letters come in the fixed order F, C, U, *, matching page_rows; VNI, focusable, checked and
// focused, gives "FC*".
std::string states_of(const AccessibleItem& item) {
    std::string s;
    if (item.focusable)
        s += 'F';
    if (item.checked)
        s += 'C';
    if (item.unavailable)
        s += 'U';
    if (item.focused)
        s += '*';
    return s;
}

TEST_F(AccessibleTreeTest, EveryControlInReadingOrderWithItsNameRoleAndStateInBothLanguages) {
    for (const char16_t* language : {u"en", u"vi"}) {
        page.language = language;
        const bool vietnamese = page.language == u"vi";
        // The page follows the interface language it shows; the language choice follows too.
        const AccessibleTree tree = page.tree();
        // ASSERT, so the indexed loop below never reads past the items.
        ASSERT_EQ(tree.items.size(), std::size(page_rows)) << to_utf8(language);
        // The two app items are children of the list, not of the window, so the window has two
        // fewer children.
        EXPECT_EQ(tree.window_children, static_cast<int>(std::size(page_rows)) - 2);
        for (std::size_t i = 0; i < std::size(page_rows); ++i) {
            const Row& row = page_rows[i];
            const AccessibleItem& item = tree.items[i];
            const std::string what = to_utf8(row.english) + " in " + to_utf8(language);
            EXPECT_EQ(item.part, row.part) << what;
            EXPECT_EQ(role_name(item.role), std::string(role_name(row.role))) << what;
            EXPECT_EQ(to_utf8(item.name), to_utf8(vietnamese ? row.vietnamese : row.english))
                << what;
            std::string states = row.states;
            // The radio of the shown language is the checked one: English reads "FC" under en,
            // Vietnamese reads "FC" under vi, and Japanese stays "F".
            if (row.part == LanguageVietnamese && vietnamese)
                states = "FC";
            if (row.part == LanguageEnglish && !vietnamese)
                states = "FC";
            EXPECT_EQ(states_of(item), states) << what;
            // Descriptions are compared only in English, because the rows hold English
            // descriptions.
            if (!vietnamese) {
                EXPECT_EQ(to_utf8(item.description), to_utf8(row.description)) << what;
            }
            EXPECT_FALSE(item.name.empty()) << what;
        }
    }
}

TEST_F(AccessibleTreeTest, RectanglesAreTheLayoutsAndPointsFindTheInnermostItem) {
    const AccessibleTree tree = page.tree();
    for (const AccessibleItem& item : tree.items) {
        // Only control parts have layout rectangles to compare with; every item, list items
        // included, must have a non-empty one.
        if (item.part < control_count) {
            EXPECT_EQ(item.rect, page.rects[item.part]) << to_utf8(item.name);
        }
        EXPECT_FALSE(item.rect.empty()) << to_utf8(item.name);
    }
    // The custom key text sits in the key box, not in a control rectangle of its own.
    EXPECT_EQ(tree.items[tree.find(CustomKeyText)].rect, key_box_rect(page.rects));
    const auto at = [&](const Rect& r) {
        const int i = tree.item_at(r.center_x(), r.center_y());
        return i < 0 ? std::string("nothing") : to_utf8(tree.items[i].name);
    };
    // The centre of the second chip finds the list item rather than the list around it, so item_at
    // gives the innermost item.
    EXPECT_EQ(at(page.rects[ExcludedApp0 + 1]), "code.exe");
    EXPECT_EQ(at(page.rects[ToneModern]), "Modern");
    EXPECT_EQ(at(page.rects[TestBox]), "Try typing here");
    EXPECT_EQ(tree.item_at(20, 500), -1);
    const Rect& list = tree.items[tree.find(AppList)].rect;
    // A thin strip at the list's right edge is expected to find the list itself, so no chip covers
    // it.
    EXPECT_EQ(at({list.right - 4, list.top, list.right - 2, list.bottom}), "Off in these apps");
}

TEST_F(AccessibleTreeTest, DefaultActionsSayWhatAClickDoes) {
    const AccessibleTree tree = page.tree();
    const auto action = [&](int part) {
        return to_utf8(tree.items[tree.find(part)].default_action);
    };
    // Actions follow the current state: typing is on, so "Uncheck"; auto-restore is off, so
    // "Check". The unavailable maximise glyph and the static key cap have none.
    EXPECT_EQ(action(TypingToggle), "Uncheck");
    EXPECT_EQ(action(AutoRestoreToggle), "Check");
    EXPECT_EQ(action(MethodTelex), "Select");
    EXPECT_EQ(action(RecordButton), "Press");
    EXPECT_EQ(action(ProfileLink), "Open");
    EXPECT_EQ(action(ExcludedApp0), "Remove");
    EXPECT_EQ(action(MaximizeGlyph), "");
    EXPECT_EQ(action(SwitchKeyCap), "");
}

TEST_F(AccessibleTreeTest, FocusIsReportedOnlyWhereTheKeyboardIs) {
    // With the window unfocused, nothing is reported while focus_id alone points at VNI, but the
    // test box is reported once it has focus.
    EXPECT_EQ(page.tree(false).focused(), -1) << "another window has the keyboard";
    page.input.test_box_focus_changed(true);
    AccessibleTree tree = page.tree(false);
    ASSERT_GE(tree.focused(), 0);
    EXPECT_EQ(tree.items[tree.focused()].part, TestBox);
    page.input.test_box_focus_changed(false);
    // With the window focused again, a focus_id on the second chip is reported by its name.
    page.input.focus_id = ExcludedApp0 + 1;
    tree = page.tree();
    EXPECT_EQ(tree.items[tree.focused()].name, u"code.exe");
}

TEST_F(AccessibleTreeTest, WhatTheRecordingAndTheMissingAppsShow) {
    page.capturing_key = true;
    // Names this long leave some apps without a chip. The list then holds only the chips shown,
    // and its description says how many are hidden.
    page.settings.excluded_apps = {u"a-program-with-a-long-name.exe", u"another-long-name.exe",
                                   u"x.exe"};
    AccessibleTree tree = page.tree();
    EXPECT_EQ(tree.items[tree.find(RecordButton)].name, u"Cancel");
    EXPECT_EQ(tree.items[tree.find(CustomKeyText)].name, u"Press keys…");
    EXPECT_EQ(tree.app_count(), shown_chip_count(page.rects));
    EXPECT_EQ(tree.items[tree.find(AppList)].description,
              hidden_count_text(page.rects, page.settings.excluded_apps.size()));

    page.capturing_key = false;
    page.custom_key_name = u"Ctrl+Alt+V";
    // With no apps, the list's description is the no-apps text and it has no items.
    page.settings.excluded_apps.clear();
    tree = page.tree();
    EXPECT_EQ(tree.items[tree.find(CustomKeyText)].name, u"Ctrl+Alt+V");
    EXPECT_EQ(tree.app_count(), 0);
    EXPECT_EQ(tree.items[tree.find(AppList)].description, ui_text(TextId::NoExcludedApps));
}

// A change to the page and what readers must be told about it, whoever made the change.
struct ChangeCase {
    const char* name;
    std::function<void(Page&)> change;
    // The expected events, compared in order, so both the set and the order matter.
    std::vector<AccessibleChange> expected;
};

TEST_F(AccessibleTreeTest, ChangesAreAnnouncedWhateverMadeThem) {
    using E = AccessibleEvent;
    const ChangeCase cases[] = {
        {"typing switched off from the tray",
         [](Page& p) { p.settings.enabled = false; },
         {{E::StateChange, TypingToggle}}},
        {"Telex chosen in the registry",
         [](Page& p) { p.settings.method = InputMethod::Telex; },
         {{E::StateChange, MethodTelex}, {E::StateChange, MethodVni}}},
        {"the start-up entry removed elsewhere",
         [](Page& p) { p.start_at_sign_in = false; },
         {{E::StateChange, StartAtSignInToggle}}},
        {"a recording begins",
         [](Page& p) { p.capturing_key = true; },
         {{E::NameChange, CustomKeyText}, {E::NameChange, RecordButton}}},
        {"an app removed",
         [](Page& p) { p.settings.excluded_apps.erase(p.settings.excluded_apps.begin()); },
         {{E::Reorder, AppList}}},
        {"an app added from the tray",
         [](Page& p) { p.settings.excluded_apps.push_back(u"x.exe"); },
         {{E::Reorder, AppList}}},
        {"Tab to Classic",
         [](Page& p) { p.input.focus_id = ToneClassic; },
         {{E::Focus, ToneClassic}}},
        {"Tab into the test box, which announces itself",
         [](Page& p) { p.input.test_box_focus_changed(true); },
         {}},
        {"hover only", [](Page& p) { p.input.hover(TypingToggle); }, {}},
    };
    // Separate fresh pages make each case start from the same defaults and keep the change off the
    // before tree.
    for (const ChangeCase& c : cases) {
        Page before_page;
        const AccessibleTree before = before_page.tree();
        Page after_page;
        c.change(after_page);
        EXPECT_EQ(accessible_changes(before, after_page.tree()), c.expected) << c.name;
    }
}

TEST_F(AccessibleTreeTest, AnotherLanguageRenamesEveryTranslatedItem) {
    const AccessibleTree before = page.tree();
    page.language = u"vi";
    // Switching English to Vietnamese may raise only renames and the two language radios' state
    // changes.
    const std::vector<AccessibleChange> changes = accessible_changes(before, page.tree());
    std::vector<int> renamed;
    for (const AccessibleChange& c : changes) {
        if (c.event == AccessibleEvent::NameChange) {
            renamed.push_back(c.part);
        } else {
            EXPECT_TRUE(c.event == AccessibleEvent::StateChange &&
                        (c.part == LanguageEnglish || c.part == LanguageVietnamese))
                << "unexpected change of " << c.part;
        }
    }
    for (const Row& row : page_rows) {
        // A row is translated when its two texts differ, so Telex, VNI and the key names must not
        // be renamed. App names are never renamed because they are list items.
        const bool translated = std::u16string_view(row.english) != row.vietnamese;
        const bool is_renamed =
            std::find(renamed.begin(), renamed.end(), row.part) != renamed.end();
        EXPECT_EQ(is_renamed, translated && row.role != Role::ListItem) << to_utf8(row.english);
    }
}

}  // namespace
}  // namespace hv::ui
