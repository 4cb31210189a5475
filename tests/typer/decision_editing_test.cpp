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
    // The word end keeps the ươ a Backspace left on screen; typed straight, ươ ends as uơ.
    {"WordEndKeepsTheHornedPairShown", InputMethod::Telex, u"nguoiw{Back}f ", u"ngườ "},
    {"WordEndKeepsTuoLessI", InputMethod::Telex, u"tuoiw{Back}f ", u"tườ "},
    {"ReopenedWordKeepsTheHornedPair", InputMethod::Telex, u"nguoiw{Back}f {Back}.", u"ngườ."},
    {"WordTypedStraightEndsInUo", InputMethod::Telex, u"nguowf ", u"nguờ "},
    {"LetterAfterTheHornedPairWritesUoAgain", InputMethod::Telex, u"nguoiw{Back}n{Back}{Back}owf ",
     u"nguờ "},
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
    // Erasing the key that made the word no Vietnamese gives back the word shown before it; a
    // doubled tone key is the letter itself, and its Backspace erases that letter.
    {"StrayLetterAfterAWord", InputMethod::Telex, u"khoongv{Back}", u"không"},
    {"StrayLetterAfterTheTone", InputMethod::Telex, u"truowngfl{Back}", u"trường"},
    {"StrayMarkKeyAfterAWord", InputMethod::Telex, u"dduwowcjw{Back}", u"được"},
    {"StrayKeyThenTheWordEnds", InputMethod::Telex, u"khoongv{Back} ", u"không "},
    {"StrayKeyOfAReopenedWord", InputMethod::Telex, u"khoongv {Back}{Back}", u"không"},
    {"SecondStrayKeyLeavesTheFirst", InputMethod::Telex, u"khoongvx{Back}", u"khoongv"},
    {"DoubledToneKeyIsTheLetter", InputMethod::Telex, u"buss{Back}", u"bu"},
    {"VniStrayLetter", InputMethod::VNI, u"kho6ngv{Back}", u"không"},
    // The word a Backspace re-opens after its Space goes on from the keys it was typed with.
    {"ReopenedWordShowsItsKeys", InputMethod::Telex, u"nguowif {Back}f", u"nguowif"},
    {"ReopenedWordShortened", InputMethod::Telex, u"tieengs {Back}{Back}{Back}ngs", u"tieengs"},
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
    type_with(settings, c.keys, worker_is_fast);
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

// Key scripts with shortcuts: "{Ctrl+Z}", "{Alt+F}", "{Win+V}" press the letter with that
// modifier held; the rest is typed as a key script.
class ShortcutTest : public DecisionTest, public ::testing::WithParamInterface<EditingCase> {
  protected:
    void SetUp() override {
        DecisionTest::SetUp();
        shared.shorthand.store(engine::parse_shorthand("vn\tVi\xE1\xBB\x87t Nam\n").table);
    }

    void type_with_shortcuts(std::u16string_view script) {
        static constexpr struct {
            std::u16string_view name;
            std::uint8_t key;
        } modifiers[] = {{u"{Ctrl+", lctrl}, {u"{Alt+", lalt}, {u"{Win+", lwin}};
        while (!script.empty()) {
            std::size_t next = script.size();
            std::uint8_t modifier = 0;
            std::size_t name_size = 0;
            for (const auto& m : modifiers) {
                if (const std::size_t at = script.find(m.name); at < next) {
                    next = at;
                    modifier = m.key;
                    name_size = m.name.size();
                }
            }
            type(script.substr(0, next));
            if (modifier == 0) {
                return;
            }
            script.remove_prefix(next + name_size);
            ASSERT_TRUE(script.size() >= 2 && script[1] == u'}') << "bad shortcut in a key script";
            chord({modifier}, key_of(script[0]));
            script.remove_prefix(2);
        }
    }
};

// A key pressed with Ctrl, Alt or Win may have changed the text anywhere (an undo, a paste, a
// jump of the caret): the word ends there, nothing typed later edits what came before, and a
// Backspace after it re-opens no word and takes back no expansion.
const EditingCase shortcut_cases[] = {
    {"UndoEndsTheWord", InputMethod::Telex, u"xin tieengs{Ctrl+Z}f ", u"xin tiếngf "},
    {"CopyEndsTheWord", InputMethod::Telex, u"vieet{Ctrl+C}j", u"viêtj"},
    {"AltShortcutEndsTheWord", InputMethod::Telex, u"vieet{Alt+F}j", u"viêtj"},
    {"WinShortcutEndsTheWord", InputMethod::Telex, u"vieet{Win+V}j", u"viêtj"},
    {"NoReopeningAcrossAShortcut", InputMethod::Telex, u"vieet {Ctrl+S}{Back}j", u"viêtj"},
    {"VniNoReopeningAcrossAShortcut", InputMethod::VNI, u"vie6t {Ctrl+S}{Back}5", u"viêt5"},
    {"NoTakeBackAcrossAShortcut", InputMethod::Telex, u"vn {Ctrl+S}{Back} vn ",
     u"Việt Nam Việt Nam "},
    // The abbreviation taken back stays as typed at its own word end only: the same keys typed
    // after a shortcut are a new word.
    {"TakenBackAbbreviationTypedAgainAfterAShortcut", InputMethod::Telex, u"vn {Back}{Ctrl+S} vn ",
     u"vn Việt Nam "},
};

TEST_P(ShortcutTest, EndsTheWord) {
    Settings settings = first_settings();
    settings.method = GetParam().method;
    start(settings);
    type_with_shortcuts(GetParam().keys);
    EXPECT_EQ(screen, GetParam().shown);
    EXPECT_TRUE(app.faults.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, ShortcutTest, ::testing::ValuesIn(shortcut_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Abbreviations are letters and digits and expand alike in Telex, where a digit is no key of the
// word's composition, and in VNI.
const EditingCase digit_cases[] = {
    {"Telex", InputMethod::Telex, u"k2 ", u"không hai "},
    {"Vni", InputMethod::VNI, u"k2 ", u"không hai "},
    {"TelexCapital", InputMethod::Telex, u"K2.", u"Không hai."},
    {"TelexDigitFirst", InputMethod::Telex, u"2k ", u"hai nghìn "},
    {"TelexTakenBack", InputMethod::Telex, u"k2 {Back}", u"k2"},
    {"TelexWholeWordOnly", InputMethod::Telex, u"k23 k2x ", u"k23 k2x "},
    {"VniWholeWordOnly", InputMethod::VNI, u"k23 k2x ", u"k23 k2x "},
    {"TelexDigitIsNoWordEnd", InputMethod::Telex, u"ko2 ", u"ko2 "},
    {"TelexOtherDigitsEndTheWord", InputMethod::Telex, u"as1 2 as ", u"á1 2 á "},
};

class ShorthandDigitTest : public DecisionTest,
                           public ::testing::WithParamInterface<EditingCase> {};

TEST_P(ShorthandDigitTest, ExpandsTheWholeWord) {
    shared.shorthand.store(
        engine::parse_shorthand("k2\tkh\xC3\xB4ng hai\nko\tkh\xC3\xB4ng\n2k\thai ngh\xC3\xACn\n")
            .table);
    Settings settings = first_settings();
    settings.method = GetParam().method;
    start(settings);
    type(GetParam().keys);
    EXPECT_EQ(screen, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Keys, ShorthandDigitTest, ::testing::ValuesIn(digit_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hv::typer::testing
