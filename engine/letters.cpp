/*
 * Tables of Vietnamese letters, where one row index ties a vowel's base letter and mark to its six
 * tone forms in each case. compose_table_letter goes from a letter and tone to the shown character
 * by finding the row and taking the tone's column; decompose_letter goes back by scanning every
 * cell. The consonant and cluster lists give the spellings, and held_clusters converts the
 * clusters once into base-and-mark form.
 */
#include "engine/letters.h"

#include <algorithm>

namespace hv::engine {

// Entry i here and in vowel_marks describes row i of both vowel tables: row 7 is o with Circumflex
// (ô), row 8 is o with Horn (ơ).
const std::array<char16_t, vowel_row_count> vowel_bases = {u'a', u'a', u'a', u'e', u'e', u'i',
                                                           u'o', u'o', u'o', u'u', u'u', u'y'};
const std::array<Mark, vowel_row_count> vowel_marks = {
    Mark::None, Mark::Breve,      Mark::Circumflex, Mark::None, Mark::Circumflex, Mark::None,
    Mark::None, Mark::Circumflex, Mark::Horn,       Mark::None, Mark::Horn,       Mark::None};

// Columns: no tone, acute, grave, hook above, tilde, dot below.
const char16_t lower_vowels[vowel_row_count][tone_count] = {
    {0x0061, 0x00E1, 0x00E0, 0x1EA3, 0x00E3, 0x1EA1},  // a
    {0x0103, 0x1EAF, 0x1EB1, 0x1EB3, 0x1EB5, 0x1EB7},  // ă
    {0x00E2, 0x1EA5, 0x1EA7, 0x1EA9, 0x1EAB, 0x1EAD},  // â
    {0x0065, 0x00E9, 0x00E8, 0x1EBB, 0x1EBD, 0x1EB9},  // e
    {0x00EA, 0x1EBF, 0x1EC1, 0x1EC3, 0x1EC5, 0x1EC7},  // ê
    {0x0069, 0x00ED, 0x00EC, 0x1EC9, 0x0129, 0x1ECB},  // i
    {0x006F, 0x00F3, 0x00F2, 0x1ECF, 0x00F5, 0x1ECD},  // o
    {0x00F4, 0x1ED1, 0x1ED3, 0x1ED5, 0x1ED7, 0x1ED9},  // ô
    {0x01A1, 0x1EDB, 0x1EDD, 0x1EDF, 0x1EE1, 0x1EE3},  // ơ
    {0x0075, 0x00FA, 0x00F9, 0x1EE7, 0x0169, 0x1EE5},  // u
    {0x01B0, 0x1EE9, 0x1EEB, 0x1EED, 0x1EEF, 0x1EF1},  // ư
    {0x0079, 0x00FD, 0x1EF3, 0x1EF7, 0x1EF9, 0x1EF5},  // y
};

const char16_t upper_vowels[vowel_row_count][tone_count] = {
    {0x0041, 0x00C1, 0x00C0, 0x1EA2, 0x00C3, 0x1EA0},  // A
    {0x0102, 0x1EAE, 0x1EB0, 0x1EB2, 0x1EB4, 0x1EB6},  // Ă
    {0x00C2, 0x1EA4, 0x1EA6, 0x1EA8, 0x1EAA, 0x1EAC},  // Â
    {0x0045, 0x00C9, 0x00C8, 0x1EBA, 0x1EBC, 0x1EB8},  // E
    {0x00CA, 0x1EBE, 0x1EC0, 0x1EC2, 0x1EC4, 0x1EC6},  // Ê
    {0x0049, 0x00CD, 0x00CC, 0x1EC8, 0x0128, 0x1ECA},  // I
    {0x004F, 0x00D3, 0x00D2, 0x1ECE, 0x00D5, 0x1ECC},  // O
    {0x00D4, 0x1ED0, 0x1ED2, 0x1ED4, 0x1ED6, 0x1ED8},  // Ô
    {0x01A0, 0x1EDA, 0x1EDC, 0x1EDE, 0x1EE0, 0x1EE2},  // Ơ
    {0x0055, 0x00DA, 0x00D9, 0x1EE6, 0x0168, 0x1EE4},  // U
    {0x01AF, 0x1EE8, 0x1EEA, 0x1EEC, 0x1EEE, 0x1EF0},  // Ư
    {0x0059, 0x00DD, 0x1EF2, 0x1EF6, 0x1EF8, 0x1EF4},  // Y
};

const std::array<std::u16string_view, 27> initial_consonants = {
    u"b",  u"c",  u"ch", u"d", u"\u0111", u"g",  u"gh",  u"gi", u"h",
    u"k",  u"kh", u"l",  u"m", u"n",      u"ng", u"ngh", u"nh", u"p",
    u"ph", u"qu", u"r",  u"s", u"t",      u"th", u"tr",  u"v",  u"x"};

const std::array<std::u16string_view, 8> final_consonants = {u"c",  u"ch", u"m", u"n",
                                                             u"ng", u"nh", u"p", u"t"};

// Clusters have at most three letters, matching the three slots of HeldCluster; each flag is
// copied unchanged into HeldCluster::takes_final.
const std::array<VowelCluster, 54> vowel_clusters = {{
    {u"a", true},
    {u"\u0103", true},
    {u"\u00E2", true},
    {u"e", true},
    {u"\u00EA", true},
    {u"i", true},
    {u"o", true},
    {u"\u00F4", true},
    {u"\u01A1", true},
    {u"u", true},
    {u"\u01B0", true},
    {u"y", true},
    {u"ai", false},
    {u"ao", false},
    {u"au", false},
    {u"ay", false},
    {u"\u00E2u", false},
    {u"\u00E2y", false},
    {u"eo", false},
    {u"\u00EAu", false},
    {u"ia", false},
    {u"i\u00EA", true},
    {u"iu", false},
    {u"oa", true},
    {u"o\u0103", true},
    {u"oe", true},
    {u"oi", false},
    {u"oo", true},
    {u"\u00F4i", false},
    {u"\u01A1i", false},
    {u"ua", false},
    {u"u\u00E2", true},
    {u"u\u00EA", true},
    {u"ui", false},
    {u"u\u00F4", true},
    {u"u\u01A1", false},
    {u"uy", true},
    {u"\u01B0a", false},
    {u"\u01B0i", false},
    {u"\u01B0\u01A1", true},
    {u"\u01B0u", false},
    {u"y\u00EA", true},
    {u"i\u00EAu", false},
    {u"oai", false},
    {u"oay", false},
    {u"oeo", false},
    {u"u\u00E2y", false},
    {u"u\u00F4i", false},
    {u"uya", false},
    {u"uy\u00EA", true},
    {u"uyu", false},
    {u"\u01B0\u01A1i", false},
    {u"\u01B0\u01A1u", false},
    {u"y\u00EAu", false},
}};

namespace {

// Each cluster letter is matched against column 0 of lower_vowels, the lower-case toneless cell,
// and that row's base and mark are stored: "ươ" becomes (u, Horn), (o, Horn). A letter matching no
// row would leave its slot zeroed by `held{}`.
std::array<HeldCluster, vowel_clusters.size()> convert_clusters() {
    std::array<HeldCluster, vowel_clusters.size()> held{};
    for (std::size_t c = 0; c < vowel_clusters.size(); ++c) {
        const VowelCluster& cluster = vowel_clusters[c];
        held[c].size = static_cast<std::uint8_t>(cluster.letters.size());
        held[c].takes_final = cluster.takes_final;
        for (std::size_t j = 0; j < cluster.letters.size(); ++j) {
            for (int row = 0; row < vowel_row_count; ++row) {
                if (lower_vowels[row][0] == cluster.letters[j]) {
                    held[c].vowels[j] = {vowel_bases[row], vowel_marks[row]};
                    break;
                }
            }
        }
    }
    return held;
}

}  // namespace

std::span<const HeldCluster> held_clusters() {
    // A function-local static, so the conversion runs once and later calls return the same array.
    static const std::array<HeldCluster, vowel_clusters.size()> held = convert_clusters();
    return held;
}

char16_t compose_table_letter(const Letter& letter, Tone tone) {
    // The row is the one whose base and mark both match, and the tone value is the column: o with
    // Horn and Tone::Hook is row 8, column 3, in the table of the letter's case.
    if (is_vowel_char(letter.ch)) {
        for (int row = 0; row < vowel_row_count; ++row) {
            if (vowel_bases[row] == letter.ch && vowel_marks[row] == letter.mark) {
                const int column = static_cast<int>(tone);
                return letter.upper ? upper_vowels[row][column] : lower_vowels[row][column];
            }
        }
    }
    // Any letter with Stroke that is not a vowel shows as đ or Đ, whatever its ch.
    if (letter.mark == Mark::Stroke) {
        return letter.upper ? capital_d_stroke : small_d_stroke;
    }
    // Every other letter only takes its case; any mark or tone it has is not shown.
    if (letter.upper) {
        return ascii_upper(letter.ch);
    }
    return letter.ch;
}

// đ and Đ are tested first because neither is a cell of the vowel tables.
DecomposedLetter decompose_letter(char16_t shown) {
    if (shown == capital_d_stroke) {
        return {u'D', Mark::Stroke, Tone::None, true};
    }
    if (shown == small_d_stroke) {
        return {u'd', Mark::Stroke, Tone::None, true};
    }
    for (int row = 0; row < vowel_row_count; ++row) {
        // Upper case is tried before lower in each cell; an upper-case match returns the base as A
        // to Z, so the case is carried by the base.
        for (int column = 0; column < tone_count; ++column) {
            const Tone tone = static_cast<Tone>(column);
            if (upper_vowels[row][column] == shown) {
                return {ascii_upper(vowel_bases[row]), vowel_marks[row], tone, true};
            }
            if (lower_vowels[row][column] == shown) {
                return {vowel_bases[row], vowel_marks[row], tone, true};
            }
        }
    }
    // Characters outside the tables, such as consonants, come back unchanged with found false;
    // plain a, e, i, o, u and y are cells of column 0 and are found.
    return {shown, Mark::None, Tone::None, false};
}

// Only a mark counts: "vả" decomposes to a with Mark::None and Tone::Hook, so it gives false,
// while đ counts through Stroke.
bool has_mark(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(), [](char16_t shown) {
        const DecomposedLetter letter = decompose_letter(shown);
        return letter.found && letter.mark != Mark::None;
    });
}

}  // namespace hv::engine
