/*
 * Checks how Telex keys build a WordBuffer: its letters and tone, which keys are kept and which
 * are spent undoing, the vowel span between initial and final, and the outcome of applying a mark
 * by hand. The parameterized cases also compare the final text a Composer shows once the word
 * ends. The helper final_text drives that composer with a chosen method, placement and restore
 * setting.
 */
#include <gtest/gtest.h>

#include "engine/composer.h"
#include "engine_test_support.h"

namespace hv::engine {
namespace {

using testing::spelled_letters;

struct TelexCase {
    std::u16string_view keys;
    std::u16string_view letters;
    Tone tone;
    std::u16string_view shown;  // classic placement, words kept as typed
};

// A new composer per call. The defaults, classic placement with restore on, match the shown column
// of TelexCase.
std::u16string final_text(std::u16string_view keys, InputMethod method, bool modern = false,
                          bool restore = true) {
    Composer composer;
    composer.method = method;
    composer.modern_tone = modern;
    composer.auto_restore = restore;
    for (char16_t key : keys) {
        composer.push_key(key);
    }
    return composer.final_text();
}

void PrintTo(const TelexCase& c, std::ostream* os) {
    *os << testing::ascii(c.keys);
}

class TelexWords : public ::testing::TestWithParam<TelexCase> {};

TEST_P(TelexWords, BuildLettersToneAndShownText) {
    const TelexCase& c = GetParam();
    const WordBuffer buffer = WordBuffer::from_keys(c.keys, InputMethod::Telex);
    EXPECT_EQ(spelled_letters(buffer), c.letters);
    EXPECT_EQ(buffer.tone, c.tone);
    EXPECT_EQ(final_text(c.keys, InputMethod::Telex), c.shown);
}

// A doubled key undoes its mark and leaves one plain letter: "aaa" gives "a a", "ass" gives "a s",
// and "ww" undoes ư back to w. "asz" shows z clearing the tone. "dad" still hooks the first d
// after a vowel. "ndd" does not, because its d is not the initial.
INSTANTIATE_TEST_SUITE_P(
    Examples, TelexWords,
    ::testing::Values(
        TelexCase{u"tieengs", u"t i ê n g", Tone::Acute, u"tiếng"},
        TelexCase{u"dduwowngf", u"đ ư ơ n g", Tone::Grave, u"đường"},
        TelexCase{u"muaw", u"m ư a", Tone::None, u"mưa"},
        TelexCase{u"oaw", u"o ă", Tone::None, u"oă"},
        TelexCase{u"quas", u"q u a", Tone::Acute, u"quá"}, TelexCase{u"w", u"ư", Tone::None, u"ư"},
        TelexCase{u"ww", u"w", Tone::None, u"w"}, TelexCase{u"www", u"w w", Tone::None, u"ww"},
        TelexCase{u"aaa", u"a a", Tone::None, u"aa"}, TelexCase{u"ass", u"a s", Tone::None, u"as"},
        TelexCase{u"tesst", u"t e s t", Tone::None, u"test"},
        TelexCase{u"tiene", u"t i ê n", Tone::None, u"tiên"}, TelexCase{u"", u"", Tone::None, u""},
        TelexCase{u"sa", u"s a", Tone::None, u"sa"}, TelexCase{u"as", u"a", Tone::Acute, u"á"},
        TelexCase{u"dd", u"đ", Tone::None, u"đ"}, TelexCase{u"ddd", u"d d", Tone::None, u"dd"},
        TelexCase{u"dad", u"đ a", Tone::None, u"đa"},
        TelexCase{u"ndd", u"n d d", Tone::None, u"ndd"},
        TelexCase{u"giaf", u"g i a", Tone::Grave, u"già"},
        TelexCase{u"gif", u"g i", Tone::Grave, u"gì"}, TelexCase{u"uow", u"ư ơ", Tone::None, u"ươ"},
        TelexCase{u"uwow", u"ư ơ", Tone::None, u"ươ"},
        TelexCase{u"asss", u"a s s", Tone::None, u"ass"}, TelexCase{u"asz", u"a", Tone::None, u"a"},
        TelexCase{u"az", u"a z", Tone::None, u"az"},
        TelexCase{u"bkas", u"b k a s", Tone::None, u"bkas"},
        TelexCase{u"VIEEJT", u"V I Ê T", Tone::Dot, u"VIỆT"},
        TelexCase{u"Dd", u"Đ", Tone::None, u"Đ"}, TelexCase{u"Wa", u"Ư a", Tone::None, u"Ưa"}));

// typed is the keys minus those spent undoing: "ass" keeps "as" and spends one "s". "tesst" reads
// "test" yet is invalid. An empty buffer counts as valid.
TEST(WordBuffer, TypedLeavesOutTheKeysThatUndid) {
    EXPECT_EQ(WordBuffer::from_keys(u"ass", InputMethod::Telex).typed, u"as");
    EXPECT_EQ(WordBuffer::from_keys(u"ass", InputMethod::Telex).spent_keys, u"s");
    EXPECT_EQ(WordBuffer::from_keys(u"ddd", InputMethod::Telex).typed, u"dd");
    EXPECT_EQ(WordBuffer::from_keys(u"ddd", InputMethod::Telex).spent_keys, u"d");
    EXPECT_EQ(WordBuffer::from_keys(u"ww", InputMethod::Telex).spent_keys, u"w");
    EXPECT_EQ(WordBuffer::from_keys(u"tesst", InputMethod::Telex).typed, u"test");
    EXPECT_FALSE(WordBuffer::from_keys(u"tesst", InputMethod::Telex).valid);
    EXPECT_TRUE(WordBuffer::from_keys(u"", InputMethod::Telex).valid);
}

// first and end bound the vowels. The i of "gi" and the u of "qu" join the initial only when a
// vowel follows: "gia" spans 2..3, while "gi" and "gin" span 1..2. "b" gives the empty span 1..1.
// "phone" gives 2..3 with ok false, since letters follow its final.
TEST(WordBuffer, QuAndGiBelongToTheInitialOnlyBeforeAnotherVowel) {
    struct Case {
        std::u16string_view keys;
        std::size_t first;
        std::size_t end;
    };
    const Case cases[] = {{u"gia", 2, 3}, {u"gi", 1, 2}, {u"gin", 1, 2}, {u"qua", 2, 3},
                          {u"qu", 1, 2},  {u"b", 1, 1},  {u"", 0, 0},    {u"phone", 2, 3}};
    for (const Case& c : cases) {
        const VowelSpan span = WordBuffer::from_keys(c.keys, InputMethod::Telex).vowel_span();
        EXPECT_EQ(span.first, c.first) << testing::ascii(c.keys);
        EXPECT_EQ(span.end, c.end) << testing::ascii(c.keys);
    }
    EXPECT_FALSE(WordBuffer::from_keys(u"phone", InputMethod::Telex).vowel_span().ok);
}

// apply_mark takes letter indices, the mark and the key that asked for it. A refused horn changes
// no letter and adds none. A breve applied twice is undone, and the w joins the letters as a plain
// key recorded in spent_keys.
TEST(WordBuffer, RefusedMarkLeavesTheLettersAlone) {
    WordBuffer buffer = WordBuffer::from_keys(u"oa", InputMethod::Telex);
    EXPECT_EQ(buffer.apply_mark({0}, Mark::Horn, u'w'), MarkResult::Refused);
    EXPECT_EQ(buffer.letters[0].mark, Mark::None);
    EXPECT_EQ(buffer.letters.size(), 2u);
    EXPECT_EQ(buffer.apply_mark({1}, Mark::Breve, u'w'), MarkResult::Applied);
    EXPECT_EQ(buffer.apply_mark({1}, Mark::Breve, u'w'), MarkResult::Undone);
    EXPECT_EQ(spelled_letters(buffer), u"o a w");
    EXPECT_EQ(buffer.spent_keys, u"w");
}

TEST(WordBuffer, LoneWBecomesAPlainWWhenNoUFits) {
    // A word that already has a final consonant cannot take a vowel after it.
    EXPECT_EQ(final_text(u"nw", InputMethod::Telex), u"nư");
    // The w has no vowel to take a mark, and after the final n no ư fits, so it stays a plain w.
    // In "banw" it puts a breve on a instead, giving "băn".
    EXPECT_EQ(final_text(u"tinw", InputMethod::Telex), u"tinw");
    EXPECT_EQ(final_text(u"banw", InputMethod::Telex), u"băn");
}

}  // namespace
}  // namespace hv::engine
