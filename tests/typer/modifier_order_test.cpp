// Modifiers typed right after a word that the worker is still correcting: the correction never
// meets them, and the shortcut they make acts on the corrected text, as if every letter had
// been typed by hand.
#include <sstream>
#include <tuple>

#include "decision_harness.h"

namespace hv::typer::testing {
namespace {

std::uint8_t key_named(const std::string& name) {
    for (int vk = 1; vk < 256; ++vk) {
        if (key_name(static_cast<std::uint16_t>(vk)) == name) {
            return static_cast<std::uint8_t>(vk);
        }
    }
    ADD_FAILURE() << "no key named " << name;
    return 0;
}

struct OrderCase {
    const char* name;
    // Words separated by spaces: "+LCtrl" presses and "-LCtrl" releases a key, "#End" taps
    // one, anything else is typed as text ('_' for Space).
    const char* script;
    std::u16string shown;
    // Everything the application receives when the worker is still busy with the first
    // correction as the later keys arrive.
    std::vector<std::string> received_busy;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

// The word "vieetj" reaches the application as its first three letters, then the corrections.
const std::vector<std::string> word = {"V",   "I",         "E",         "Backspace", "'ê'",
                                       "'t'", "Backspace", "Backspace", "'ệt'"};

std::vector<std::string> after_word(std::vector<std::string> tail) {
    std::vector<std::string> all = word;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
}

const OrderCase order_cases[] = {
    {"CtrlEnd", "vieetj +LCtrl #End -LCtrl _x", u"việt x",
     after_word({"+LCtrl", "End", "-LCtrl", "Space", "'x'"})},
    {"CtrlHome", "vieetj +LCtrl #Home -LCtrl x", u"xviệt",
     after_word({"+LCtrl", "Home", "-LCtrl", "'x'"})},
    {"RightCtrlHome", "vieetj +RCtrl #Home -RCtrl x", u"xviệt",
     after_word({"+RCtrl", "Home", "-RCtrl", "'x'"})},
    {"PlainHome", "vieetj #Home x", u"xviệt", after_word({"Home", "'x'"})},
    {"AltTab", "vieetj +LAlt #Tab -LAlt _x", u"việt x",
     after_word({"+LAlt", "Tab", "-LAlt", "Space", "'x'"})},
    {"CtrlBackspaceDeletesTheCorrectedWord",
     "xin_vieetj +LCtrl #Backspace -LCtrl",
     u"xin ",
     {"X", "I", "N", "Space", "V", "I", "E", "Backspace", "'ê'", "'t'", "Backspace", "Backspace",
      "'ệt'", "+LCtrl", "Backspace", "-LCtrl"}},
    {"CtrlSSavesTheCorrectedWord", "vieetj +LCtrl #S -LCtrl", u"việt",
     after_word({"+LCtrl", "S", "-LCtrl"})},
    {"CtrlEnter", "vieetj +LCtrl #Enter -LCtrl", u"việt",
     after_word({"+LCtrl", "Enter", "-LCtrl"})},
    {"WinD", "vieetj +LWin #D -LWin", u"việt", after_word({"+LWin", "D", "-LWin"})},
    {"RightWinAndRightAlt", "vieetj +RWin +RAlt #D -RAlt -RWin", u"việt",
     after_word({"+RWin", "+RAlt", "D", "-RAlt", "-RWin"})},
    // A lone modifier tap the user made is delivered as made, with no guard in it.
    {"LoneCtrlTapOfTheUser", "vieetj +LCtrl -LCtrl _x", u"việt x",
     after_word({"+LCtrl", "-LCtrl", "Space", "'x'"})},
    {"CapitalAfterTheWord", "vieetj _ +LShift #N -LShift am", u"việt Nam",
     after_word({"Space", "+LShift", "'N'", "Guard", "-LShift", "'a'", "'m'"})},
    {"ShiftHeldAcrossTheTone",
     "vi +LShift #E #E -LShift tj",
     u"viỆt",
     {"V", "I", "+LShift", "E", "Backspace", "'Ê'", "Guard", "-LShift", "'t'", "Backspace",
      "Backspace", "'Ệt'"}},
};

class OrderTest : public DecisionTest,
                  public ::testing::WithParamInterface<std::tuple<OrderCase, bool>> {
  protected:
    void run_script(const char* script) {
        std::istringstream words(script);
        std::string w;
        while (words >> w) {
            if (w[0] == '+') {
                down(key_named(w.substr(1)));
            } else if (w[0] == '-') {
                up(key_named(w.substr(1)));
            } else if (w[0] == '#') {
                press(key_named(w.substr(1)));
            } else {
                std::u16string text(w.begin(), w.end());
                for (char16_t& c : text) {
                    c = c == u'_' ? u' ' : c;
                }
                type(text);
            }
        }
    }
};

TEST_P(OrderTest, CorrectionNeverMeetsAModifierAndTheShortcutFollowsIt) {
    const auto& [c, worker_is_fast] = GetParam();
    fast_worker = worker_is_fast;
    run_script(c.script);
    run_worker();
    EXPECT_EQ(screen, c.shown);
    EXPECT_EQ(app.faults, std::vector<std::string>{});
    EXPECT_EQ(app.held, 0);
    EXPECT_EQ(pending(), 0);
    if (!worker_is_fast) {
        EXPECT_EQ(app.events, c.received_busy);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, OrderTest,
                         ::testing::Combine(::testing::ValuesIn(order_cases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_FastWorker" : "_BusyWorker");
                         });

// Windows shows the hook a modifier's press but not its release when the release happens on the
// secure desktop (Win+L, Ctrl+Alt+Del, a UAC prompt), under another program's hook that swallows
// the key-up, or while our hook was removed; the system's key state has the release all the
// same. The user comes back and types a word whose next letter arrives while the worker is still
// sending a correction: that letter meets no modifier, and none is pressed around it.
struct UnseenReleaseCase {
    const char* name;
    std::vector<std::uint8_t> pressed;  // seen pressed, then released where the hook cannot see
    std::uint8_t key;                   // pressed with them, released unseen too; 0 for none
    // The program heard why (the session was unlocked, the input came back from another
    // desktop, the hooks were reinstalled) and forgot what it recorded as held.
    bool told;
};

void PrintTo(const UnseenReleaseCase& c, std::ostream* os) {
    *os << c.name;
}

const UnseenReleaseCase unseen_release_cases[] = {
    {"WinLThenUnlock", {lwin}, 'L', false},
    {"WinLThenUnlockNotice", {lwin}, 'L', true},
    {"CtrlAltDelete", {lctrl, lalt}, vk::delete_key, false},
    {"CtrlAltDeleteThenUnlockNotice", {lctrl, lalt}, vk::delete_key, true},
    {"AltUpSwallowedByAnotherHook", {lalt}, 0, false},
    {"RightCtrlUpWhileOurHookWasRemoved", {vk::right_control}, 0, true},
};

class UnseenReleaseTest : public DecisionTest,
                          public ::testing::WithParamInterface<UnseenReleaseCase> {};

TEST_P(UnseenReleaseTest, TheSystemsStateDecidesAndNoShortcutIsMade) {
    const UnseenReleaseCase& c = GetParam();
    for (std::uint8_t m : c.pressed) {
        down(m);
    }
    if (c.key != 0) {
        down(c.key);
        released_unseen(c.key);
    }
    for (std::uint8_t m : c.pressed) {
        released_unseen(m);
    }
    system.now += 20'000;  // signing in again
    shared.forget_held_keys = c.told;
    app.events.clear();

    fast_worker = false;
    type(u"viee");
    ASSERT_GT(pending(), 0) << "the correction to ê is still being sent";
    type(u"t");  // arrives during the correction
    run_worker();
    type(u" ");
    run_worker();

    EXPECT_EQ(screen, u"viêt ");
    const std::vector<std::string> expected = {"V", "I", "E", "Backspace", "'ê'", "'t'", "Space"};
    EXPECT_EQ(app.events, expected);
    EXPECT_EQ(app.faults, std::vector<std::string>{});
    EXPECT_EQ(app.held, 0);
}

INSTANTIATE_TEST_SUITE_P(Releases, UnseenReleaseTest, ::testing::ValuesIn(unseen_release_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A key whose key-down was swallowed has its key-up swallowed too; when that key-up happened
// where the hook could not see it, the next press of the key must not lose its own key-up once
// the program was told.
TEST_F(DecisionTest, KeyUpSwallowedBeforeTheLockIsNotSwallowedAfterIt) {
    type(u"vie");
    EXPECT_EQ(down('E'), Verdict::Swallow);
    down(lwin);
    down('L');
    released_unseen('L');
    released_unseen('E');
    released_unseen(lwin);
    shared.forget_held_keys = true;  // the session was unlocked
    type(u"a");
    EXPECT_EQ(press('E'), std::pair(Verdict::Pass, Verdict::Pass));
    EXPECT_EQ(screen, u"viêae");
}

}  // namespace
}  // namespace hv::typer::testing
