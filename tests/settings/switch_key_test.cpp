/*
 * Checks the switch-key rules and display names against a fake key-name source instead of the
 * system. FakeKeyNames answers scan codes and names from two maps and logs every name query. The
 * tests can therefore prove both the text combo_display_name builds and whether, and with which
 * lparam, it asked. The last test runs whole Settings through switch_key_display_name, which names
 * a custom pair only when it passes is_valid_switch_combo.
 */
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "settings/settings.h"

namespace hv {
namespace {

TEST(SwitchCombo, AcceptsOnlyCtrlAltOrWinWithAKeyThatIsNoModifierOrLock) {
    struct Case {
        std::uint32_t mods;
        std::uint32_t vk;
        bool valid;
    };
    // Each row is a modifier mask, a key code and the expected verdict. Shift alone is rejected,
    // but Shift with Alt or Win passes. The rejected codes are the modifiers and locks the test
    // name excludes. Neighbours such as 159 beside 160 and 166 beside 165 pin the edges of the
    // excluded span.
    const Case cases[] = {{ModCtrl | ModAlt, 'V', true},
                          {ModShift, 'A', false},
                          {ModAlt | ModShift, 'A', true},
                          {ModWin, 112, true},
                          {ModCtrl, 91, false},
                          {ModAlt, 0, false},
                          {0, 'A', false},
                          {ModCtrl, 16, false},
                          {ModCtrl, 17, false},
                          {ModCtrl, 18, false},
                          {ModCtrl, 20, false},
                          {ModCtrl, 92, false},
                          {ModCtrl, 144, false},
                          {ModCtrl, 145, false},
                          {ModCtrl, 159, true},
                          {ModCtrl, 160, false},
                          {ModCtrl, 165, false},
                          {ModCtrl, 166, true},
                          {ModCtrl, 255, true},
                          {ModShift | ModWin, 19, true},
                          // Not a combination at all: a key code past 255 or a mask past four bits.
                          {ModCtrl, 256 + 'V', false},
                          {0x11, 'V', false}};
    for (const Case& c : cases) {
        EXPECT_EQ(is_valid_switch_combo(c.mods, c.vk), c.valid)
            << "mods " << c.mods << " vk " << c.vk;
    }
}

// Key names as a system would give them, remembering what it was asked.
class FakeKeyNames : public KeyNames {
  public:
    std::map<std::uint32_t, std::uint32_t> scan_codes;
    std::map<std::int32_t, std::u16string> names;
    // Every lparam passed to key_name, in order. It is mutable so the const override can record it
    // and tests can check both count and value.
    mutable std::vector<std::int32_t> asked;

    std::uint32_t scan_code(std::uint32_t vk) const override {
        const auto it = scan_codes.find(vk);
        return it == scan_codes.end() ? 0 : it->second;
    }
    std::u16string key_name(std::int32_t key_lparam) const override {
        asked.push_back(key_lparam);
        const auto it = names.find(key_lparam);
        return it == names.end() ? std::u16string() : it->second;
    }
};

TEST(ComboDisplayName, PrefixesModifiersInFixedOrderBeforeLettersDigitsAndFunctionKeys) {
    const FakeKeyNames keys;
    EXPECT_EQ(combo_display_name(ModCtrl | ModAlt, 'V', keys), u"Ctrl+Alt+V");
    EXPECT_EQ(combo_display_name(ModShift | ModWin, 112, keys), u"Shift+Win+F1");
    EXPECT_EQ(combo_display_name(ModCtrl, 123, keys), u"Ctrl+F12");
    // Modifiers come out as Ctrl, Alt, Shift, Win whatever the order of the mask; codes 112, 123
    // and 135 are named F1, F12 and F24 without asking.
    EXPECT_EQ(combo_display_name(ModWin | ModShift | ModAlt | ModCtrl, '0', keys),
              u"Ctrl+Alt+Shift+Win+0");
    EXPECT_EQ(combo_display_name(ModAlt, 135, keys), u"Alt+F24");
    EXPECT_TRUE(keys.asked.empty()) << "letters, digits and F keys need no system name";
}

TEST(ComboDisplayName, AsksTheSystemWithTheScanCodeInBits16To23) {
    FakeKeyNames keys;
    keys.scan_codes[32] = 0x39;
    // The fake only answers lparam 0x39 << 16, that is 0x390000, so the match shows the scan code
    // sits in bits 16 to 23 with nothing else set.
    keys.names[0x39 << 16] = u"Space";
    EXPECT_EQ(combo_display_name(ModCtrl, 32, keys), u"Ctrl+Space");

    // 0x127 does not fit a byte; the lookup at 0x27 << 16 shows only the low byte is kept and the
    // 0x100 is dropped.
    keys.scan_codes[186] = 0x127;  // only the low byte is a scan code
    keys.names[0x27 << 16] = u";";
    EXPECT_EQ(combo_display_name(ModAlt, 186, keys), u"Alt+;");
}

TEST(ComboDisplayName, MarksNavigationKeysAsExtendedEvenWithoutScanCode) {
    FakeKeyNames keys;
    keys.scan_codes[46] = 0x53;
    // Bit 24 marks an extended key; Delete must carry it beside its scan code to match this entry.
    keys.names[(0x53 << 16) | (1 << 24)] = u"Delete";
    EXPECT_EQ(combo_display_name(ModCtrl, 46, keys), u"Ctrl+Delete");

    // None of these codes has a scan code in the fake, yet each is asked about exactly once, with
    // only bit 24 set.
    for (std::uint32_t vk : {33u, 34u, 35u, 36u, 37u, 38u, 39u, 40u, 45u, 93u, 111u}) {
        keys.asked.clear();
        combo_display_name(ModCtrl, vk, keys);
        ASSERT_EQ(keys.asked.size(), 1u) << vk;
        EXPECT_EQ(keys.asked[0], 1 << 24) << vk;
    }
}

TEST(ComboDisplayName, FallsBackToTheKeyCodeInHex) {
    FakeKeyNames keys;
    // The fallback is uppercase hex with at least two digits: 232 gives 0xE8 and 7 gives 0x07.
    EXPECT_EQ(combo_display_name(ModCtrl | ModAlt, 232, keys), u"Ctrl+Alt+0xE8");
    EXPECT_TRUE(keys.asked.empty()) << "a key without scan code is not looked up";

    keys.scan_codes[7] = 0x70;  // has a scan code, but the system knows no name
    EXPECT_EQ(combo_display_name(ModWin, 7, keys), u"Win+0x07");
    EXPECT_EQ(keys.asked.size(), 1u);

    keys.asked.clear();  // an extended key the system cannot name
    // 45 is one of the extended keys, so it is asked about without a scan code; the empty answer
    // still ends in hex.
    EXPECT_EQ(combo_display_name(ModCtrl, 45, keys), u"Ctrl+0x2D");
    EXPECT_EQ(keys.asked.size(), 1u);
}

TEST(SwitchKeyDisplayName, NamesFixedChoicesAndOnlyValidCustomPairs) {
    const FakeKeyNames keys;
    Settings settings;
    settings.custom_key_mods = ModCtrl | ModAlt;
    settings.custom_key_vk = 'K';
    const std::pair<SwitchKeyChoice, std::u16string> cases[] = {
        {SwitchKeyChoice::CtrlShift, u"Ctrl+Shift"},  {SwitchKeyChoice::AltZ, u"Alt+Z"},
        {SwitchKeyChoice::AltShiftZ, u"Alt+Shift+Z"}, {SwitchKeyChoice::Custom, u"Ctrl+Alt+K"},
        {static_cast<SwitchKeyChoice>(4), u""},       {static_cast<SwitchKeyChoice>(-1), u""},
    };
    for (const auto& [choice, name] : cases) {
        settings.switch_key = choice;
        EXPECT_EQ(switch_key_display_name(settings, keys), name) << static_cast<int>(choice);
    }

    settings.switch_key = SwitchKeyChoice::Custom;
    // Shift alone fails is_valid_switch_combo, so a Custom choice holding it names nothing rather
    // than Shift+K.
    settings.custom_key_mods = ModShift;
    EXPECT_EQ(switch_key_display_name(settings, keys), u"");
}

}  // namespace
}  // namespace hv
