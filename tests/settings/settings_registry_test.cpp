/*
 * Runs the real registry load and store against the current user's key, using the raw_registry
 * helpers to check what lands there byte for byte and how hand-planted values are read back. The
 * fixture deletes the key before and after every case, so each case starts as on a machine where
 * the program never ran. Numbers stored as text, binary, QWORD or big-endian, or in fewer than
 * four bytes, and texts stored as binary, multi-string or DWORD, all load as the field's default.
 * Texts are cut at their first NUL, and REG_EXPAND_SZ texts are expanded.
 */
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings/settings.h"
#include "settings/win32/settings_registry.h"
#include "tests/settings/raw_registry.h"

namespace hv {
namespace {

using namespace raw_registry;
using Apps = std::vector<std::u16string>;

// Each case starts without the program's key, as on a machine where it never ran.
class SettingsRegistry : public testing::Test {
  protected:
    void SetUp() override { remove_key(); }
    // Removing the key again afterwards keeps the last case's values from staying in the user's
    // registry.
    void TearDown() override { remove_key(); }
};

TEST_F(SettingsRegistry, WithoutTheKeyEverythingHasItsDefault) {
    EXPECT_EQ(load_stored_settings(), Settings());
    // value_count answers 0 when the key cannot be opened, so this also shows the key was not
    // created.
    EXPECT_EQ(value_count(), 0u) << "loading must not create anything";
}

TEST_F(SettingsRegistry, AnEmptyKeyGivesTheDefaults) {
    // The key exists but holds none of the names the program reads.
    put_dword(L"Unrelated", 0);
    EXPECT_EQ(load_stored_settings(), Settings());
}

TEST_F(SettingsRegistry, SaveWritesAllSixteenValuesWithTheirTypes) {
    Settings s;
    s.enabled = false;
    s.method = InputMethod::VNI;
    s.modern_tone = true;
    s.ui_language = u"vi";
    s.switch_key = SwitchKeyChoice::Custom;
    s.custom_key_mods = ModCtrl | ModAlt;
    s.custom_key_vk = 'V';
    s.off_in_fullscreen = false;
    s.excluded_apps = {u"Word.EXE", u"code.exe"};
    s.shorthand = false;
    s.keep_english = true;
    s.autocomplete = false;
    s.remember_per_app = true;
    s.app_states = {{u"zalo.exe", true}, {u"code.exe", false}};
    s.code_table = charset::Charset::Vni;
    s.send_modes = {{u"mstsc.exe", SendMode::Paced}, {u"chat.exe", SendMode::Select}};
    s.quick_telex = true;
    s.sentence_capital = true;
    s.esc_restores = true;
    s.compose_injected = false;
    store_settings(s);

    // 23 is the number of names store_settings writes; each one is checked below.
    EXPECT_EQ(value_count(), 23u);
    EXPECT_EQ(get(L"Enabled"), dword_value(0));
    EXPECT_EQ(get(L"Method"), dword_value(1));
    EXPECT_EQ(get(L"ModernTone"), dword_value(1));
    // auto_restore was left at its default, true.
    EXPECT_EQ(get(L"AutoRestore"), dword_value(1));
    EXPECT_EQ(get(L"SwitchKey"), dword_value(3));
    EXPECT_EQ(get(L"CustomKeyMods"), dword_value(3));
    EXPECT_EQ(get(L"CustomKeyVk"), dword_value('V'));
    EXPECT_EQ(get(L"OffInFullscreen"), dword_value(0));
    // Names are lower-cased on save, which is why the record loaded at the end differs from s only
    // in excluded_apps.
    EXPECT_EQ(get(L"ExcludedApps"), text_value(u"word.exe;code.exe"));
    EXPECT_EQ(get(L"UiLanguage"), text_value(u"vi"));
    EXPECT_EQ(get(L"Shorthand"), dword_value(0));
    EXPECT_EQ(get(L"KeepEnglish"), dword_value(1));
    // ClearSelection holds the autocomplete flag, and OtherProgramsKeys below holds
    // compose_injected.
    EXPECT_EQ(get(L"ClearSelection"), dword_value(0));
    EXPECT_EQ(get(L"RememberPerApp"), dword_value(1));
    EXPECT_EQ(get(L"AppStates"), text_value(u"zalo.exe=1;code.exe=0"));
    EXPECT_EQ(get(L"CodeTable"), text_value(u"vni"));
    EXPECT_EQ(get(L"SendModes"), text_value(u"mstsc.exe=paced;chat.exe=select"));
    EXPECT_EQ(get(L"QuickTelex"), dword_value(1));
    EXPECT_EQ(get(L"QuickStart"), dword_value(0));
    EXPECT_EQ(get(L"QuickEnd"), dword_value(0));
    EXPECT_EQ(get(L"SentenceCapital"), dword_value(1));
    EXPECT_EQ(get(L"EscRestores"), dword_value(1));
    EXPECT_EQ(get(L"OtherProgramsKeys"), dword_value(0));

    Settings expected = s;
    expected.excluded_apps = {u"word.exe", u"code.exe"};
    EXPECT_EQ(load_stored_settings(), expected);
}

TEST_F(SettingsRegistry, SaveOfTheDefaultsStoresEmptyTextsAsALoneNul) {
    store_settings(Settings());
    EXPECT_EQ(value_count(), 23u);
    // An empty text is written as REG_SZ holding just the two zero bytes of one NUL code unit.
    EXPECT_EQ(get(L"ExcludedApps"), (RawValue{REG_SZ, Bytes{0, 0}}));
    EXPECT_EQ(get(L"UiLanguage"), (RawValue{REG_SZ, Bytes{0, 0}}));
    EXPECT_EQ(get(L"AppStates"), (RawValue{REG_SZ, Bytes{0, 0}}));
    EXPECT_EQ(get(L"Enabled"), dword_value(1));
    EXPECT_EQ(load_stored_settings(), Settings());
}

// Saving overwrites a value stored under the wrong type with the right type and the setting's
// value, here the defaults.
TEST_F(SettingsRegistry, SaveReplacesValuesOfTheWrongType) {
    put_text(L"Enabled", u"0");
    put(L"ExcludedApps", REG_MULTI_SZ, text_bytes(std::u16string(u"a.exe\0b.exe\0\0", 13)));
    store_settings(Settings());
    EXPECT_EQ(get(L"Enabled"), dword_value(1));
    EXPECT_EQ(get(L"ExcludedApps"), text_value(u""));
}

TEST_F(SettingsRegistry, MethodTwoLoadsAsTelexAndIsSavedAsZero) {
    // Only 1 means VNI; any other number loads as Telex and is therefore saved back as 0.
    put_dword(L"Method", 2);
    const Settings s = load_stored_settings();
    EXPECT_EQ(s.method, InputMethod::Telex);
    store_settings(s);
    EXPECT_EQ(get(L"Method"), dword_value(0));
}

TEST_F(SettingsRegistry, SwitchKeyAndCustomPairFollowTheirRules) {
    struct Case {
        DWORD switch_key, mods, vk;
        SwitchKeyChoice choice;
        std::uint32_t read_mods, read_vk;
    };
    // Each case overwrites all three values, so nothing needs resetting. 7 is out of range and
    // falls back to CtrlShift while the pair is still read; Shift alone (4) or a key of 0 is
    // refused; 0x13 and 0x156 keep their low 4 and 8 bits, giving 3 and 0x56, a valid pair; with
    // AltShiftZ the masked pair is kept as well.
    const Case cases[] = {
        {7, 1, 86, SwitchKeyChoice::CtrlShift, 1, 86},
        {3, 1, 86, SwitchKeyChoice::Custom, 1, 86},
        {3, 4, 86, SwitchKeyChoice::CtrlShift, 4, 86},
        {3, 2, 0, SwitchKeyChoice::CtrlShift, 2, 0},
        {3, 0x13, 0x156, SwitchKeyChoice::Custom, 3, 0x56},
        {2, 0x13, 0x156, SwitchKeyChoice::AltShiftZ, 3, 0x56},
    };
    for (const Case& c : cases) {
        put_dword(L"SwitchKey", c.switch_key);
        put_dword(L"CustomKeyMods", c.mods);
        put_dword(L"CustomKeyVk", c.vk);
        const Settings s = load_stored_settings();
        EXPECT_EQ(s.switch_key, c.choice) << c.switch_key << " " << c.mods << " " << c.vk;
        EXPECT_EQ(s.custom_key_mods, c.read_mods);
        EXPECT_EQ(s.custom_key_vk, c.read_vk);
    }
}

// Each value is stored under a type the loader does not take for numbers, so every field keeps its
// default, ModernTone and Method included, despite texts that read 1.
TEST_F(SettingsRegistry, NumbersStoredWithAnotherTypeAreUnreadable) {
    put_text(L"Enabled", u"0");
    put_text(L"ModernTone", u"1");
    put_text(L"Method", u"1");
    put(L"AutoRestore", REG_BINARY, dword_bytes(0));
    put(L"OffInFullscreen", REG_QWORD, Bytes(8, 0));
    put(L"SwitchKey", REG_DWORD_BIG_ENDIAN, Bytes{0, 0, 0, 1});
    put(L"CustomKeyMods", REG_DWORD, Bytes{1, 0});  // too short for a number
    const Settings s = load_stored_settings();
    EXPECT_TRUE(s.enabled);
    EXPECT_FALSE(s.modern_tone);
    EXPECT_EQ(s.method, InputMethod::Telex);
    EXPECT_TRUE(s.auto_restore);
    EXPECT_TRUE(s.off_in_fullscreen);
    EXPECT_EQ(s.switch_key, SwitchKeyChoice::CtrlShift);
    EXPECT_EQ(s.custom_key_mods, 0u);
}

TEST_F(SettingsRegistry, ExcludedAppsAreNormalisedOnLoadAndSavedBackCleanly) {
    put_text(L"ExcludedApps", u"  NotePad.EXE ;;CODE.EXE;notepad.exe");
    const Settings s = load_stored_settings();
    EXPECT_EQ(s.excluded_apps, (Apps{u"notepad.exe", u"code.exe"}));
    EXPECT_TRUE(s.is_excluded(u"NOTEPAD.exe"));
    store_settings(s);
    EXPECT_EQ(get(L"ExcludedApps"), text_value(u"notepad.exe;code.exe"));
}

TEST_F(SettingsRegistry, AHugeExcludedListLoadsAndSavesWhole) {
    std::u16string stored;
    Apps expected;
    // Each name is 'A', four digits and '.EXE', ten units with its ';', so the loop stops after
    // 10,000 names at exactly 100,000 units; the list must come through load and save whole.
    for (int i = 0; stored.size() < 100000; ++i) {
        const std::string digits = std::to_string(10000 + i).substr(1);
        std::u16string name = u"A" + std::u16string(digits.begin(), digits.end()) + u".EXE";
        stored += name + u";";
        for (char16_t& unit : name) {
            // The names are ASCII, so std::tolower on each unit gives the lower-cased form the
            // loader is expected to produce.
            unit = static_cast<char16_t>(std::tolower(unit));
        }
        expected.push_back(name);
    }
    ASSERT_EQ(stored.size(), 100000u);
    put_text(L"ExcludedApps", stored);
    const Settings s = load_stored_settings();
    EXPECT_EQ(s.excluded_apps, expected);
    store_settings(s);
    EXPECT_EQ(load_stored_settings().excluded_apps, expected);
}

TEST_F(SettingsRegistry, TextsOfAnotherTypeAreUnreadable) {
    const std::pair<DWORD, Bytes> wrong[] = {
        {REG_BINARY, text_bytes(with_nul(u"a.exe"))},
        {REG_MULTI_SZ, text_bytes(std::u16string(u"ja\0a.exe\0\0", 11))},
        {REG_DWORD, dword_bytes(0x00610006A)},
    };
    // Both text settings get the same wrong-typed bytes; even bytes that spell a valid text are
    // ignored under these types.
    for (const auto& [type, data] : wrong) {
        put(L"UiLanguage", type, data);
        put(L"ExcludedApps", type, data);
        const Settings s = load_stored_settings();
        EXPECT_EQ(s.ui_language, u"") << "type " << type;
        EXPECT_TRUE(s.excluded_apps.empty()) << "type " << type;
    }
}

TEST_F(SettingsRegistry, ExpandableTextsReadAsTheirExpansion) {
    put(L"UiLanguage", REG_EXPAND_SZ, text_bytes(with_nul(u"ja")));
    // An undefined variable is left unexpanded and then lower-cased like any other name.
    put(L"ExcludedApps", REG_EXPAND_SZ, text_bytes(with_nul(u"%HV_NO_SUCH_VARIABLE%;A.exe")));
    const Settings s = load_stored_settings();
    EXPECT_EQ(s.ui_language, u"ja");
    EXPECT_EQ(s.excluded_apps, (Apps{u"%hv_no_such_variable%", u"a.exe"}));
}

TEST_F(SettingsRegistry, TextsEndAtTheirFirstNul) {
    // Six units in all; only the part before the first NUL counts, so 'ja' and 'c.exe' are never
    // read.
    put(L"UiLanguage", REG_SZ, text_bytes(std::u16string(u"vi\0ja\0", 6)));
    put(L"ExcludedApps", REG_SZ, text_bytes(std::u16string(u"a.exe;b.exe\0c.exe\0", 18)));
    const Settings s = load_stored_settings();
    EXPECT_EQ(s.ui_language, u"vi");
    EXPECT_EQ(s.excluded_apps, (Apps{u"a.exe", u"b.exe"}));
}

TEST_F(SettingsRegistry, TextsWithoutTheirTerminatingNulAreReadWhole) {
    // text_bytes adds no NUL, so these values end without one.
    put(L"UiLanguage", REG_SZ, text_bytes(u"ja"));
    put(L"ExcludedApps", REG_SZ, text_bytes(u"a.exe;B.exe"));
    const Settings s = load_stored_settings();
    EXPECT_EQ(s.ui_language, u"ja");
    EXPECT_EQ(s.excluded_apps, (Apps{u"a.exe", u"b.exe"}));
}

TEST_F(SettingsRegistry, OddAndEmptyTextsAreReadSafely) {
    // Five bytes hold two whole units and half of a third. The loader may drop the half or keep it
    // as a unit, so only the first two units and a size of at most three are checked. A REG_SZ
    // with no bytes gives an empty list.
    Bytes odd = text_bytes(u"ja");
    odd.push_back('x');  // half a code unit at the end
    put(L"UiLanguage", REG_SZ, odd);
    put(L"ExcludedApps", REG_SZ, Bytes{});
    Settings s = load_stored_settings();
    EXPECT_EQ(s.ui_language.substr(0, 2), u"ja");
    EXPECT_LE(s.ui_language.size(), 3u);
    EXPECT_TRUE(s.excluded_apps.empty());

    put(L"UiLanguage", REG_SZ, Bytes{'v'});
    s = load_stored_settings();
    EXPECT_LE(s.ui_language.size(), 1u);
}

TEST_F(SettingsRegistry, RegistrySourceGivesTheStoredCodeUnits) {
    // RegistrySource returns the stored units, which may include the terminating NUL, so the text
    // is cut at its first NUL before comparing. Numbers come back with all 32 bits; wrong-typed
    // and missing values both give nullopt.
    const RegistrySource source;
    put_text(L"ExcludedApps", u"a;b");
    put_dword(L"Enabled", 0x12345678);
    const auto text = source.read_text(u"ExcludedApps");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->substr(0, text->find(u'\0')), u"a;b");
    EXPECT_EQ(source.read_number(u"Enabled"), 0x12345678u);
    EXPECT_EQ(source.read_number(u"Missing"), std::nullopt);
    EXPECT_EQ(source.read_text(u"Missing"), std::nullopt);
    EXPECT_EQ(source.read_text(u"Enabled"), std::nullopt);
    EXPECT_EQ(source.read_number(u"ExcludedApps"), std::nullopt);
}

}  // namespace
}  // namespace hv
