// The remembered on/off state of each application: its stored text, its bound, and the choices
// the shell makes from it when typing is switched or another application comes to the front.
#include <gtest/gtest.h>

#include <string>

#include "settings/app_states.h"
#include "settings/settings.h"

namespace hv {
namespace {

TEST(AppStatesText, ReadsWhatIsWrittenAndDropsEverythingOnGarbage) {
    struct Case {
        std::u16string text;
        std::vector<AppState> states;
    };
    const Case cases[] = {
        {u"", {}},
        {u"code.exe=0", {{u"code.exe", false}}},
        {u"Zalo.EXE=1;code.exe=0", {{u"zalo.exe", true}, {u"code.exe", false}}},
        // A name given twice keeps its later state and place.
        {u"a.exe=1;b.exe=0;A.exe=0", {{u"b.exe", false}, {u"a.exe", false}}},
        // Anything else is not a list this program wrote: nothing is remembered.
        {u"code.exe=2", {}},
        {u"code.exe", {}},
        {u"code.exe=1;", {}},
        {u";code.exe=1", {}},
        {u"=1", {}},
        {u"code.exe=10", {}},
        {u"a=b.exe=1", {}},
        {u" code.exe=1", {}},
        {u"code.exe=1;garbage", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_app_states(c.text), c.states) << std::string(c.text.begin(), c.text.end());
    }
    const std::vector<AppState> states = {{u"zalo.exe", true}, {u"code.exe", false}};
    EXPECT_EQ(format_app_states(states), u"zalo.exe=1;code.exe=0");
    EXPECT_EQ(parse_app_states(format_app_states(states)), states);
    EXPECT_EQ(format_app_states({}), u"");
}

TEST(AppStatesText, KeepsTheNewest200) {
    std::u16string text;
    for (int i = 0; i < 250; ++i) {
        const std::string name = "app" + std::to_string(i) + ".exe=1;";
        text += std::u16string(name.begin(), name.end());
    }
    text.pop_back();
    const std::vector<AppState> states = parse_app_states(text);
    ASSERT_EQ(states.size(), max_app_states);
    EXPECT_EQ(states.front().app, u"app50.exe");
    EXPECT_EQ(states.back().app, u"app249.exe");
}

// Another program may store a text of any length: every name comes back many times, in any
// letter case, and only the newest 200 names stay, each with the state it was given last.
TEST(AppStatesText, LongTextKeepsTheLastStateOfTheNewestNames) {
    constexpr int entries = 60000;
    constexpr int names = 1000;
    const auto name_of = [](int n, bool upper) {
        const std::string name = (upper ? "APP" : "app") + std::to_string(n) + ".exe";
        return std::u16string(name.begin(), name.end());
    };
    const auto state_at = [](int entry) { return entry % 7 == 0; };
    std::u16string text;
    for (int i = 0; i < entries; ++i) {
        text += name_of(i % names, i % 2 == 1) + (state_at(i) ? u"=1;" : u"=0;");
    }
    text.pop_back();

    // Name n was given last by entry entries - names + n; the newest names are the highest.
    std::vector<AppState> expected;
    for (int n = names - static_cast<int>(max_app_states); n < names; ++n) {
        expected.push_back({name_of(n, false), state_at(entries - names + n)});
    }
    EXPECT_EQ(parse_app_states(text), expected);

    // One bad piece, however far from the newest, still makes the whole text unreadable.
    std::u16string spoiled = text;
    spoiled.replace(spoiled.find(u"=0;"), 3, u"=2;");
    EXPECT_EQ(parse_app_states(spoiled), std::vector<AppState>{});
}

TEST(RememberAppState, MovesTheAppToTheNewestAndForgetsTheOldestBeyondTheBound) {
    std::vector<AppState> states;
    for (int i = 0; i < 200; ++i) {
        const std::string name = "app" + std::to_string(i) + ".exe";
        remember_app_state(states, std::u16string(name.begin(), name.end()), i % 2 == 0);
    }
    remember_app_state(states, u"APP0.exe", false);  // switched again: now the newest
    ASSERT_EQ(states.size(), 200u);
    EXPECT_EQ(states.front().app, u"app1.exe");
    EXPECT_EQ(states.back(), (AppState{u"app0.exe", false}));
    remember_app_state(states, u"new.exe", true);
    ASSERT_EQ(states.size(), 200u);
    EXPECT_EQ(states.front().app, u"app2.exe");  // app1.exe was switched longest ago
    EXPECT_EQ(remembered_app_state(states, u"New.EXE"), true);
    EXPECT_EQ(remembered_app_state(states, u"app1.exe"), std::nullopt);

    // Names that would not read back are not kept.
    for (std::u16string_view bad : {u"", u"a;b.exe", u"a=b.exe", u" a.exe"}) {
        remember_app_state(states, bad, true);
        EXPECT_EQ(states.back().app, u"new.exe");
    }
}

TEST(TypingPerApp, SwitchesAreRememberedAndRestoredOnlyWhileTheSettingIsOn) {
    Settings s;
    s.enabled = false;
    note_typing_switch(s, u"Code.exe");
    EXPECT_TRUE(s.app_states.empty());  // the setting is off by default

    s.remember_per_app = true;
    note_typing_switch(s, u"Code.exe");
    s.enabled = true;
    note_typing_switch(s, u"zalo.exe");
    EXPECT_EQ(s.app_states, (std::vector<AppState>{{u"code.exe", false}, {u"zalo.exe", true}}));

    // Coming to the front: a remembered state that differs is restored; nothing else changes.
    EXPECT_EQ(typing_state_for_app(s, u"CODE.EXE"), false);
    EXPECT_EQ(typing_state_for_app(s, u"zalo.exe"), std::nullopt);  // already on
    EXPECT_EQ(typing_state_for_app(s, u"word.exe"), std::nullopt);  // never switched there
    EXPECT_EQ(typing_state_for_app(s, u""), std::nullopt);

    s.remember_per_app = false;
    EXPECT_EQ(typing_state_for_app(s, u"code.exe"), std::nullopt);
}

}  // namespace
}  // namespace hv
