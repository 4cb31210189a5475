#pragma once

#include "engine/word_buffer.h"

namespace hv::engine {

// What the Telex and VNI keys ask of the word before a key is applied.
struct WordShape {
    VowelSpan span;
    bool has_vowel;
    bool initial_d;  // the initial consonant is exactly one d (or đ)
};

inline WordShape word_shape(const WordBuffer& buffer) {
    WordShape shape;
    shape.span = buffer.vowel_span();
    shape.has_vowel = shape.span.first < shape.span.end;
    shape.initial_d =
        !buffer.letters.empty() && buffer.letters[0].ch == u'd' && shape.span.first == 1;
    return shape;
}

}  // namespace hv::engine
