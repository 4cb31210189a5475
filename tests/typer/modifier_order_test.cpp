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

// A modifier the hook never saw (held since before the program started, or pressed on another
// desktop) is released around a correction and held again after it, with guards so that the
// system sees no lone tap.
TEST_F(DecisionTest, ModifierTheHookNeverSawIsLiftedAroundACorrection) {
    app.held = side_bit(vk::left_menu);  // the system holds Alt; the hook knows nothing of it
    type(u"as");
    const std::vector<std::string> expected = {"A",   "Guard", "-LAlt", "Backspace",
                                               "'á'", "+LAlt", "Guard"};
    EXPECT_EQ(app.events, expected);
    EXPECT_EQ(app.faults, std::vector<std::string>{});
    EXPECT_EQ(screen, u"á");
}

}  // namespace
}  // namespace hv::typer::testing
