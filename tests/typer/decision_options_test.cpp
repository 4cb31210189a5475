// The typing options users of other Vietnamese typing programs expect, typed through the real
// decision and the real engine into a model of the text box, each with the misfires users of
// those programs reported.
#include <tuple>

#include "decision_harness.h"

namespace hv::typer::testing {
namespace {

struct OptionCase {
    const char* name;
    void (*options)(Settings&);
    std::u16string keys;
    std::u16string shown;
    bool injected = false;  // every key comes from another program
};

void PrintTo(const OptionCase& c, std::ostream* os) {
    *os << c.name;
}

void no_option(Settings&) {}
void esc_restores(Settings& s) {
    s.esc_restores = true;
}
void injected_left_alone(Settings& s) {
    s.compose_injected = false;
}

const OptionCase option_cases[] = {
    // Esc gives back the keys of the word being typed, once.
    {"EscGivesBackTheKeys", esc_restores, u"vieetj{Esc}", u"vieetj"},
    {"EscGivesBackTheKeysOfARestoredWord", esc_restores, u"thuowr{Esc} ", u"thuowr "},
    {"KeysAfterTheGivenBackWordStayAsTyped", esc_restores, u"vieetj{Esc}s ", u"vieetjs "},
    {"SecondEscEndsTheWordAsTyped", esc_restores, u"aa{Esc}{Esc}s ", u"aas "},
    {"EscWithNothingToGiveBack", esc_restores, u"viet{Esc}s", u"viets"},
    {"EscOffEndsTheWord", no_option, u"vieetj{Esc}", u"việt"},
    // Keys typed by other programs.
    {"InjectedKeysComposedByDefault", no_option, u"aa11", u"â11", true},
    {"InjectedKeysLeftAloneWhenOff", injected_left_alone, u"aa11 vieetj", u"aa11 vieetj", true},
    {"TypedKeysStillComposedWhenOff", injected_left_alone, u"aa11 vieetj", u"â11 việt"},
};

// Each case runs with a worker that sends at once and with one that is still busy when the
// next keys arrive.
class OptionTest : public DecisionTest,
                   public ::testing::WithParamInterface<std::tuple<OptionCase, bool>> {};

TEST_P(OptionTest, ShowsTheWordsOfTheKeys) {
    const auto& [c, worker_is_fast] = GetParam();
    Settings settings = first_settings();
    c.options(settings);
    keys_injected = c.injected;
    type_with(settings, c.keys, worker_is_fast);
    EXPECT_EQ(screen, c.shown);
    EXPECT_EQ(pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Options, OptionTest,
                         ::testing::Combine(::testing::ValuesIn(option_cases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_FastWorker" : "_BusyWorker");
                         });

TEST_F(DecisionTest, EscThatGivesBackTheKeysGoesNoFurtherAndTheSecondPasses) {
    Settings settings = first_settings();
    settings.esc_restores = true;
    start(settings);
    type(u"vieetj");
    EXPECT_EQ(press(vk::escape), std::pair(Verdict::Swallow, Verdict::Swallow));
    EXPECT_EQ(press(vk::escape), std::pair(Verdict::Pass, Verdict::Pass));
    EXPECT_EQ(screen, u"vieetj");
}

// The user's word is not touched by another program's keys, nor taken on after them: the keys
// landed after it, where the next keys of the user go too.
TEST_F(DecisionTest, InjectedKeysLeftAloneEndTheUsersWordUntouched) {
    Settings settings = first_settings();
    settings.compose_injected = false;
    start(settings);
    type(u"vie");
    keys_injected = true;
    type(u"e");
    keys_injected = false;
    type(u"tj ");
    EXPECT_EQ(screen, u"vieetj ");
}

}  // namespace
}  // namespace hv::typer::testing
