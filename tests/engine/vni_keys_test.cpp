/*
 * Checks how VNI digit keys build a word. For each case, WordBuffer::from_keys gives the spelled
 * letters, the tone and validity, and a Composer with restore on, fed the same keys, gives the
 * text shown when the word ends. A digit that marks or tones a letter leaves no letter behind. A
 * digit that fits nowhere stays a plain character, as does one that repeats a mark.
 */
#include <gtest/gtest.h>

#include "engine/composer.h"
#include "engine_test_support.h"

namespace hv::engine {
namespace {

using testing::spelled_letters;

// letters is the buffer spelled with a space between letters, as spelled_letters gives it; valid
// is what buffer.valid() reports.
struct VniCase {
    std::u16string_view keys;
    std::u16string_view letters;
    Tone tone;
    std::u16string_view shown;
    bool valid;
};

void PrintTo(const VniCase& c, std::ostream* os) {
    *os << testing::ascii(c.keys);
}

class VniWords : public ::testing::TestWithParam<VniCase> {};

TEST_P(VniWords, BuildLettersToneAndShownText) {
    const VniCase& c = GetParam();
    const WordBuffer buffer = WordBuffer::from_keys(c.keys, InputMethod::VNI);
    EXPECT_EQ(spelled_letters(buffer), c.letters);
    EXPECT_EQ(buffer.tone, c.tone);
    EXPECT_EQ(buffer.valid(), c.valid);
    Composer composer;
    composer.method = InputMethod::VNI;
    composer.auto_restore = true;
    for (char16_t key : c.keys) {
        composer.push_key(key);
    }
    EXPECT_EQ(composer.final_text(), c.shown);
}

// Repeating a digit undoes what the first did and keeps one plain digit: "a11" has no tone and
// letters "a 1". After that, a further copy is plain too ("a111" gives "a 1 1"), while "0" clears
// the tone and leaves no letter ("a10" gives "a"). Invalid words show their keys without the digit
// spent on undoing ("a111" shows "a11").
INSTANTIATE_TEST_SUITE_P(Examples, VniWords,
                         ::testing::Values(VniCase{u"Vie6t5", u"V i ê t", Tone::Dot, u"Việt", true},
                                           VniCase{u"d9uong72", u"đ ư ơ n g", Tone::Grave, u"đường",
                                                   true},
                                           VniCase{u"mua7", u"m ư a", Tone::None, u"mưa", true},
                                           VniCase{u"hoa2", u"h o a", Tone::Grave, u"hòa", true},
                                           VniCase{u"a8", u"ă", Tone::None, u"ă", true},
                                           VniCase{u"a11", u"a 1", Tone::None, u"a1", false},
                                           VniCase{u"a111", u"a 1 1", Tone::None, u"a11", false},
                                           VniCase{u"a66", u"a 6", Tone::None, u"a6", false},
                                           VniCase{u"42", u"4 2", Tone::None, u"42", false},
                                           VniCase{u"5a", u"5 a", Tone::None, u"5a", false},
                                           VniCase{u"a0", u"a 0", Tone::None, u"a0", false},
                                           VniCase{u"ba9", u"b a 9", Tone::None, u"ba9", false},
                                           VniCase{u"hoe6", u"h o e 6", Tone::None, u"hoe6", false},
                                           VniCase{u"a10", u"a", Tone::None, u"a", true},
                                           VniCase{u"as", u"a s", Tone::None, u"as", false},
                                           VniCase{u"aa", u"a a", Tone::None, u"aa", false},
                                           VniCase{u"dd", u"d d", Tone::None, u"dd", false},
                                           VniCase{u"tra7", u"t r a 7", Tone::None, u"tra7", false},
                                           VniCase{u"D9a", u"Đ a", Tone::None, u"Đa", true}));

// The second "1" is spent undoing the acute, so spent_keys holds it and typed() leaves it out,
// giving "a1".
TEST(VniKeys, SpentDigitStaysPlainForTheRestOfTheWord) {
    const WordBuffer buffer = WordBuffer::from_keys(u"a11", InputMethod::VNI);
    EXPECT_EQ(buffer.spent_keys(), u"1");
    EXPECT_EQ(buffer.typed(), u"a1");
}

}  // namespace
}  // namespace hv::engine
