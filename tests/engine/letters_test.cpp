/*
 * Checks the vowel tables against decompose_letter and compose_letter: every cell and đ/Đ
 * round-trip, no code point repeats, composing drops tones where no form exists, and held_clusters
 * mirrors vowel_clusters.
 */
#include <gtest/gtest.h>

#include "engine/letters.h"

namespace hv::engine {
namespace {

TEST(Letters, EveryVowelCellDecomposesAndComposesBack) {
    // Columns are tones in Tone order, so a cell's column cast to Tone must equal the tone it
    // decomposes to.
    for (int row = 0; row < vowel_row_count; ++row) {
        for (int column = 0; column < tone_count; ++column) {
            for (const bool upper : {false, true}) {
                const char16_t cell = upper ? upper_vowels[row][column] : lower_vowels[row][column];
                const DecomposedLetter parts = decompose_letter(cell);
                ASSERT_TRUE(parts.found) << row << ' ' << column;
                EXPECT_EQ(parts.tone, static_cast<Tone>(column));
                EXPECT_EQ(parts.mark, vowel_marks[row]);
                EXPECT_EQ(is_ascii_upper(parts.base), upper);
                // Rebuilds the letter from its parts, with the base lower-cased and case carried
                // in the upper flag, so composing checks the inverse direction.
                const Letter letter{ascii_lower(parts.base), upper, parts.mark, false};
                EXPECT_EQ(compose_letter(letter, parts.tone), cell) << row << ' ' << column;
            }
        }
    }
}

TEST(Letters, TablesHoldDistinctPrecomposedCharacters) {
    // A wrong code point typed twice would make decompose_letter find the earlier cell.
    std::u16string seen;
    for (int row = 0; row < vowel_row_count; ++row) {
        for (int column = 0; column < tone_count; ++column) {
            for (char16_t cell : {lower_vowels[row][column], upper_vowels[row][column]}) {
                EXPECT_EQ(seen.find(cell), std::u16string::npos) << std::hex << int(cell);
                seen += cell;
            }
        }
    }
    // Each cell adds two units, so this equals twice vowel_row_count times tone_count; resizing
    // the tables must change it.
    EXPECT_EQ(seen.size(), 144u);
}

TEST(Letters, StrokeRoundTrips) {
    for (const bool upper : {false, true}) {
        const char16_t shown = upper ? u'Đ' : u'đ';
        const DecomposedLetter parts = decompose_letter(shown);
        EXPECT_EQ(parts.base, upper ? u'D' : u'd');
        EXPECT_EQ(parts.mark, Mark::Stroke);
        EXPECT_EQ(parts.tone, Tone::None);
        for (int tone = 0; tone < tone_count; ++tone) {
            EXPECT_EQ(compose_letter({u'd', upper, Mark::Stroke, false}, static_cast<Tone>(tone)),
                      shown);
        }
    }
}

TEST(Letters, ComposeEdgeCases) {
    struct Case {
        Letter letter;
        Tone tone;
        char16_t shown;
    };
    // A consonant or digit comes back as given with only its case applied, and from_w set on a
    // horned u still composes ữ.
    const Case cases[] = {
        {{u'i', false, Mark::Circumflex, false}, Tone::Acute, u'i'},  // no such row: tone dropped
        {{u'i', true, Mark::Circumflex, false}, Tone::Acute, u'I'},
        {{u'6', false, Mark::None, false}, Tone::None, u'6'},
        {{u'b', true, Mark::None, false}, Tone::Grave, u'B'},
        {{u'u', false, Mark::Horn, true}, Tone::Tilde, u'ữ'},
        {{u'a', true, Mark::Breve, false}, Tone::Dot, u'Ặ'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compose_letter(c.letter, c.tone), c.shown);
    }
}

TEST(Letters, DecomposeExamples) {
    struct Case {
        char16_t shown;
        char16_t base;
        Mark mark;
        Tone tone;
        bool found;
    };
    const Case cases[] = {
        {u'Ặ', u'A', Mark::Breve, Tone::Dot, true},  {u'ừ', u'u', Mark::Horn, Tone::Grave, true},
        {u'b', u'b', Mark::None, Tone::None, false}, {u'ỹ', u'y', Mark::None, Tone::Tilde, true},
        {u'é', u'e', Mark::None, Tone::Acute, true},
    };
    for (const Case& c : cases) {
        const DecomposedLetter parts = decompose_letter(c.shown);
        EXPECT_EQ(parts.base, c.base);
        EXPECT_EQ(parts.mark, c.mark);
        EXPECT_EQ(parts.tone, c.tone);
        EXPECT_EQ(parts.found, c.found);
    }
}

TEST(Letters, ClustersInHeldForm) {
    // Holds one HeldCluster per vowel_clusters entry in the same order, which find relies on when
    // it indexes clusters by the position found in vowel_clusters.
    const auto clusters = held_clusters();
    ASSERT_EQ(clusters.size(), 54u);
    const auto find = [&](std::u16string_view text) {
        for (std::size_t c = 0; c < vowel_clusters.size(); ++c) {
            if (vowel_clusters[c].letters == text) {
                return clusters[c];
            }
        }
        // ADD_FAILURE records the miss without ending the test; the empty HeldCluster returned
        // makes the later checks fail.
        ADD_FAILURE() << "no cluster";
        return HeldCluster{};
    };
    EXPECT_FALSE(find(u"uơ").takes_final);
    EXPECT_TRUE(find(u"ươ").takes_final);
    EXPECT_TRUE(find(u"oo").takes_final);
    const HeldCluster uye = find(u"uyê");
    ASSERT_EQ(uye.size, 3);
    EXPECT_EQ(uye.vowels[2].base, u'e');
    EXPECT_EQ(uye.vowels[2].mark, Mark::Circumflex);
    EXPECT_TRUE(uye.takes_final);
    // Every held base must be a vowel character; marks stay in the separate mark field, as uyê's
    // base e with a circumflex shows.
    for (const HeldCluster& cluster : clusters) {
        for (int j = 0; j < cluster.size; ++j) {
            EXPECT_TRUE(is_vowel_char(cluster.vowels[j].base));
        }
    }
}

}  // namespace
}  // namespace hv::engine
