/*
 * Checks where the tone mark lands in a finished word under the classic and the modern placement.
 * The parameterized cases type keys into a fresh Composer with restore on and compare the text it
 * gives once the word ends. The plain tests build a WordBuffer from keys and set its tone field
 * directly, which reaches states the composer's key handling would restore away, then read render
 * or tone_position with the placement flag.
 */
#include <gtest/gtest.h>

#include "engine_test_support.h"

#include "engine/composer.h"

namespace hv::engine {
namespace {

struct PlacementCase {
    std::u16string_view keys;  // Telex keys of a word that then ends
    std::u16string_view classic;
    std::u16string_view modern;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << testing::ascii(c.keys);
}

class TonePlacement : public ::testing::TestWithParam<PlacementCase> {};

// Each call starts from a new composer, so the two placements never share state. With restore on,
// keys that make no syllable come back as typed.
std::u16string ended(std::u16string_view keys, bool modern) {
    Composer composer;
    composer.modern_tone = modern;
    composer.auto_restore = true;
    for (char16_t key : keys) {
        composer.push_key(key);
    }
    return composer.final_text();
}

// The placements differ only for a pair with no final: "hoaf" gives "hòa" classic and "hoà"
// modern. A final, as in "hoanf", or a pair such as "ua" or "ươ" gives one answer for both.
TEST_P(TonePlacement, ClassicAndModern) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(ended(c.keys, false), c.classic);
    EXPECT_EQ(ended(c.keys, true), c.modern);
}

INSTANTIATE_TEST_SUITE_P(
    Words, TonePlacement,
    ::testing::Values(
        PlacementCase{u"hoaf", u"hòa", u"hoà"}, PlacementCase{u"khoer", u"khỏe", u"khoẻ"},
        PlacementCase{u"thuyr", u"thủy", u"thuỷ"}, PlacementCase{u"hoanf", u"hoàn", u"hoàn"},
        PlacementCase{u"huynhf", u"huỳnh", u"huỳnh"}, PlacementCase{u"muaf", u"mùa", u"mùa"},
        PlacementCase{u"quas", u"quá", u"quá"}, PlacementCase{u"quys", u"quý", u"quý"},
        PlacementCase{u"gif", u"gì", u"gì"}, PlacementCase{u"giuwx", u"giữ", u"giữ"},
        PlacementCase{u"oais", u"oái", u"oái"}, PlacementCase{u"oeoj", u"oẹo", u"oẹo"},
        PlacementCase{u"tuyeets", u"tuyết", u"tuyết"},
        PlacementCase{u"nguowif", u"người", u"người"}, PlacementCase{u"thuowr", u"thuở", u"thuở"},
        PlacementCase{u"HOAF", u"HÒA", u"HOÀ"}, PlacementCase{u"DDAS", u"ĐÁ", u"ĐÁ"},
        PlacementCase{u"uoongs", u"uống", u"uống"}, PlacementCase{u"muwaf", u"mừa", u"mừa"},
        PlacementCase{u"hwowus", u"hướu", u"hướu"}));

TEST(TonePlacement, RunsOfFourFollowTheRuleForTwo) {
    // Only reachable with restore off, where an impossible run is still composed.
    WordBuffer buffer = WordBuffer::from_keys(u"oaoa", InputMethod::Telex);
    // Classic puts the grave on the first letter of the run ("òaoa") and modern on the second
    // ("oàoa"). A final n moves classic to the second letter as well ("oàoan").
    buffer.tone = Tone::Grave;
    EXPECT_EQ(buffer.render(false), u"òaoa");
    EXPECT_EQ(buffer.render(true), u"oàoa");
    buffer = WordBuffer::from_keys(u"oaoan", InputMethod::Telex);
    buffer.tone = Tone::Grave;
    EXPECT_EQ(buffer.render(false), u"oàoan");
}

TEST(TonePlacement, ToneWithoutVowelIsNotShown) {
    WordBuffer buffer = WordBuffer::from_keys(u"ng", InputMethod::Telex);
    buffer.tone = Tone::Acute;
    // With no vowel there is no position, so render shows the letters without the tone. An empty
    // buffer renders as empty text.
    EXPECT_FALSE(buffer.tone_position(false).has_value());
    EXPECT_EQ(buffer.render(false), u"ng");
    EXPECT_EQ(WordBuffer{}.render(true), u"");
}

// finish_word drops the horn of ư only when ươ is the last pair and an initial comes before it.
// "thuow" becomes "thuơ", while "nguowi", "ruwowu" and "dduwowcj" keep ươ because letters follow,
// and "uow" keeps it because it has no initial.
TEST(FinishWord, OnlyATrailingPairAfterAnInitialLosesTheHornOfU) {
    struct Case {
        std::u16string_view keys;
        std::u16string_view finished;
    };
    const Case cases[] = {
        {u"thuow", u"thuơ"},   {u"huow", u"huơ"}, {u"dduwowcj", u"được"},
        {u"nguowi", u"ngươi"}, {u"uow", u"ươ"},   {u"ruwowu", u"rươu"},
    };
    for (const Case& c : cases) {
        WordBuffer buffer = WordBuffer::from_keys(c.keys, InputMethod::Telex);
        buffer.finish_word();
        EXPECT_EQ(buffer.render(false), c.finished);
    }
    // Pushing a digit straight into letters makes ươ no longer the trailing pair, so the horn
    // stays: "thươ1".
    WordBuffer invalid = WordBuffer::from_keys(u"thuow", InputMethod::Telex);
    invalid.tone = Tone::None;
    invalid.letters.push_back({u'1', false, Mark::None, false});
    invalid.finish_word();
    EXPECT_EQ(invalid.render(false), u"thươ1");
}

}  // namespace
}  // namespace hv::engine
