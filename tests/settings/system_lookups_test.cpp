/*
 * Runs the same naming and language functions against the real keyboard layout and user interface
 * language, through the overloads that take no key-name source. Expected names for keys that are
 * not letters, digits or F keys are read from GetKeyNameTextW directly.
 */
#include <windows.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "settings/settings.h"
#include "settings/win32/key_names.h"
#include "settings/win32/settings_registry.h"

namespace hv {
namespace {

// Builds the lparam the way combo_display_name does, with the scan code in bits 16 to 23 and bit
// 24 for an extended key. A failed call returns 0 and gives an empty string.
std::u16string system_name_of_scan_code(std::uint32_t scan, bool extended) {
    wchar_t name[64] = {};
    const LONG lparam = static_cast<LONG>((scan << 16) | (extended ? 1u << 24 : 0u));
    const int length = GetKeyNameTextW(lparam, name, 64);
    return std::u16string(name, name + (length > 0 ? length : 0));
}

TEST(SystemKeyNames, NameLettersDigitsAndFunctionKeysThemselves) {
    EXPECT_EQ(combo_display_name(ModCtrl | ModAlt, 'V'), u"Ctrl+Alt+V");
    EXPECT_EQ(combo_display_name(ModShift | ModWin, VK_F1), u"Shift+Win+F1");
    EXPECT_EQ(combo_display_name(ModCtrl, VK_F12), u"Ctrl+F12");
    EXPECT_EQ(combo_display_name(ModAlt, '7'), u"Alt+7");
}

TEST(SystemKeyNames, NameOtherKeysAsTheKeyboardLayoutDoes) {
    const std::u16string space = system_name_of_scan_code(MapVirtualKeyW(VK_SPACE, 0), false);
    ASSERT_FALSE(space.empty());
    EXPECT_EQ(combo_display_name(ModCtrl, VK_SPACE), u"Ctrl+" + space);

    // Delete shares its scan code with the keypad's decimal point; only the extended flag
    // tells them apart.
    const std::u16string del = system_name_of_scan_code(MapVirtualKeyW(VK_DELETE, 0), true);
    ASSERT_FALSE(del.empty());
    EXPECT_EQ(combo_display_name(ModCtrl | ModShift, VK_DELETE), u"Ctrl+Shift+" + del);
    EXPECT_EQ(del, u"Delete");
}

TEST(SystemKeyNames, NameKeysWithoutScanCodeByTheirCode) {
    // Precondition: 232 has no scan code on this system, otherwise the hex fallback would not be
    // reached.
    ASSERT_EQ(MapVirtualKeyW(232, MAPVK_VK_TO_VSC), 0u);
    EXPECT_EQ(combo_display_name(ModCtrl | ModAlt, 232), u"Ctrl+Alt+0xE8");
    EXPECT_EQ(combo_display_name(ModWin, 7), u"Win+0x07");
}

TEST(SystemKeyNames, NameTheChosenSwitchKey) {
    Settings s;
    // A default Settings chooses the Ctrl+Shift switch key.
    EXPECT_EQ(switch_key_display_name(s), u"Ctrl+Shift");
    s.switch_key = SwitchKeyChoice::Custom;
    s.custom_key_mods = ModCtrl;
    s.custom_key_vk = 'V';
    EXPECT_EQ(switch_key_display_name(s), u"Ctrl+V");
    s.custom_key_mods = ModShift;
    EXPECT_EQ(switch_key_display_name(s), u"");
}

// Run with the Unix locale set (LC_ALL) so that Wine reports a given Windows display language,
// and HV_EXPECTED_UI_LANGUAGE naming the code that language must give.
TEST(SystemUiLanguage, AnEmptyChoiceFollowsWindows) {
    const char* expected = std::getenv("HV_EXPECTED_UI_LANGUAGE");
    if (expected == nullptr) {
        GTEST_SKIP() << "needs HV_EXPECTED_UI_LANGUAGE";
    }
    // The variable is widened byte by byte into UTF-16, so it must hold a plain ASCII code.
    const std::string code(expected);
    Settings s;
    EXPECT_EQ(effective_ui_language(s), std::u16string(code.begin(), code.end()))
        << "Windows language 0x" << std::hex << GetUserDefaultUILanguage();
    // Uppercase JA is not taken as a choice and falls back to the Windows language, while the
    // lowercase codes below are kept as given.
    s.ui_language = u"JA";
    EXPECT_EQ(effective_ui_language(s), std::u16string(code.begin(), code.end()));
    for (const char16_t* chosen : {u"en", u"vi", u"ja"}) {
        s.ui_language = chosen;
        EXPECT_EQ(effective_ui_language(s), chosen);
    }
}

}  // namespace
}  // namespace hv
