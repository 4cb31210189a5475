/*
 * Checks the settings rules that need no storage: the first-run defaults, how is_excluded matches
 * a program's name against the list, how effective_ui_language chooses between the stored code and
 * the Windows language, how lower_case maps code units, and how the excluded-apps text is split,
 * normalised and written back.
 */
#include <gtest/gtest.h>

#include "settings/excluded_apps.h"
#include "settings/lower_case.h"
#include "settings/settings.h"

namespace hv {
namespace {

using Apps = std::vector<std::u16string>;

TEST(SettingsDefaults, AreTheFirstRunChoices) {
    const Settings s;
    EXPECT_TRUE(s.enabled);
    EXPECT_EQ(s.method, InputMethod::Telex);
    EXPECT_FALSE(s.modern_tone);
    EXPECT_TRUE(s.auto_restore);
    EXPECT_EQ(s.ui_language, u"");
    EXPECT_EQ(s.switch_key, SwitchKeyChoice::CtrlShift);
    EXPECT_EQ(s.custom_key_mods, 0u);
    EXPECT_EQ(s.custom_key_vk, 0u);
    EXPECT_TRUE(s.off_in_fullscreen);
    EXPECT_TRUE(s.excluded_apps.empty());
    EXPECT_TRUE(s.autocomplete);
    EXPECT_FALSE(s.remember_per_app);
    EXPECT_TRUE(s.app_states.empty());
}

// Both sides are compared lower-cased and otherwise as given: no trimming, no added extension, no
// partial match. The empty name is not excluded.
TEST(IsExcluded, IgnoresCaseButNotExtensionOrPadding) {
    Settings s;
    EXPECT_FALSE(s.is_excluded(u""));
    EXPECT_FALSE(s.is_excluded(u"notepad.exe"));

    s.excluded_apps = {u"notepad.exe", u"ứng dụng.exe"};
    EXPECT_TRUE(s.is_excluded(u"notepad.exe"));
    EXPECT_TRUE(s.is_excluded(u"NotePad.EXE"));
    EXPECT_TRUE(s.is_excluded(u"ỨNG DỤNG.EXE"));
    EXPECT_FALSE(s.is_excluded(u"notepad"));
    EXPECT_FALSE(s.is_excluded(u"notepad.ex"));
    EXPECT_FALSE(s.is_excluded(u"notepad.exe "));
    EXPECT_FALSE(s.is_excluded(u"xnotepad.exe"));
}

TEST(EffectiveUiLanguage, KeepsAnExactCodeElseFollowsTheUsersWindowsLanguage) {
    constexpr std::uint16_t ja_jp = 0x0411, vi_vn = 0x042A, en_us = 0x0409, fr_fr = 0x040C;
    struct Case {
        std::u16string stored;
        std::uint16_t windows;
        std::u16string shown;
    };
    // A stored code is kept only when it is exactly ja, en or vi, in lower case with nothing
    // around it. Otherwise the Windows language decides, giving ja or vi for those languages and
    // en for any other. For example 0x7C11 keeps 0x011 in its low ten bits, as ja_jp 0x0411 does,
    // so it shows ja.
    const Case cases[] = {
        {u"", ja_jp, u"ja"},
        {u"", vi_vn, u"vi"},
        {u"", en_us, u"en"},
        {u"", fr_fr, u"en"},
        {u"ja", vi_vn, u"ja"},
        {u"en", ja_jp, u"en"},
        {u"vi", en_us, u"vi"},
        {u"JA", vi_vn, u"vi"},
        {u"EN", ja_jp, u"ja"},
        {u"fr", ja_jp, u"ja"},
        {u"en-US", vi_vn, u"vi"},
        {u"ja ", en_us, u"en"},
        {u"v", vi_vn, u"vi"},
        {std::u16string(u"ja\0", 3), en_us, u"en"},
        // Only the low ten bits name the language; the sublanguage does not matter.
        {u"", 0x7C11, u"ja"},
        {u"", 0x082A, u"vi"},
        {u"", 0x0011 | 0x0400, u"ja"},
    };
    for (const Case& c : cases) {
        Settings s;
        s.ui_language = c.stored;
        EXPECT_EQ(effective_ui_language(s, c.windows), c.shown)
            << "stored size " << c.stored.size() << ", Windows 0x" << std::hex << c.windows;
    }
}

TEST(LowerCase, LowersEachCodeUnitByItself) {
    EXPECT_EQ(lower_case(u"NOTEPAD.EXE"), u"notepad.exe");
    EXPECT_EQ(lower_case(u"ÀÉÎÕÜ ĐĂƠƯ"), u"àéîõü đăơư");
    EXPECT_EQ(lower_case(u"ẠẢẤẦẨẪẬẮẰẲẴẶẸẺẼẾỀỂỄỆỈỊỌỎỐỒỔỖỘỚỜỞỠỢỤỦỨỪỬỮỰỲỴỶỸ"),
              u"ạảấầẩẫậắằẳẵặẹẻẽếềểễệỉịọỏốồổỗộớờởỡợụủứừửữựỳỵỷỹ");
    EXPECT_EQ(lower_case(u"ΑΩЖЯＡＺ"), u"αωжяａｚ");
    // U+0130 is one code unit and lowers to plain i with no combining dot, since each unit maps to
    // exactly one unit.
    EXPECT_EQ(lower_case(u"İ"), u"i");
    // Already lower, caseless, or not letters: unchanged, surrogates included.
    EXPECT_EQ(lower_case(u"abc 123;\t日本語ß\U0001F600"), u"abc 123;\t日本語ß\U0001F600");
    // Odd positions of alternating upper/lower blocks are lower case already.
    EXPECT_EQ(lower_code_unit(u'\u0101'), u'\u0101');
    // U+0100 lowers to the next code point, U+0101, which, like U+1EA1, stays as it is.
    EXPECT_EQ(lower_code_unit(u'\u0100'), u'\u0101');
    EXPECT_EQ(lower_code_unit(u'\u1EA1'), u'\u1EA1');
    // The largest unit and NUL pass through unchanged.
    EXPECT_EQ(lower_code_unit(u'\uFFFF'), u'\uFFFF');
    EXPECT_EQ(lower_code_unit(u'\0'), u'\0');
}

TEST(ExcludedAppsText, NormalisesEveryPieceAndKeepsFirstSeenOrder) {
    const std::u16string stored = u"  NotePad.EXE ;;Code.EXE;notepad.exe";
    // Blanks around a name are removed, empty pieces are skipped, and the repeat of notepad.exe is
    // dropped, so the name keeps its first place.
    EXPECT_EQ(parse_excluded_apps(stored), (Apps{u"notepad.exe", u"code.exe"}));
    EXPECT_EQ(format_excluded_apps(parse_excluded_apps(stored)), u"notepad.exe;code.exe");
}

TEST(ExcludedAppsText, SplitsAtEverySemicolonAndStripsOnlyBlanks) {
    struct Case {
        std::u16string stored;
        Apps apps;
    };
    // Only the space character is stripped: a tab or a no-break space at either end stays part of
    // the name, and so does a space inside it.
    const Case cases[] = {
        {u"", {}},
        {u";", {}},
        {u" ; ;  ", {}},
        {u"a.exe", {u"a.exe"}},
        {u";a.exe;", {u"a.exe"}},
        {u"\ta.exe ", {u"\ta.exe"}},
        {u"a.exe\t;A.EXE", {u"a.exe\t", u"a.exe"}},
        {u"my app.exe", {u"my app.exe"}},
        {u"B.EXE;a.exe;b.exe;A.exe", {u"b.exe", u"a.exe"}},
        {u"\u00A0a.exe", {u"\u00A0a.exe"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_excluded_apps(c.stored), c.apps)
            << "stored " << c.stored.size() << " units";
    }
}

TEST(ExcludedAppsText, FormatsAnyLiveListAsItWouldReadBack) {
    EXPECT_EQ(format_excluded_apps({}), u"");
    // format_excluded_apps normalises first, so empty or blank entries vanish, a piece holding ';'
    // becomes two names, and names that differ only in case are written once.
    EXPECT_EQ(format_excluded_apps({u"", u"  "}), u"");
    EXPECT_EQ(format_excluded_apps({u" Word.EXE ", u"word.exe", u"x.exe;Y.exe"}),
              u"word.exe;x.exe;y.exe");
    EXPECT_EQ(normalise_excluded_apps({u" Word.EXE ", u"x.exe;Y.exe", u"WORD.exe"}),
              (Apps{u"word.exe", u"x.exe", u"y.exe"}));
}

TEST(ExcludedAppsText, HandlesAHugeListWithoutLosingEntries) {
    // 100,000 code units: 10,000 distinct names of nine units each, with their separators.
    std::u16string stored;
    Apps expected;
    for (int i = 0; i < 10000; ++i) {
        std::u16string name = u"A";
        for (char c : std::to_string(10000 + i).substr(1)) {
            name += static_cast<char16_t>(c);
        }
        name += u".EXE";
        stored += name + u";";
        expected.push_back(lower_case(name));
    }
    // 10,000 names of ten units each with their separators; the ASSERT guards the length before
    // the costlier checks.
    ASSERT_EQ(stored.size(), 100000u);
    const Apps apps = parse_excluded_apps(stored);
    EXPECT_EQ(apps, expected);
    EXPECT_EQ(parse_excluded_apps(format_excluded_apps(apps)), expected);
}

}  // namespace
}  // namespace hv
