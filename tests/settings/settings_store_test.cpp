/*
 * Drives read_settings and write_settings through two in-memory implementations of SettingsSource
 * and SettingsSink: FakeSource answers from a typed map as a registry would, and RecordingSink
 * keeps each write in call order. The SettingsRead fixture plants values with store and builds a
 * record with read, so each case states the rule for one stored name: defaults, type checks, bit
 * masks, NUL cutting and ranges. The SettingsWrite cases pin the exact 23 names, values and order
 * that write_settings produces. The last case feeds those writes back through FakeSource and
 * expects an equal record.
 */
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "settings/settings_store.h"

namespace hv {
namespace {

using Stored = std::variant<std::uint32_t, std::u16string>;

// Stored values by name, as a registry would give them back: a number read as text (or the
// other way round) is of the wrong type and so unreadable.
class FakeSource : public SettingsSource {
  public:
    // std::less<> is transparent, so find can take a u16string_view without building a string; the
    // variant's alternative plays the part of the registry type.
    std::map<std::u16string, Stored, std::less<>> values;

    std::optional<std::uint32_t> read_number(std::u16string_view name) const override {
        const auto it = values.find(name);
        // A value held as text is not a number, like a registry value of the wrong type.
        if (it == values.end() || !std::holds_alternative<std::uint32_t>(it->second)) {
            return std::nullopt;
        }
        return std::get<std::uint32_t>(it->second);
    }
    std::optional<std::u16string> read_text(std::u16string_view name) const override {
        const auto it = values.find(name);
        if (it == values.end() || !std::holds_alternative<std::u16string>(it->second)) {
            return std::nullopt;
        }
        return std::get<std::u16string>(it->second);
    }
};

// Every write in order.
class RecordingSink : public SettingsSink {
  public:
    // Each write appends a name and value pair, so the order of writes and any repeated or missing
    // name show up in comparisons.
    std::vector<std::pair<std::u16string, Stored>> writes;

    void write_number(std::u16string_view name, std::uint32_t value) override {
        writes.emplace_back(std::u16string(name), value);
    }
    void write_text(std::u16string_view name, std::u16string_view text) override {
        writes.emplace_back(std::u16string(name), std::u16string(text));
    }
};

class SettingsRead : public testing::Test {
  protected:
    Settings read() const { return read_settings(source_); }
    void store(std::u16string_view name, Stored value) {
        // insert_or_assign lets a later store in the same case replace an earlier value.
        source_.values.insert_or_assign(std::u16string(name), std::move(value));
    }

    FakeSource source_;
};

TEST_F(SettingsRead, NothingStoredGivesTheDefaults) {
    EXPECT_EQ(read(), Settings());
}

// Numbers are stored as the text "1" and texts as the number 1. None of them is read, so the
// record equals the default even for flags that are off by default.
TEST_F(SettingsRead, EveryValueOfTheWrongTypeGivesItsDefault) {
    for (auto name :
         {u"Enabled", u"Method", u"ModernTone", u"AutoRestore", u"SwitchKey", u"CustomKeyMods",
          u"CustomKeyVk", u"OffInFullscreen", u"Shorthand", u"KeepEnglish", u"ClearSelection",
          u"RememberPerApp", u"QuickTelex", u"QuickStart", u"QuickEnd", u"SentenceCapital",
          u"EscRestores", u"OtherProgramsKeys"}) {
        store(name, u"1");
    }
    store(u"UiLanguage", 1u);
    store(u"ExcludedApps", 1u);
    store(u"AppStates", 1u);
    store(u"SendModes", 1u);
    EXPECT_EQ(read(), Settings());
}

TEST_F(SettingsRead, FlagsFollowTheirOwnRule) {
    // Enabled, AutoRestore, OffInFullscreen, Shorthand and ClearSelection are on unless 0;
    // ModernTone, KeepEnglish and RememberPerApp on only if non-zero.
    for (std::uint32_t value : {0u, 1u, 2u, 0xFFFFFFFFu}) {
        // Values stay from one iteration to the next, but every one is overwritten. Each flag is
        // off for 0 and on for any other value, 2 and 0xFFFFFFFF included. ClearSelection drives
        // autocomplete, and OtherProgramsKeys drives compose_injected.
        store(u"Enabled", value);
        store(u"AutoRestore", value);
        store(u"OffInFullscreen", value);
        store(u"ClearSelection", value);
        store(u"ModernTone", value);
        store(u"Shorthand", value);
        store(u"KeepEnglish", value);
        store(u"RememberPerApp", value);
        store(u"QuickTelex", value);
        store(u"QuickStart", value);
        store(u"QuickEnd", value);
        store(u"SentenceCapital", value);
        store(u"EscRestores", value);
        store(u"OtherProgramsKeys", value);
        const Settings s = read();
        const bool on = value != 0;
        EXPECT_EQ(s.enabled, on) << value;
        EXPECT_EQ(s.auto_restore, on) << value;
        EXPECT_EQ(s.off_in_fullscreen, on) << value;
        EXPECT_EQ(s.autocomplete, on) << value;
        EXPECT_EQ(s.modern_tone, on) << value;
        EXPECT_EQ(s.shorthand, on) << value;
        EXPECT_EQ(s.keep_english, on) << value;
        EXPECT_EQ(s.remember_per_app, on) << value;
        EXPECT_EQ(s.quick_telex, on) << value;
        EXPECT_EQ(s.quick_start, on) << value;
        EXPECT_EQ(s.quick_end, on) << value;
        EXPECT_EQ(s.sentence_capital, on) << value;
        EXPECT_EQ(s.esc_restores, on) << value;
        EXPECT_EQ(s.compose_injected, on) << value;
    }
}

TEST_F(SettingsRead, ShorthandIsOnAndEnglishWordsOffUntilStored) {
    EXPECT_TRUE(read().shorthand);
    EXPECT_FALSE(read().keep_english);
}

TEST_F(SettingsRead, CodeTableIsOneOfTheNamesOrElseUnicode) {
    using charset::Charset;
    EXPECT_EQ(read().code_table, Charset::Unicode);
    // The text is first cut at its first NUL, so "vni\0viqr" is vni. The name must then match
    // exactly in lower case: upper case, a leading blank, a shortened name, a name with a
    // non-ASCII letter and the empty text all fall back to Unicode.
    const std::pair<std::u16string, Charset> cases[] = {
        {u"unicode", Charset::Unicode}, {u"unicode-nfd", Charset::UnicodeNfd},
        {u"cp1258", Charset::Cp1258},   {u"tcvn3", Charset::Tcvn3},
        {u"vni", Charset::Vni},         {u"viscii", Charset::Viscii},
        {u"viqr", Charset::Viqr},       {std::u16string(u"vni\0viqr", 8), Charset::Vni},
        {u"VNI", Charset::Unicode},     {u" vni", Charset::Unicode},
        {u"tcvn", Charset::Unicode},    {u"v\u00F1i", Charset::Unicode},
        {u"", Charset::Unicode},
    };
    for (const auto& [stored, table] : cases) {
        store(u"CodeTable", stored);
        EXPECT_EQ(read().code_table, table) << charset::charset_name(table);
    }
    store(u"CodeTable", 4u);
    EXPECT_EQ(read().code_table, Charset::Unicode) << "a number is of the wrong type";
}

TEST_F(SettingsRead, SendModesAreReadUpToTheFirstNul) {
    // 30 units: 14 for "code.exe=fast;", then the NUL, then 15 for "zalo.exe=select", which is
    // therefore never read.
    store(u"SendModes", std::u16string(u"code.exe=fast;\0zalo.exe=select", 30));
    EXPECT_EQ(read().send_modes, (std::vector<AppSendMode>{{u"code.exe", SendMode::Fast}}));
}

TEST_F(SettingsRead, MethodIsVniOnlyForExactlyOne) {
    // The number is compared whole, so 0x101 is Telex even though its low byte is 1.
    const std::pair<std::uint32_t, InputMethod> cases[] = {{0, InputMethod::Telex},
                                                           {1, InputMethod::VNI},
                                                           {2, InputMethod::Telex},
                                                           {0x101, InputMethod::Telex},
                                                           {0xFFFFFFFF, InputMethod::Telex}};
    for (const auto& [stored, method] : cases) {
        store(u"Method", stored);
        EXPECT_EQ(read().method, method) << stored;
    }
}

TEST_F(SettingsRead, SwitchKeyOutOfRangeIsCtrlShift) {
    // 0, 1 and 2 name the fixed keys, and anything from 4 up is CtrlShift; 3, Custom, also needs a
    // valid pair and is covered by the next test.
    const std::pair<std::uint32_t, SwitchKeyChoice> cases[] = {
        {0, SwitchKeyChoice::CtrlShift}, {1, SwitchKeyChoice::AltZ},
        {2, SwitchKeyChoice::AltShiftZ}, {4, SwitchKeyChoice::CtrlShift},
        {7, SwitchKeyChoice::CtrlShift}, {0xFFFFFFFF, SwitchKeyChoice::CtrlShift}};
    for (const auto& [stored, choice] : cases) {
        store(u"SwitchKey", stored);
        EXPECT_EQ(read().switch_key, choice) << stored;
    }
}

TEST_F(SettingsRead, CustomSwitchKeyNeedsAValidPairButKeepsThePairRead) {
    struct Case {
        std::optional<std::uint32_t> mods, vk;
        SwitchKeyChoice choice;
        std::uint32_t read_mods, read_vk;
    };
    // Mods are masked to 4 bits and the key to 8 bits before the check: 0x13 becomes 3 and passes,
    // 0x10 becomes 0 and fails, 0x110 becomes 0x10 and fails. Whether or not Custom is accepted,
    // the masked pair is kept in the record.
    const Case cases[] = {
        {1, 86, SwitchKeyChoice::Custom, 1, 86},
        {4, 86, SwitchKeyChoice::CtrlShift, 4, 86},  // Shift alone is refused
        {6, 65, SwitchKeyChoice::Custom, 6, 65},
        {1, 91, SwitchKeyChoice::CtrlShift, 1, 91},
        {std::nullopt, 86, SwitchKeyChoice::CtrlShift, 0, 86},
        {3, std::nullopt, SwitchKeyChoice::CtrlShift, 3, 0},
        // Only the low 4 and 8 bits are kept, and the check sees the kept values.
        {0x13, 0x156, SwitchKeyChoice::Custom, 3, 0x56},
        {0x10, 0x156, SwitchKeyChoice::CtrlShift, 0, 0x56},
        {1, 0x110, SwitchKeyChoice::CtrlShift, 1, 0x10},
    };
    for (const Case& c : cases) {
        // The source is cleared for each case, so an absent CustomKeyMods or CustomKeyVk reads as
        // 0, which makes the pair invalid.
        source_.values.clear();
        store(u"SwitchKey", 3u);
        if (c.mods) {
            store(u"CustomKeyMods", *c.mods);
        }
        if (c.vk) {
            store(u"CustomKeyVk", *c.vk);
        }
        const Settings s = read();
        EXPECT_EQ(s.switch_key, c.choice) << c.read_mods << "/" << c.read_vk;
        EXPECT_EQ(s.custom_key_mods, c.read_mods);
        EXPECT_EQ(s.custom_key_vk, c.read_vk);
    }
}

TEST_F(SettingsRead, TextsEndAtTheirFirstNul) {
    store(u"UiLanguage", std::u16string(u"vi\0ja", 5));
    // 18 units; the NUL after b.exe ends the text, so c.exe is never parsed. Below, a leading NUL
    // gives empty texts, and a text with no NUL is taken whole.
    store(u"ExcludedApps", std::u16string(u"A.exe;b.exe\0;c.exe", 18));
    Settings s = read();
    EXPECT_EQ(s.ui_language, u"vi");
    EXPECT_EQ(s.excluded_apps, (std::vector<std::u16string>{u"a.exe", u"b.exe"}));

    store(u"UiLanguage", std::u16string(u"\0vi", 3));
    store(u"ExcludedApps", std::u16string(u"\0a.exe", 6));
    s = read();
    EXPECT_EQ(s.ui_language, u"");
    EXPECT_TRUE(s.excluded_apps.empty());

    // Texts stored without a terminating NUL are taken whole.
    store(u"UiLanguage", u"ja");
    store(u"ExcludedApps", u"x.exe");
    s = read();
    EXPECT_EQ(s.ui_language, u"ja");
    EXPECT_EQ(s.excluded_apps, (std::vector<std::u16string>{u"x.exe"}));
}

TEST_F(SettingsRead, AppStatesAreReadUpToTheNulOrNotAtAll) {
    // Names are lower-cased and the text is cut at the NUL. The second text shows that one
    // unreadable entry, 'yes' instead of 0 or 1, discards the whole list, not just that entry.
    store(u"AppStates", std::u16string(u"Code.exe=0;zalo.exe=1\0junk", 26));
    EXPECT_EQ(read().app_states,
              (std::vector<AppState>{{u"code.exe", false}, {u"zalo.exe", true}}));
    store(u"AppStates", u"code.exe=0;zalo.exe=yes");
    EXPECT_TRUE(read().app_states.empty());
}

TEST_F(SettingsRead, UiLanguageIsTakenAsStored) {
    // The stored code is neither lower-cased nor checked here; it is only cut at the NUL.
    store(u"UiLanguage", std::u16string(u"FR-fr\0", 6));
    EXPECT_EQ(read().ui_language, u"FR-fr");
}

TEST(SettingsWrite, WritesAllTwentyThreeValuesInTheirOrder) {
    Settings s;
    s.enabled = false;
    s.method = InputMethod::VNI;
    s.modern_tone = true;
    s.auto_restore = false;
    s.ui_language = u"ja";
    s.switch_key = SwitchKeyChoice::Custom;
    // ModCtrl | ModAlt is written as 3.
    s.custom_key_mods = ModCtrl | ModAlt;
    s.custom_key_vk = 86;
    s.off_in_fullscreen = false;
    // Padded, empty and repeated names are normalised on write, which gives "code.exe;word.exe".
    s.excluded_apps = {u" Code.EXE", u"", u"code.exe", u"Word.exe"};
    s.shorthand = false;
    s.keep_english = true;
    s.autocomplete = false;
    s.remember_per_app = true;
    s.app_states = {{u"zalo.exe", true}, {u"code.exe", false}};
    s.code_table = charset::Charset::Tcvn3;
    s.send_modes = {{u"zalo.exe", SendMode::Select}};
    s.quick_telex = true;
    s.quick_end = true;
    s.sentence_capital = true;
    s.compose_injected = false;
    RecordingSink sink;
    write_settings(s, sink);
    const std::vector<std::pair<std::u16string, Stored>> expected = {
        {u"Enabled", 0u},
        {u"Method", 1u},
        {u"ModernTone", 1u},
        {u"AutoRestore", 0u},
        {u"SwitchKey", 3u},
        {u"CustomKeyMods", 3u},
        {u"CustomKeyVk", 86u},
        {u"OffInFullscreen", 0u},
        {u"ExcludedApps", u"code.exe;word.exe"},
        {u"UiLanguage", u"ja"},
        {u"Shorthand", 0u},
        {u"KeepEnglish", 1u},
        {u"ClearSelection", 0u},
        {u"RememberPerApp", 1u},
        {u"AppStates", u"zalo.exe=1;code.exe=0"},
        {u"CodeTable", u"tcvn3"},
        {u"SendModes", u"zalo.exe=select"},
        {u"QuickTelex", 1u},
        {u"QuickStart", 0u},
        {u"QuickEnd", 1u},
        {u"SentenceCapital", 1u},
        {u"EscRestores", 0u},
        {u"OtherProgramsKeys", 0u},
    };
    // Both the contents and the order are compared, so adding a value anywhere shifts every later
    // entry in this list.
    EXPECT_EQ(sink.writes, expected);
}

TEST(SettingsWrite, WritesDefaultsAndUnchangedValuesToo) {
    RecordingSink sink;
    write_settings(Settings(), sink);
    // Every value is written even when it equals its default, so a save replaces all 23 stored
    // values.
    const std::vector<std::pair<std::u16string, Stored>> expected = {
        {u"Enabled", 1u},           {u"Method", 0u},
        {u"ModernTone", 0u},        {u"AutoRestore", 1u},
        {u"SwitchKey", 0u},         {u"CustomKeyMods", 0u},
        {u"CustomKeyVk", 0u},       {u"OffInFullscreen", 1u},
        {u"ExcludedApps", u""},     {u"UiLanguage", u""},
        {u"Shorthand", 1u},         {u"KeepEnglish", 0u},
        {u"ClearSelection", 1u},    {u"RememberPerApp", 0u},
        {u"AppStates", u""},        {u"CodeTable", u"unicode"},
        {u"SendModes", u""},        {u"QuickTelex", 0u},
        {u"QuickStart", 0u},        {u"QuickEnd", 0u},
        {u"SentenceCapital", 0u},   {u"EscRestores", 0u},
        {u"OtherProgramsKeys", 1u},
    };
    EXPECT_EQ(sink.writes, expected);
}

TEST(SettingsWrite, AnUnknownMethodIsWrittenAsTelex) {
    Settings s;
    // 2 is neither Telex (0) nor VNI (1); write index 1 is Method, and the value goes out as 0,
    // Telex.
    s.method = static_cast<InputMethod>(2);
    RecordingSink sink;
    write_settings(s, sink);
    ASSERT_EQ(sink.writes.size(), 23u);
    EXPECT_EQ(sink.writes[1], (std::pair<std::u16string, Stored>{u"Method", 0u}));
}

TEST(SettingsWrite, WhatIsWrittenReadsBackAsTheSameRecord) {
    // Every field set here is already in the form the reader gives back, with lower-case names and
    // no blanks at their ends, so the record read back must equal s exactly.
    Settings s;
    s.enabled = false;
    s.method = InputMethod::VNI;
    s.ui_language = u"vi";
    s.switch_key = SwitchKeyChoice::AltShiftZ;
    s.custom_key_mods = ModWin;
    s.custom_key_vk = 123;
    s.excluded_apps = {u"a.exe", u"b c.exe"};
    s.shorthand = false;
    s.keep_english = true;
    s.autocomplete = false;
    s.remember_per_app = true;
    s.app_states = {{u"a.exe", false}, {u"b c.exe", true}};
    s.quick_start = true;
    s.esc_restores = true;
    s.compose_injected = false;
    RecordingSink sink;
    write_settings(s, sink);
    FakeSource source;
    for (auto& [name, value] : sink.writes) {
        // emplace keeps the first write for a name.
        source.values.emplace(name, value);
    }
    EXPECT_EQ(read_settings(source), s);
}

}  // namespace
}  // namespace hv
