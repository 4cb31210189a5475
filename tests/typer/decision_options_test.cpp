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
void quick_telex(Settings& s) {
    s.quick_telex = true;
}
void quick_telex_keep_english(Settings& s) {
    s.quick_telex = true;
    s.keep_english = true;
}
void quick_consonants(Settings& s) {
    s.quick_start = true;
    s.quick_end = true;
}
void quick_consonants_keep_english(Settings& s) {
    s.quick_start = true;
    s.quick_end = true;
    s.keep_english = true;
}
void capitals(Settings& s) {
    s.sentence_capital = true;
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
    // Quick Telex: a doubled letter at a word's start is its pair, never inside a word.
    {"QuickTelexPairs", quick_telex, u"cca ggaf kkoong nnuwowcs ppaf qqaf ttuw ",
     u"cha già không ngước phà quà thư "},
    {"QuickTelexInCapitals", quick_telex, u"Ccaf CCA ", u"Chà CHA "},
    {"QuickTelexThirdLetterGivesThePairBack", quick_telex, u"ccc tttt ", u"cc ttt "},
    {"QuickTelexNeverInsideAWord", quick_telex, u"viettel ", u"viettel "},
    {"QuickTelexNeverInsideAToken", quick_telex, u"file.cc PPPOE_SES CCIR601 ",
     u"file.cc PPPOE_SES CCIR601 "},
    {"QuickTelexOffKeepsTheLetters", no_option, u"cca ", u"cca "},
    {"QuickTelexAbbreviationsWithKeepEnglish", quick_telex_keep_english, u"ppm tty ttuw ",
     u"ppm tty thư "},
    {"QuickTelexAbbreviationsWithoutKeepEnglish", quick_telex, u"ppm ", u"phm "},
    // Quick consonants: only into a syllable in use, and a word's own meaning first.
    {"QuickStartConsonants", quick_consonants, u"faf jaf wans ", u"phà già quán "},
    {"QuickStartKeepsASyllable", quick_consonants, u"wa w ", u"ưa ư "},
    {"QuickStartAloneStaysAsTyped", quick_consonants, u"f j fan ", u"f j fan "},
    {"QuickEndConsonants", quick_consonants, u"bagf saks nhahs ", u"bàng sách nhánh "},
    {"QuickConsonantsNeverInAToken", quick_consonants, u"wg_cmd FAST_FLOAT ",
     u"wg_cmd FAST_FLOAT "},
    {"QuickStartInCapitals", quick_consonants, u"FAF Faf ", u"PHÀ Phà "},
    {"QuickEndNotIntoAnEnglishWord", quick_consonants_keep_english, u"cook cooks logs ",
     u"cook cooks logs "},
    // English words that plain Telex leaves alone, which only the quick consonants would change.
    {"QuickConsonantsKeepEnglishWordsTelexLeaves", quick_consonants_keep_english,
     u"tags bugs far fast wasn't ", u"tags bugs far fast wasn't "},
    // A capital at the start of a sentence.
    {"CapitalAfterSentenceEnds", capitals, u"xin chaof. tooi ddi! vang? ok.{Enter}nhes",
     u"xin chào. Tôi đi! Vang? Ok.\nNhé"},
    {"CapitalAfterAnEmptyLine", capitals, u"ok{Enter}{Enter}nhes", u"ok\n\nNhé"},
    {"NoCapitalOnTheNextLineOfCode", capitals, u"int x{Enter}return x", u"int x\nreturn x"},
    {"NoCapitalInAnAddress", capitals, u"xem google.com nhes", u"xem google.com nhé"},
    {"NoCapitalAfterAnAbbreviation", capitals, u"v.v. tieeps TP. hcm Mr. smith e.g. xem",
     u"v.v. tiếp TP. hcm Mr. smith e.g. xem"},
    {"NoCapitalAfterANumber", capitals, u"so 1.5 laf 2020. nawm", u"so 1.5 là 2020. năm"},
    {"BackspaceGivesTheSmallLetterBackOnce", capitals, u"ddi. t{Back}{Back}xem", u"đi. xem"},
    {"BackspaceRightAfterTheCapital", capitals, u"ddi. t{Back}oi", u"đi. toi"},
    {"CapitalsOffTypesAsBefore", no_option, u"xin chaof. toi", u"xin chào. toi"},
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

// The options are followed live: a change stored while Halverin runs reaches the next word.
TEST_F(DecisionTest, OptionsChangedWhileTypingReachTheNextWord) {
    type(u"cca ");
    Settings settings = first_settings();
    settings.quick_telex = true;
    settings.sentence_capital = true;
    apply(settings);
    type(u"ddi. cca ");
    EXPECT_EQ(screen, u"cca đi. Cha ");
}

// After a click the decision asks the field where its caret stands: at the field's start a
// sentence begins; anywhere else nothing is known of the text before the caret.
struct ClickedFieldCase {
    const char* name;
    bool capitals;
    std::u16string text;  // the field's text before the click, caret at its end
    ScreenPoint point;    // where the click puts the caret
    std::u16string keys;
    std::u16string shown;
};

void PrintTo(const ClickedFieldCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr ScreenPoint field_start_point{0, 0};
constexpr ScreenPoint past_the_text{0, 1'000'000};

const ClickedFieldCase clicked_field_cases[] = {
    {"EmptyField", true, u"", past_the_text, u"xin chaof", u"Xin chào"},
    {"StartOfAFieldWithText", true, u"ban.", field_start_point, u"ddaay ", u"Đây ban."},
    {"AfterTheTextOfAField", true, u"ban ", past_the_text, u"xin", u"ban xin"},
    {"CapitalsOff", false, u"", past_the_text, u"xin", u"xin"},
};

class ClickedFieldTest : public DecisionTest,
                         public ::testing::WithParamInterface<ClickedFieldCase> {};

TEST_P(ClickedFieldTest, CapitalOnlyAtTheFieldsStart) {
    const ClickedFieldCase& c = GetParam();
    Settings settings = first_settings();
    settings.sentence_capital = c.capitals;
    start(settings);
    system.field_start = [this] { return app.caret == 0; };
    app.text = c.text;
    app.caret = c.text.size();
    click(c.point);
    type(c.keys);
    EXPECT_EQ(screen, c.shown);
    EXPECT_EQ(system.field_start_questions, c.capitals ? 1 : 0)
        << "asked once, only with the option";
}

INSTANTIATE_TEST_SUITE_P(Capitals, ClickedFieldTest, ::testing::ValuesIn(clicked_field_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A click that waits behind corrections has not moved the caret when the next letter comes: the
// field's answer would tell of the old caret, so it is not asked.
TEST_F(DecisionTest, NoFieldStartQuestionWhileTheClickWaitsBehindCorrections) {
    Settings settings = first_settings();
    settings.sentence_capital = true;
    start(settings);
    fast_worker = false;
    type(u"vieetj");
    system.field_start = [this] { return app.caret == 0; };
    system.field_start_questions = 0;
    click(field_start_point);
    type(u"xin");
    run_worker();
    EXPECT_EQ(system.field_start_questions, 0);
    EXPECT_EQ(screen, u"xinviệt");
}

}  // namespace
}  // namespace hv::typer::testing
