#include <gtest/gtest.h>

#include "engine_test_support.h"

#include "engine/word_buffer.h"

namespace hv::engine {
namespace {

struct ValidityCase {
    std::u16string_view keys;  // Telex keys
    bool valid;
};

void PrintTo(const ValidityCase& c, std::ostream* os) {
    *os << testing::ascii(c.keys);
}

class Validity : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(Validity, PrefixOfASyllable) {
    const ValidityCase& c = GetParam();
    EXPECT_EQ(WordBuffer::from_keys(c.keys, InputMethod::Telex).is_valid(), c.valid);
}

INSTANTIATE_TEST_SUITE_P(
    Words, Validity,
    ::testing::Values(
        // words without a vowel: exactly one initial consonant
        ValidityCase{u"ngh", true}, ValidityCase{u"dd", true}, ValidityCase{u"q", false},
        ValidityCase{u"nk", false}, ValidityCase{u"bl", false}, ValidityCase{u"f", false},
        ValidityCase{u"qu", false}, ValidityCase{u"qua", true}, ValidityCase{u"quee", true},
        // stop finals limit the tone
        ValidityCase{u"tuyeetf", false}, ValidityCase{u"tuyeets", true},
        ValidityCase{u"tuyeetj", true}, ValidityCase{u"tuyeenf", true},
        ValidityCase{u"tuyeenx", true}, ValidityCase{u"bacf", false}, ValidityCase{u"bachj", true},
        // clusters without a final
        ValidityCase{u"ai", true}, ValidityCase{u"ain", false}, ValidityCase{u"wi", true},
        ValidityCase{u"win", false},
        // unmarked letters may still take a mark
        ValidityCase{u"uan", true}, ValidityCase{u"uown", true}, ValidityCase{u"aon", false},
        ValidityCase{u"khuyeen", true}, ValidityCase{u"khuyan", false},
        // anything after the final, and non-letters
        ValidityCase{u"phone", false}, ValidityCase{u"ba1", false}, ValidityCase{u"b-a", false},
        ValidityCase{u"", true}, ValidityCase{u"nghieeng", true}, ValidityCase{u"xoong", true},
        ValidityCase{u"bs", false},
        // eight letters is the longest syllable; a ninth letter is never valid
        ValidityCase{u"nghuyeenh", true}, ValidityCase{u"nghuyeenhs", true},
        ValidityCase{u"nghuyeenhn", false}));

TEST(Validity, ToneWithoutVowelIsInvalid) {
    WordBuffer buffer = WordBuffer::from_keys(u"b", InputMethod::Telex);
    buffer.tone = Tone::Acute;
    EXPECT_FALSE(buffer.is_valid());
}

}  // namespace
}  // namespace hv::engine
