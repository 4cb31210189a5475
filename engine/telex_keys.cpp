/*
 * Turns one Telex key into a change to the word. A tone key sets or undoes the tone; a, e, o or w
 * puts a circumflex, horn or breve on a vowel through the shared mark steps; z clears the tone and
 * d strokes an initial d. Any other key is typed as a letter.
 */
#include "engine/word_buffer.h"
#include "engine/word_shape.h"

namespace hv::engine {

bool WordBuffer::add_telex_key(char16_t key) {
    const char16_t k = ascii_lower(key);
    const WordShape shape = word_shape(*this);

    // The tone is the key's index in telex_tone_keys plus one. Without a vowel, a tone key goes on
    // to the switch and is typed.
    const std::size_t tone_index = telex_tone_keys.find(k);
    if (tone_index != std::u16string_view::npos && shape.has_vowel) {
        return set_or_undo_tone(static_cast<Tone>(tone_index + 1), key, k);
    }
    switch (k) {
        case u'a':
        case u'e':
        case u'o':
            return try_marks(letter_candidates(shape.span, std::u16string_view(&k, 1)),
                             Mark::Circumflex, key);
        case u'w': {
            // Horn groups come before the first a, so u o becomes ươ before a breve is tried.
            std::vector<CandidateGroup> groups = horn_candidates(shape.span);
            for (std::size_t i = shape.span.first; i < shape.span.end; ++i) {
                if (letters[i].ch == u'a') {
                    groups.push_back({i});
                    break;
                }
            }
            if (groups.empty()) {
                // A w with nothing to mark stands for ư, if the word can take one.
                letters.push_back({u'u', key == u'W', Mark::Horn, true});
                if (!is_valid()) {
                    letters.pop_back();
                    push_letter(key);
                }
                return false;
            }
            for (const CandidateGroup& group : groups) {
                const Mark mark = letters[group[0]].ch == u'a' ? Mark::Breve : Mark::Horn;
                const MarkResult result = apply_mark(group, mark, key);
                if (result != MarkResult::Refused) {
                    return result == MarkResult::Undone;
                }
            }
            push_letter(key);
            return false;
        }
        case u'z':
            return clear_tone_or_type(shape.has_vowel, key);
        case u'd':
            return stroke_initial_or_type(shape.initial_d, key);
        default:
            push_letter(key);
            return false;
    }
}

}  // namespace hv::engine
