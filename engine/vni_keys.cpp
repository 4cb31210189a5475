/*
 * Maps VNI digit keys onto the shared steps: 1 to 5 set or undo the tone whose value is the digit,
 * 0 clears it, 6, 7 and 8 put a circumflex, horn or breve on a vowel, and 9 strokes an initial d;
 * any other key is typed.
 */
#include "engine/word_buffer.h"
#include "engine/word_shape.h"

namespace hv::engine {

bool WordBuffer::add_vni_key(char16_t key) {
    const WordShape shape = word_shape(*this);
    switch (key) {
        case u'1':
        case u'2':
        case u'3':
        case u'4':
        case u'5':
            if (!shape.has_vowel) {
                push_letter(key);
                return false;
            }
            // A digit has no case, so the key is passed as its own lowered form.
            return set_or_undo_tone(static_cast<Tone>(key - u'0'), key, key);
        case u'0':
            return clear_tone_or_type(shape.has_vowel, key);
        case u'6':
            return try_marks(letter_candidates(shape.span, u"aeo"), Mark::Circumflex, key);
        case u'7':
            return try_marks(horn_candidates(shape.span), Mark::Horn, key);
        case u'8':
            return try_marks(letter_candidates(shape.span, u"a"), Mark::Breve, key);
        case u'9':
            return stroke_initial_or_type(shape.initial_d, key);
        default:
            push_letter(key);
            return false;
    }
}

}  // namespace hv::engine
