// Editing the word being typed through the real decision: Backspace inside a word, shortcuts
// that end it, and shorthand typed with digits. What the text box shows is the truth the user
// goes by, so every case reads it back from the model of the text box.
#include <tuple>

#include "decision_harness.h"

namespace hv::typer::testing {
namespace {

struct EditingCase {
    const char* name;
    InputMethod method;
    std::u16string keys;  // a key script
    std::u16string shown;
};

void PrintTo(const EditingCase& c, std::ostream* os) {
    *os << c.name;
}

// After a Backspace the word goes on from the letters on screen, and a word shown as typed shows
// the user's own keys for those letters, in the order typed: the letters typed again after a
// Backspace stand where the erased ones stood, before the tone key typed after them.
const EditingCase backspace_cases[] = {
    {"ToneOnTheHornedPairLeft", InputMethod::Telex, u"nguoiw{Back}f", u"ngườ"},
    {"ThirdVowelTypedAgain", InputMethod::Telex, u"nguoiw{Back}i", u"ngươi"},
    {"ToneOnMuoiLessI", InputMethod::Telex, u"muoiw{Back}f", u"mườ"},
    {"ToneOnHuouLessU", InputMethod::Telex, u"huouw{Back}f", u"hườ"},
    // A word that ends in ươ is written uơ, as when nguowf is typed without a Backspace.
    {"WordEndWritesAFinalUoAsEver", InputMethod::Telex, u"nguoiw{Back}f ", u"nguờ "},
    {"ToneUndoneShowsTheKeysTyped", InputMethod::Telex, u"nguowif{Back}f", u"nguowf"},
    {"ToneUndoneAfterErasedI", InputMethod::Telex, u"tuoiws{Back}s", u"tuows"},
    {"LetterTypedAgainGoesBeforeTheTone", InputMethod::Telex, u"vieetj{Back}tj", u"vieetj"},
    {"TwoLettersTypedAgain", InputMethod::Telex, u"tieengs{Back}{Back}ngs", u"tieengs"},
    {"NewToneReplacesTheOld", InputMethod::Telex, u"vieetj{Back}s", u"viế"},
    {"NewLetterKeepsTheTone", InputMethod::Telex, u"vieetj{Back}n ", u"viện "},
    {"ErasedVowelTakesItsMarkAndTone", InputMethod::Telex, u"vieetj{Back}{Back}aj", u"vịa"},
    {"StrokeStays", InputMethod::Telex, u"ddieeuf{Back}uf", u"ddieeuf"},
    {"StrokeAndHornsShortened", InputMethod::Telex, u"dduwowngf{Back}{Back}{Back}owngf ",
     u"đường "},
    {"Capitals", InputMethod::Telex, u"NGUOWIF{Back}F", u"NGUOWF"},
    {"CapitalFirstLetter", InputMethod::Telex, u"Tieengs{Back}{Back}ngs", u"Tieengs"},
    {"RestoredWordShortened", InputMethod::Telex, u"tesst{Back}t ", u"test "},
    {"VniToneOnTheHornedPairLeft", InputMethod::VNI, u"nguoi7{Back}2", u"ngườ"},
    {"VniToneUndone", InputMethod::VNI, u"nguoi72{Back}2", u"nguo72"},
    {"VniLetterTypedAgainGoesBeforeTheTone", InputMethod::VNI, u"Vie6t5{Back}t5", u"Vie6t5"},
    {"VniStroke", InputMethod::VNI, u"d9ie6u2{Back}u2", u"d9ie6u2"},
};

// Each case with a worker that keeps up and with one that falls behind.
class BackspaceTest : public DecisionTest,
                      public ::testing::WithParamInterface<std::tuple<EditingCase, bool>> {};

TEST_P(BackspaceTest, WordGoesOnFromTheLettersOnScreen) {
    const auto& [c, worker_is_fast] = GetParam();
    Settings settings = first_settings();
    settings.method = c.method;
    start(settings);
    fast_worker = worker_is_fast;
    type(c.keys);
    run_worker();
    EXPECT_EQ(screen, c.shown);
    EXPECT_EQ(pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Words, BackspaceTest,
                         ::testing::Combine(::testing::ValuesIn(backspace_cases),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_FastWorker" : "_BusyWorker");
                         });

TEST_F(DecisionTest, BackspaceLeavesTheKeysOfAnAbbreviation) {
    // ww shows w (the second w undid the first); a Backspace after a third letter leaves the
    // keys ww, not a w made up from the screen.
    shared.shorthand.store(engine::parse_shorthand("ww\tworld wide web\n").table);
    type(u"wwe{Back} ");
    EXPECT_EQ(screen, u"world wide web ");
}

}  // namespace
}  // namespace hv::typer::testing
