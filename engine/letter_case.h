#pragma once

namespace hv::engine {

// The capital and the small form of a letter that Vietnamese text uses (ASCII letters, đ and the
// vowels of the tables with their marks and tones); other characters are returned unchanged.
char16_t capital_letter(char16_t ch);
char16_t small_letter(char16_t ch);

}  // namespace hv::engine
