// Where the tone mark goes and how a word is written out: the part of WordBuffer that runs after
// the keys are folded (see composer.h for the whole cascade). The tone goes on the last vowel
// that carries a mark; else on the vowel the shape of the vowel run names, with the modern rule
// moving it in oa, oe and uy; finish_word writes a word that ends in ươ as uơ.
#include "engine/word_buffer.h"

namespace hv::engine {

std::optional<std::size_t> WordBuffer::tone_position(bool modern_tone) const {
    if (tone == Tone::None) {
        return std::nullopt;
    }
    const VowelSpan span = vowel_span();
    if (span.first == span.end) {
        return std::nullopt;
    }
    for (std::size_t i = span.end; i > span.first; --i) {
        if (letters[i - 1].mark != Mark::None) {
            return i - 1;
        }
    }
    const std::size_t length = span.end - span.first;
    if (length == 1) {
        return span.first;
    }
    if (length == 3) {
        return span.first + 1;
    }
    if (span.end < letters.size()) {
        return span.first + 1;
    }
    if (modern_tone) {
        const char16_t a = letters[span.first].ch;
        const char16_t b = letters[span.first + 1].ch;
        if ((a == u'o' && (b == u'a' || b == u'e')) || (a == u'u' && b == u'y')) {
            return span.first + 1;
        }
    }
    return span.first;
}

std::u16string WordBuffer::render(bool modern_tone) const {
    std::u16string text;
    render(modern_tone, text);
    return text;
}

void WordBuffer::render(bool modern_tone, std::u16string& text) const {
    const std::optional<std::size_t> position = tone_position(modern_tone);
    text.resize(letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        text[i] = compose_letter(letters[i], position == i ? tone : Tone::None);
    }
}

std::optional<std::size_t> WordBuffer::unhorned_at_end() const {
    const VowelSpan span = vowel_span();
    if (span.first == 0 || span.end != letters.size() || span.end - span.first != 2) {
        return std::nullopt;
    }
    const Letter& u = letters[span.first];
    const Letter& o = letters[span.first + 1];
    if (u.ch == u'u' && u.mark == Mark::Horn && o.ch == u'o' && o.mark == Mark::Horn) {
        // A word ending in ươ is written uơ (thuở, huơ); a final or a third vowel keeps ươ.
        return span.first;
    }
    return std::nullopt;
}

void WordBuffer::finish_word() {
    if (!is_valid()) {
        return;
    }
    if (const std::optional<std::size_t> u = unhorned_at_end()) {
        letters[*u].mark = Mark::None;
        letters[*u].from_w = false;
    }
}

}  // namespace hv::engine
