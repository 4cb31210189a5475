#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace hv::engine {

// The tone belongs to the whole word; its value is also the column of the vowel tables.
enum class Tone : std::int32_t { None = 0, Acute = 1, Grave = 2, Hook = 3, Tilde = 4, Dot = 5 };

enum class Mark : std::uint8_t { None = 0, Circumflex = 1, Breve = 2, Horn = 3, Stroke = 4 };

// A letter while the word is typed: a plain base letter with its mark and case. It is never a
// precomposed character; the tone is applied only when the word is shown.
struct Letter {
    char16_t ch = 0;
    bool upper = false;
    Mark mark = Mark::None;
    bool from_w = false;  // the ư a lone Telex w made; undoing its horn gives back the w
};

inline constexpr int vowel_row_count = 12;
inline constexpr int tone_count = 6;

extern const std::array<char16_t, vowel_row_count> vowel_bases;
extern const std::array<Mark, vowel_row_count> vowel_marks;
extern const char16_t lower_vowels[vowel_row_count][tone_count];
extern const char16_t upper_vowels[vowel_row_count][tone_count];

inline constexpr char16_t small_d_stroke = u'\u0111';
inline constexpr char16_t capital_d_stroke = u'\u0110';

extern const std::array<std::u16string_view, 27> initial_consonants;
extern const std::array<std::u16string_view, 8> final_consonants;

struct VowelCluster {
    std::u16string_view letters;
    bool takes_final;
};
extern const std::array<VowelCluster, 54> vowel_clusters;

// One vowel of a cluster in the held form: its base letter and mark.
struct ClusterVowel {
    char16_t base;
    Mark mark;
};
struct HeldCluster {
    std::array<ClusterVowel, 3> vowels;
    std::uint8_t size;
    bool takes_final;
};
// The clusters converted once to (base letter, mark) form. The conversion runs on first use
// from whichever thread asks first, the hook thread included; it is a thread-safe static.
std::span<const HeldCluster> held_clusters();

inline constexpr std::u16string_view telex_tone_keys = u"sfrxj";

inline constexpr bool is_vowel_char(char16_t ch) {
    // One bit for each of a, e, i, o, u and y, counted from a.
    constexpr std::uint32_t vowel_bits =
        1u << 0 | 1u << 4 | 1u << 8 | 1u << 14 | 1u << 20 | 1u << 24;
    const unsigned offset = static_cast<unsigned>(ch) - u'a';
    return offset < 26 && (vowel_bits >> offset & 1u) != 0;
}
inline constexpr bool is_ascii_lower(char16_t ch) {
    return ch >= u'a' && ch <= u'z';
}
inline constexpr bool is_ascii_upper(char16_t ch) {
    return ch >= u'A' && ch <= u'Z';
}
inline constexpr bool is_ascii_letter(char16_t ch) {
    return is_ascii_lower(ch) || is_ascii_upper(ch);
}
inline constexpr bool is_ascii_digit(char16_t ch) {
    return ch >= u'0' && ch <= u'9';
}
// Keys typed in capitals, two letters or more (URI, TÊN typed TEEN).
inline constexpr bool is_capitals_word(std::u16string_view keys) {
    if (keys.size() < 2) {
        return false;
    }
    for (const char16_t key : keys) {
        if (!is_ascii_upper(key)) {
            return false;
        }
    }
    return true;
}
inline constexpr char16_t ascii_lower(char16_t ch) {
    return is_ascii_upper(ch) ? static_cast<char16_t>(ch + 32) : ch;
}
inline constexpr char16_t ascii_upper(char16_t ch) {
    return is_ascii_lower(ch) ? static_cast<char16_t>(ch - 32) : ch;
}

// compose_letter for a letter with a mark or a tone: looked up in the vowel tables.
char16_t compose_table_letter(const Letter& letter, Tone tone);

// The character that shows `letter` carrying `tone`.
inline char16_t compose_letter(const Letter& letter, Tone tone) {
    if (letter.mark == Mark::None && tone == Tone::None) {
        // Most letters of a word: a vowel's unmarked, toneless cell is its base letter.
        return letter.upper ? ascii_upper(letter.ch) : letter.ch;
    }
    return compose_table_letter(letter, tone);
}

struct DecomposedLetter {
    char16_t base;  // A to Z when the character was upper case
    Mark mark;
    Tone tone;
    bool found;  // the character is đ, Đ or a cell of the vowel tables
};
// The parts of one shown character, to re-open a word already on the screen.
DecomposedLetter decompose_letter(char16_t shown);
// A letter of the text has a mark (â ă ê ô ơ ư đ), which takes a key no English word types by
// chance; a tone alone does (var, vả).
bool has_mark(std::u16string_view text);

}  // namespace hv::engine
