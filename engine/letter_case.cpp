#include "engine/letter_case.h"

#include "engine/letters.h"

namespace hv::engine {

namespace {

// The same cell of the other vowel table, or the character itself when `from` lacks it.
char16_t swap_vowel(char16_t ch, const char16_t (&from)[vowel_row_count][tone_count],
                    const char16_t (&to)[vowel_row_count][tone_count]) {
    for (int row = 0; row < vowel_row_count; ++row) {
        for (int tone = 0; tone < tone_count; ++tone) {
            if (from[row][tone] == ch) {
                return to[row][tone];
            }
        }
    }
    return ch;
}

}  // namespace

char16_t capital_letter(char16_t ch) {
    if (ch < 0x80) {
        return ascii_upper(ch);
    }
    if (ch == small_d_stroke) {
        return capital_d_stroke;
    }
    return swap_vowel(ch, lower_vowels, upper_vowels);
}

char16_t small_letter(char16_t ch) {
    if (ch < 0x80) {
        return ascii_lower(ch);
    }
    if (ch == capital_d_stroke) {
        return small_d_stroke;
    }
    return swap_vowel(ch, upper_vowels, lower_vowels);
}

}  // namespace hv::engine
