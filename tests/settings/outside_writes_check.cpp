// Checks of values that outside_writes.bat stores with Wine's reg.exe before each step; each
// test is one step and runs alone, right after the writes it expects.

#include <windows.h>

#include <gtest/gtest.h>

#include "settings/settings.h"
#include "settings/win32/key_names.h"
#include "settings/win32/settings_registry.h"
#include "tests/settings/raw_registry.h"

namespace hv {
namespace {

using namespace raw_registry;
using Apps = std::vector<std::u16string>;

// Method 2 and SwitchKey 7 are out of range, Enabled and ModernTone are texts where numbers
// belong, and UiLanguage is a multi-string. Each of these loads as its default.
TEST(OutsideWrites, MistypedAndOutOfRangeValuesLoadAsDefaultsAndSaveClean) {
    // What reg.exe stored, to be sure the step ran.
    ASSERT_EQ(get(L"Method"), dword_value(2));
    ASSERT_EQ(get(L"SwitchKey"), dword_value(7));
    ASSERT_EQ(get(L"Enabled"), text_value(u"0"));
    ASSERT_EQ(get(L"ModernTone"), text_value(u"1"));
    ASSERT_EQ(get(L"UiLanguage").type, static_cast<DWORD>(REG_MULTI_SZ));

    const Settings s = load_stored_settings();
    EXPECT_EQ(s.method, InputMethod::Telex);
    EXPECT_EQ(s.switch_key, SwitchKeyChoice::CtrlShift);
    EXPECT_EQ(s.custom_key_mods, 1u);
    EXPECT_EQ(s.custom_key_vk, std::uint32_t{'V'});
    EXPECT_TRUE(s.enabled);
    EXPECT_FALSE(s.modern_tone);
    EXPECT_EQ(s.ui_language, u"");
    EXPECT_EQ(s.excluded_apps, (Apps{u"notepad.exe", u"code.exe"}));

    // Writing back replaces each mistyped value with a value of the type the program itself
    // stores.
    store_settings(s);
    EXPECT_EQ(value_count(), 23u);  // every value the program stores, written back clean
    EXPECT_EQ(get(L"Method"), dword_value(0));
    EXPECT_EQ(get(L"SwitchKey"), dword_value(0));
    EXPECT_EQ(get(L"Enabled"), dword_value(1));
    EXPECT_EQ(get(L"ModernTone"), dword_value(0));
    EXPECT_EQ(get(L"UiLanguage"), text_value(u""));
    EXPECT_EQ(get(L"ExcludedApps"), text_value(u"notepad.exe;code.exe"));
}

TEST(OutsideWrites, CustomChoiceWithAValidPairIsKept) {
    // SwitchKey 3 is the custom choice, and its stored pair passes the validity rule, so it is
    // shown as Ctrl+V.
    ASSERT_EQ(get(L"SwitchKey"), dword_value(3));
    const Settings s = load_stored_settings();
    EXPECT_EQ(s.switch_key, SwitchKeyChoice::Custom);
    EXPECT_EQ(switch_key_display_name(s), u"Ctrl+V");
}

TEST(OutsideWrites, CustomChoiceWithShiftAloneFallsBackButKeepsThePair) {
    ASSERT_EQ(get(L"CustomKeyMods"), dword_value(4));
    const Settings s = load_stored_settings();
    // Mods 4, Shift alone, fails the validity rule, so the choice falls back to Ctrl+Shift, while
    // the pair itself is kept as stored.
    EXPECT_EQ(s.switch_key, SwitchKeyChoice::CtrlShift);
    EXPECT_EQ(s.custom_key_mods, 4u);
    EXPECT_EQ(s.custom_key_vk, std::uint32_t{'V'});
    EXPECT_EQ(switch_key_display_name(s), u"Ctrl+Shift");
}

TEST(OutsideWrites, WideCustomNumbersKeepTheirLowBits) {
    ASSERT_EQ(get(L"CustomKeyMods"), dword_value(0x13));
    ASSERT_EQ(get(L"CustomKeyVk"), dword_value(0x156));
    const Settings s = load_stored_settings();
    EXPECT_EQ(s.switch_key, SwitchKeyChoice::Custom);
    // Mods keep their low four bits and the key code its low eight: 0x13 becomes 3, named
    // Ctrl+Alt, and 0x156 becomes 0x56, the code of 'V'.
    EXPECT_EQ(s.custom_key_mods, 3u);
    EXPECT_EQ(s.custom_key_vk, std::uint32_t{'V'});
    EXPECT_EQ(switch_key_display_name(s), u"Ctrl+Alt+V");
}

TEST(OutsideWrites, BinaryTextsAreUnreadable) {
    ASSERT_EQ(get(L"ExcludedApps").type, static_cast<DWORD>(REG_BINARY));
    ASSERT_EQ(get(L"UiLanguage").type, static_cast<DWORD>(REG_BINARY));
    const Settings s = load_stored_settings();
    // Texts stored as binary values are not read, so both load as empty.
    EXPECT_TRUE(s.excluded_apps.empty());
    EXPECT_EQ(s.ui_language, u"");
}

}  // namespace
}  // namespace hv
