#pragma once

// Telling which table a text is in. Each table's reading of a sample is scored by its words:
// a reading in the right table makes Vietnamese syllables of the words that carry marks, a
// wrong one makes letters no syllable has. The best reading wins if it is clearly Vietnamese;
// text without Vietnamese marks in any reading (English, say) is refused.

#include <cstddef>
#include <optional>
#include <string_view>

#include "charset/charset.h"

namespace hv::charset {

struct WordCounts {
    std::size_t words = 0;
    std::size_t marked_syllables = 0;  // words with a mark or đ that are Vietnamese syllables
    std::size_t marked_other = 0;      // words with a character beyond ASCII that are not
};
WordCounts count_words(std::u16string_view text);
// True when the counts show Vietnamese written with its marks.
bool reads_as_vietnamese(const WordCounts& counts);

struct Detection {
    Charset charset;
    // The bytes came as UTF-8 text of their Windows-1252 characters (copied from a program
    // that shows them through an 8-bit font).
    bool shown_as_cp1252 = false;
    WordCounts counts;
};
// `complete`: the sample is the whole input, so it may not stop inside a character.
std::optional<Detection> detect(std::string_view sample, bool complete);

}  // namespace hv::charset
