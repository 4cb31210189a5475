/*
 * Tests the tray menu built from the settings, the command each item carries, and how
 * apply_tray_command either edits the settings or returns a follow-up for the caller to carry out.
 * tray_menu_items takes the settings, the switch key's text and the name of the application in
 * front, and most tests find an item by its command rather than by its index. Every fixture test
 * starts and ends in English, because the interface language is process-wide. The file also checks
 * the tray tooltip, and take_captured_key, which stores a captured shortcut only when the
 * combination is valid and fits the settings.
 */
#include "app/tray_menu.h"

#include <algorithm>
#include <iterator>
#include <ostream>

#include <gtest/gtest.h>

#include "app/captured_key.h"
#include "app/tray_tooltip.h"
#include "ui/ui_text.h"

namespace hv::app {

// Failures name the command, not its number.
static void PrintTo(TrayCommand command, std::ostream* os) {
    // Indexed by the enumerator's value, so this order must match TrayCommand from None through
    // UseViqr. A value past the end prints as its number.
    static constexpr const char* names[] = {
        "None",
        "ToggleTyping",
        "UseTelex",
        "UseVni",
        "ShowSettings",
        "Exit",
        "ToggleCurrentApp",
        "ToggleShorthand",
        "EditShorthand",
        "ToggleKeepEnglish",
        "ToggleRememberPerApp",
        "ConvertClipboard",
        "UseUnicode",
        "UseUnicodeNfd",
        "UseCp1258",
        "UseTcvn3",
        "UseVniTable",
        "UseViscii",
        "UseViqr",
    };
    // The sending commands are looked up apart, by their offset from SendAutomatic, so they print
    // by name wherever they sit in the enumeration.
    static constexpr const char* sending_names[] = {
        "SendAutomatic", "SendStandard", "SendFast", "SendPaced", "SendSelect", "SendClipboard"};
    // Unsigned subtraction: a command below SendAutomatic wraps to a huge value and fails the
    // bound check, so one comparison tests both ends of the range.
    const auto sending =
        static_cast<std::size_t>(command) - static_cast<std::size_t>(TrayCommand::SendAutomatic);
    if (sending < std::size(sending_names)) {
        *os << sending_names[sending];
        return;
    }
    const auto index = static_cast<std::size_t>(command);
    if (index < std::size(names)) {
        *os << names[index];
    } else {
        *os << "TrayCommand " << index;
    }
}

namespace {

// Where the item that carries `command` stands among the top-level items; their count when none.
std::size_t position(const std::vector<TrayMenuItem>& items, TrayCommand command) {
    const auto found = std::find_if(items.begin(), items.end(), [&](const TrayMenuItem& item) {
        return item.command == command;
    });
    // Only top-level items are searched. Commands inside a submenu are not found here, which is
    // why the submenu tests pass menu->submenu instead.
    return static_cast<std::size_t>(found - items.begin());
}

// The top-level item that carries `command`; the test fails when the menu has none.
const TrayMenuItem& item(const std::vector<TrayMenuItem>& items, TrayCommand command) {
    // A static default item lets a failed lookup still return a reference, so the test records the
    // failure and goes on instead of reading past the vector.
    static const TrayMenuItem missing;
    const std::size_t at = position(items, command);
    if (at == items.size()) {
        // A non-fatal failure, because ASSERT_* macros can only be used in functions that return
        // void.
        ADD_FAILURE() << "the menu has no " << ::testing::PrintToString(command) << " item";
        return missing;
    }
    return items[at];
}

// The interface language is process-wide: every test starts and ends in English.
class TrayTest : public ::testing::Test {
  protected:
    void SetUp() override { set_interface_language(u"en"); }
    void TearDown() override { set_interface_language(u"en"); }
};

using TrayTooltip = TrayTest;

// The state is translated, while the method's name stays Telex or VNI in every language.
TEST_F(TrayTooltip, NamesTheStateAndTheMethodInTheInterfaceLanguage) {
    struct Case {
        const char16_t* language;
        bool enabled;
        InputMethod method;
        const char16_t* expected;
    };
    for (const Case c : {
             Case{u"en", true, InputMethod::Telex, u"Halverin — Vietnamese · Telex"},
             Case{u"vi", true, InputMethod::VNI, u"Halverin — Tiếng Việt · VNI"},
             Case{u"en", false, InputMethod::VNI,
                  u"Halverin — English (Vietnamese typing off) · VNI"},
             Case{u"ja", false, InputMethod::Telex,
                  u"Halverin — 英語 (ベトナム語入力オフ) · Telex"},
         }) {
        set_interface_language(c.language);
        // A fresh Settings for each case, so only enabled and method differ from their defaults.
        Settings settings;
        settings.enabled = c.enabled;
        settings.method = c.method;
        EXPECT_EQ(tray_tooltip(settings), c.expected);
    }
}

using TrayMenu = TrayTest;

TEST_F(TrayMenu, HasSixteenEntriesWhenNoApplicationIsKnown) {
    Settings settings;
    settings.method = InputMethod::VNI;
    // Command, text, checked, radio, bold; a separator is an item with no command.
    const std::vector<TrayMenuItem> expected = {
        {TrayCommand::ToggleTyping, u"Vietnamese typing\tCtrl+Shift", true},
        {TrayCommand::ToggleRememberPerApp, u"Remember on / off for each app", false},
        {},
        {TrayCommand::UseTelex, u"Telex", false, true},
        {TrayCommand::UseVni, u"VNI", true, true},
        {TrayCommand::None, u"Code table"},
        {},
        {TrayCommand::ToggleShorthand, u"Expand shorthand", true},
        {TrayCommand::EditShorthand, u"Edit shorthand…"},
        {TrayCommand::ToggleKeepEnglish, u"Keep English words as typed", false},
        {TrayCommand::None, u"Typing options"},
        {},
        {TrayCommand::ConvertClipboard, u"Convert clipboard to Unicode"},
        {},
        {TrayCommand::ShowSettings, u"Settings…", false, false, true},
        {TrayCommand::Exit, u"Exit"},
    };
    // An empty application name means none is known, so neither the per-app switch nor the sending
    // submenu appears. The switch key text follows a tab in the typing item. Default settings show
    // typing and shorthand checked and the other switches unchecked, and the two submenus show as
    // items with command None.
    const auto items = tray_menu_items(settings, u"Ctrl+Shift", u"");
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].command, expected[i].command);
        EXPECT_EQ(items[i].text, expected[i].text);
        EXPECT_EQ(items[i].checked, expected[i].checked);
        EXPECT_EQ(items[i].radio, expected[i].radio);
        EXPECT_EQ(items[i].bold, expected[i].bold);
    }
}

TEST_F(TrayMenu, ShorthandAndEnglishItemsShowTheirSettings) {
    Settings settings;
    settings.shorthand = false;
    settings.keep_english = true;
    // Set after the settings are made: the texts follow the language in force when the menu is
    // built, as the Vietnamese edit item shows.
    set_interface_language(u"vi");
    const auto items = tray_menu_items(settings, u"Ctrl+Shift", u"");
    EXPECT_FALSE(item(items, TrayCommand::ToggleShorthand).checked);
    EXPECT_EQ(item(items, TrayCommand::EditShorthand).text, u"Sửa danh sách gõ tắt…");
    EXPECT_TRUE(item(items, TrayCommand::ToggleKeepEnglish).checked);
}

TEST_F(TrayMenu, RememberingEachAppsStateIsSwitchedFromTheMenu) {
    Settings settings;
    EXPECT_EQ(apply_tray_command(TrayCommand::ToggleRememberPerApp, settings, u"a.exe"),
              TrayFollowUp::Save);
    // The command flips the flag and asks for a save. The second call below flips it back.
    EXPECT_TRUE(settings.remember_per_app);
    const auto items = tray_menu_items(settings, u"Ctrl+Shift", u"a.exe");
    // Knowing the application adds its own item, which the remembering follows, and its ways
    // of sending.
    ASSERT_EQ(items.size(), tray_menu_items(settings, u"Ctrl+Shift", u"").size() + 2);
    // With an application known, the remember item moves to sit right after that application's own
    // item. Without one, it follows the typing switch.
    EXPECT_EQ(position(items, TrayCommand::ToggleRememberPerApp),
              position(items, TrayCommand::ToggleCurrentApp) + 1);
    EXPECT_TRUE(item(items, TrayCommand::ToggleRememberPerApp).checked);
    apply_tray_command(TrayCommand::ToggleRememberPerApp, settings, u"a.exe");
    EXPECT_FALSE(settings.remember_per_app);
}

// Typing being off everywhere is separate from the per-app exclusion. The app item starts
// unchecked because the lower-cased name is not yet in excluded_apps.
TEST_F(TrayMenu, ExcludingTheApplicationInFrontStoresItsLowerCaseNameAndTogglesBack) {
    Settings settings;
    settings.enabled = false;
    settings.excluded_apps = {u"word.exe", u"code.exe"};
    const std::u16string app = u"NotePad.EXE";

    auto items = tray_menu_items(settings, u"Alt+Z", app);
    ASSERT_EQ(items.size(), tray_menu_items(settings, u"Alt+Z", u"").size() + 2);
    EXPECT_FALSE(item(items, TrayCommand::ToggleTyping).checked);
    // The application's item comes right after the typing switch.
    EXPECT_EQ(position(items, TrayCommand::ToggleCurrentApp),
              position(items, TrayCommand::ToggleTyping) + 1);
    // The item text keeps the name's own case, while the stored entry below is lower-cased and
    // appended after the existing ones.
    EXPECT_EQ(item(items, TrayCommand::ToggleCurrentApp).text,
              u"Vietnamese typing off in NotePad.EXE");
    EXPECT_FALSE(item(items, TrayCommand::ToggleCurrentApp).checked);

    EXPECT_EQ(apply_tray_command(TrayCommand::ToggleCurrentApp, settings, app), TrayFollowUp::Save);
    EXPECT_EQ(settings.excluded_apps,
              (std::vector<std::u16string>{u"word.exe", u"code.exe", u"notepad.exe"}));
    EXPECT_TRUE(
        item(tray_menu_items(settings, u"Alt+Z", app), TrayCommand::ToggleCurrentApp).checked);

    // Removing keeps the order of the others.
    settings.excluded_apps = {u"word.exe", u"notepad.exe", u"code.exe"};
    // The entry is found by the lower-cased name, so the mixed-case name still removes it from the
    // middle of the list.
    apply_tray_command(TrayCommand::ToggleCurrentApp, settings, app);
    EXPECT_EQ(settings.excluded_apps, (std::vector<std::u16string>{u"word.exe", u"code.exe"}));
}

TEST_F(TrayMenu, JapaneseItemPutsTheApplicationFirst) {
    set_interface_language(u"ja");
    // Word order differs by language: in Japanese the application's name comes before the phrase.
    EXPECT_EQ(current_app_item_text(u"Excel.exe"), u"Excel.exe ではベトナム語入力をオフ");
}

TEST_F(TrayMenu, CodeTablesAreASubmenuWithTheChosenOneMarked) {
    Settings settings;
    settings.code_table = charset::Charset::Vni;
    set_interface_language(u"vi");
    const auto items = tray_menu_items(settings, u"Ctrl+Shift", u"");
    // Taken as the first item with a submenu, so with no application known the code tables must
    // come before the typing options.
    const auto submenu = std::find_if(
        items.begin(), items.end(), [](const TrayMenuItem& item) { return !item.submenu.empty(); });
    ASSERT_NE(submenu, items.end());
    EXPECT_EQ(submenu->text, u"Bảng mã");
    EXPECT_EQ(submenu->command, TrayCommand::None);
    // Seven tables, all radio items, with only the one matching settings.code_table checked.
    // Charset::Vni maps to UseVniTable, not to UseVni, which picks the input method.
    const std::vector<std::pair<TrayCommand, std::u16string>> expected = {
        {TrayCommand::UseUnicode, u"Unicode"},
        {TrayCommand::UseUnicodeNfd, u"Unicode NFD"},
        {TrayCommand::UseCp1258, u"Windows-1258"},
        {TrayCommand::UseTcvn3, u"TCVN3 (ABC)"},
        {TrayCommand::UseVniTable, u"VNI-Windows"},
        {TrayCommand::UseViscii, u"VISCII"},
        {TrayCommand::UseViqr, u"VIQR"},
    };
    ASSERT_EQ(submenu->submenu.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TrayMenuItem& item = submenu->submenu[i];
        EXPECT_EQ(item.command, expected[i].first) << i;
        EXPECT_EQ(item.text, expected[i].second) << i;
        EXPECT_TRUE(item.radio) << i;
        EXPECT_EQ(item.checked, item.command == TrayCommand::UseVniTable) << i;
    }
}

// The submenu of the ways of sending for the application in front, by its text.
const TrayMenuItem* sending_submenu(const std::vector<TrayMenuItem>& items) {
    // Found by its first child being SendAutomatic rather than by its text, which sets it apart
    // from the other submenus in any language.
    const auto found = std::find_if(items.begin(), items.end(), [](const TrayMenuItem& item) {
        return !item.submenu.empty() && item.submenu.front().command == TrayCommand::SendAutomatic;
    });
    return found != items.end() ? &*found : nullptr;
}

TEST_F(TrayMenu, TheWayOfSendingIsChosenForTheAppInFrontAndMarked) {
    Settings settings;
    settings.send_modes = {{u"zalo.exe", SendMode::Select}};
    // A mode stored for another application does not bring up the submenu when none is in front.
    EXPECT_EQ(sending_submenu(tray_menu_items(settings, u"Ctrl+Shift", u"")), nullptr);

    const std::u16string app = u"Notepad.EXE";
    auto items = tray_menu_items(settings, u"Ctrl+Shift", app);
    const TrayMenuItem* sending = sending_submenu(items);
    ASSERT_NE(sending, nullptr);
    EXPECT_EQ(sending->text, u"Sending in Notepad.EXE");
    const std::vector<std::pair<TrayCommand, std::u16string>> expected = {
        {TrayCommand::SendAutomatic, u"Automatic"},
        {TrayCommand::SendStandard, u"Standard"},
        {TrayCommand::SendFast, u"Fast (all at once)"},
        {TrayCommand::SendPaced, u"Paced (a pause after each character)"},
        {TrayCommand::SendSelect, u"Select and type over"},
        {TrayCommand::SendClipboard, u"Paste (keeps the clipboard)"},
    };
    ASSERT_EQ(sending->submenu.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sending->submenu[i].command, expected[i].first) << i;
        EXPECT_EQ(sending->submenu[i].text, expected[i].second) << i;
        EXPECT_TRUE(sending->submenu[i].radio) << i;
        // Nothing chosen for Notepad: automatic.
        EXPECT_EQ(sending->submenu[i].checked, i == 0) << i;
    }

    // A first choice for an application appends an entry under its lower-cased name, after those
    // already stored.
    EXPECT_EQ(apply_tray_command(TrayCommand::SendPaced, settings, app), TrayFollowUp::Save);
    EXPECT_EQ(settings.send_modes, (std::vector<AppSendMode>{{u"zalo.exe", SendMode::Select},
                                                             {u"notepad.exe", SendMode::Paced}}));
    items = tray_menu_items(settings, u"Ctrl+Shift", app);
    sending = sending_submenu(items);
    ASSERT_NE(sending, nullptr);
    for (const TrayMenuItem& choice : sending->submenu) {
        EXPECT_EQ(choice.checked, choice.command == TrayCommand::SendPaced)
            << ::testing::PrintToString(choice.command);
    }
    // Pasting, for an app that ignores Unicode input, is one of the choices too.
    EXPECT_EQ(apply_tray_command(TrayCommand::SendClipboard, settings, app), TrayFollowUp::Save);
    // Choosing again replaces the application's entry in place rather than adding a second one.
    EXPECT_EQ(settings.send_modes,
              (std::vector<AppSendMode>{{u"zalo.exe", SendMode::Select},
                                        {u"notepad.exe", SendMode::Clipboard}}));
    // Automatic forgets the choice; with no app in front nothing changes.
    EXPECT_EQ(apply_tray_command(TrayCommand::SendAutomatic, settings, app), TrayFollowUp::Save);
    EXPECT_EQ(apply_tray_command(TrayCommand::SendFast, settings, u""), TrayFollowUp::Nothing);
    // Only zalo.exe remains: Automatic erased the notepad.exe entry instead of storing it, and
    // Fast with no application stored nothing.
    EXPECT_EQ(settings.send_modes, (std::vector<AppSendMode>{{u"zalo.exe", SendMode::Select}}));
}

TEST_F(TrayMenu, TheWayOfSendingReadsInEachLanguage) {
    set_interface_language(u"vi");
    // The application's name goes where each language puts it, last in Vietnamese and first in
    // Japanese.
    EXPECT_EQ(sending_item_text(u"Zalo.exe"), u"Cách gửi chữ trong Zalo.exe");
    set_interface_language(u"ja");
    EXPECT_EQ(sending_item_text(u"Zalo.exe"), u"Zalo.exe への送り方");
}

// The typing options, each found by its command, show and turn over their own setting only.
TEST_F(TrayMenu, TypingOptionsAreASubmenuOfCheckMarksThatTurnTheirSettingOver) {
    // Each option names its Settings flag by a pointer to member, so one loop checks showing and
    // flipping for all six options.
    struct Option {
        TrayCommand command;
        bool Settings::*flag;
        const char16_t* japanese;
    };
    const Option options[] = {
        {TrayCommand::ToggleQuickTelex, &Settings::quick_telex,
         u"クイック Telex (cc, gg, kk, nn, pp, qq, tt)"},
        {TrayCommand::ToggleQuickStart, &Settings::quick_start,
         u"語頭の子音を短縮 (f, j, w: ph, gi, qu)"},
        {TrayCommand::ToggleQuickEnd, &Settings::quick_end,
         u"語末の子音を短縮 (g, h, k: ng, nh, ch)"},
        {TrayCommand::ToggleSentenceCapital, &Settings::sentence_capital, u"文頭を大文字にする"},
        {TrayCommand::ToggleEscRestores, &Settings::esc_restores,
         u"Esc で入力したキーのままに戻す"},
        {TrayCommand::ToggleComposeInjected, &Settings::compose_injected,
         u"他のプログラムが入力したキーも変換"},
    };
    set_interface_language(u"ja");
    for (const Option& option : options) {
        SCOPED_TRACE(::testing::PrintToString(option.command));
        Settings settings;
        // The default is read rather than taken as false, so options that start on are tested the
        // same way.
        const bool was = settings.*option.flag;
        const auto items = tray_menu_items(settings, u"Ctrl+Shift", u"");
        const auto menu = std::find_if(items.begin(), items.end(), [](const TrayMenuItem& item) {
            // Found by its Japanese title, because like the other submenus it carries command
            // None.
            return item.text == u"入力オプション";
        });
        ASSERT_NE(menu, items.end());
        const TrayMenuItem& shown = item(menu->submenu, option.command);
        EXPECT_EQ(shown.text, option.japanese);
        EXPECT_EQ(shown.checked, was);
        EXPECT_FALSE(shown.radio);

        // Comparing whole Settings proves that the command flips its own flag and no other.
        Settings expected = settings;
        expected.*option.flag = !was;
        EXPECT_EQ(apply_tray_command(option.command, settings, u""), TrayFollowUp::Save);
        EXPECT_EQ(settings, expected);
        // The rebuilt menu is indexed at the submenu's old position, which relies on a flipped
        // flag not moving any top-level item.
        EXPECT_EQ(item(tray_menu_items(settings, u"Ctrl+Shift",
                                       u"")[static_cast<std::size_t>(menu - items.begin())]
                           .submenu,
                       option.command)
                      .checked,
                  !was);
    }
}

TEST_F(TrayMenu, ChoosingACodeTableStoresIt) {
    for (charset::Charset table : charset::all_charsets) {
        Settings settings;
        // Starts from a table other than the target, so a command that did nothing would fail.
        // Viqr is used when the target is Unicode.
        settings.code_table =
            table == charset::Charset::Unicode ? charset::Charset::Viqr : charset::Charset::Unicode;
        // code_table_command gives the menu command for a table, and applying it stores that same
        // table.
        EXPECT_EQ(apply_tray_command(code_table_command(table), settings, u""), TrayFollowUp::Save);
        EXPECT_EQ(settings.code_table, table) << charset::charset_name(table);
    }
}

TEST_F(TrayMenu, CommandsEditTheSettingsOrAskTheCallerToAct) {
    Settings settings;
    // Every command that edits a setting asks for a save. The ones after the copy below leave the
    // settings as they are.
    EXPECT_EQ(apply_tray_command(TrayCommand::ToggleTyping, settings, u""), TrayFollowUp::Save);
    EXPECT_FALSE(settings.enabled);
    EXPECT_EQ(apply_tray_command(TrayCommand::UseVni, settings, u""), TrayFollowUp::Save);
    EXPECT_EQ(settings.method, InputMethod::VNI);
    EXPECT_EQ(apply_tray_command(TrayCommand::UseTelex, settings, u""), TrayFollowUp::Save);
    EXPECT_EQ(settings.method, InputMethod::Telex);
    EXPECT_EQ(apply_tray_command(TrayCommand::ToggleShorthand, settings, u""), TrayFollowUp::Save);
    EXPECT_FALSE(settings.shorthand);
    EXPECT_EQ(apply_tray_command(TrayCommand::ToggleKeepEnglish, settings, u""),
              TrayFollowUp::Save);
    EXPECT_TRUE(settings.keep_english);

    const Settings before = settings;
    // None does nothing even when an application is known.
    EXPECT_EQ(apply_tray_command(TrayCommand::None, settings, u"x.exe"), TrayFollowUp::Nothing);
    EXPECT_EQ(apply_tray_command(TrayCommand::ShowSettings, settings, u""),
              TrayFollowUp::ShowSettings);
    EXPECT_EQ(apply_tray_command(TrayCommand::Exit, settings, u""), TrayFollowUp::Exit);
    EXPECT_EQ(apply_tray_command(TrayCommand::EditShorthand, settings, u""),
              TrayFollowUp::EditShorthand);
    EXPECT_EQ(apply_tray_command(TrayCommand::ConvertClipboard, settings, u""),
              TrayFollowUp::ConvertClipboard);
    // The application may have vanished between the menu and the choice.
    EXPECT_EQ(apply_tray_command(TrayCommand::ToggleCurrentApp, settings, u""),
              TrayFollowUp::Nothing);
    // The follow-up commands only ask the caller to act, and ToggleCurrentApp with no application
    // cannot touch excluded_apps.
    EXPECT_EQ(settings, before);
}

TEST(CapturedKey, StoresValidCombinationsOnlyAndIgnoresACancel) {
    struct Case {
        std::uint64_t mods;
        std::uint64_t vk;
        CaptureOutcome outcome;
    };
    // Shift alone or no modifier refuses a letter, and a modifier with no key is refused. Values
    // beyond what the settings hold are refused, while 0/0 and the pair above 32 bits count as a
    // cancel.
    for (const Case c : {
             Case{ModCtrl | ModAlt, 'V', CaptureOutcome::Stored},
             Case{ModShift | ModWin, 112, CaptureOutcome::Stored},
             Case{0, 0, CaptureOutcome::Cancelled},
             Case{0x100000000ull, 0x100000000ull, CaptureOutcome::Cancelled},
             Case{ModShift, 'A', CaptureOutcome::Refused},
             Case{0, 'A', CaptureOutcome::Refused},
             Case{ModCtrl, 0, CaptureOutcome::Refused},
             Case{ModCtrl, 91, CaptureOutcome::Refused},
             // Beyond what the settings hold: would load back as another key.
             Case{ModCtrl | 16, 'A', CaptureOutcome::Refused},
             Case{ModCtrl, 0x141, CaptureOutcome::Refused},
         }) {
        Settings settings;
        // Starts from a non-default custom key, so a refused or cancelled capture can be seen to
        // change nothing, and a stored one to switch the choice to Custom.
        settings.switch_key = SwitchKeyChoice::AltZ;
        settings.custom_key_mods = ModAlt;
        settings.custom_key_vk = 'Q';
        const Settings before = settings;
        EXPECT_EQ(take_captured_key(settings, c.mods, c.vk), c.outcome) << c.mods << "/" << c.vk;
        if (c.outcome == CaptureOutcome::Stored) {
            EXPECT_EQ(settings.switch_key, SwitchKeyChoice::Custom);
            EXPECT_EQ(settings.custom_key_mods, c.mods);
            EXPECT_EQ(settings.custom_key_vk, c.vk);
        } else {
            EXPECT_EQ(settings, before) << c.mods << "/" << c.vk;
        }
    }
}

}  // namespace
}  // namespace hv::app
