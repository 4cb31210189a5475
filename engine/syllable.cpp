#include <algorithm>

#include "engine/word_buffer.h"

namespace hv::engine {

namespace {

// Consonant strings are short; anything longer than the longest listed one cannot match, which
// also keeps a very long non-word from building long strings at every key.
constexpr std::size_t longest_initial = 3;
constexpr std::size_t longest_final = 2;

bool consonants_in(const std::vector<Letter>& letters, std::size_t from, std::size_t to,
                   std::size_t longest, std::span<const std::u16string_view> list) {
    if (to - from > longest) {
        return false;
    }
    char16_t text[longest_initial] = {};
    for (std::size_t i = from; i < to; ++i) {
        text[i - from] = letters[i].mark == Mark::Stroke ? small_d_stroke : letters[i].ch;
    }
    const std::u16string_view written(text, to - from);
    return std::find(list.begin(), list.end(), written) != list.end();
}

bool run_matches(const std::vector<Letter>& letters, std::size_t first, const HeldCluster& c) {
    for (std::size_t j = 0; j < std::min<std::size_t>(c.size, letters.size() - first); ++j) {
        const Letter& letter = letters[first + j];
        if (letter.ch != c.vowels[j].base) {
            return false;
        }
        if (letter.mark != Mark::None && letter.mark != c.vowels[j].mark) {
            return false;
        }
    }
    return true;
}

bool is_stop_final(std::size_t length, const Letter* final_letters) {
    const char16_t c0 = final_letters[0].ch;
    if (length == 1) {
        return c0 == u'c' || c0 == u'p' || c0 == u't';
    }
    return c0 == u'c' && final_letters[1].ch == u'h';
}

}  // namespace

bool WordBuffer::is_valid() const {
    const std::size_t n = letters.size();
    if (n == 0) {
        return true;
    }
    for (const Letter& letter : letters) {
        if (!is_ascii_lower(letter.ch) || (letter.mark == Mark::Stroke && letter.ch != u'd')) {
            return false;
        }
    }
    const VowelSpan span = vowel_span();
    if (!span.ok) {
        return false;
    }
    if (span.first == n) {
        return tone == Tone::None &&
               consonants_in(letters, 0, n, longest_initial, initial_consonants);
    }
    if (span.first > 0 &&
        !consonants_in(letters, 0, span.first, longest_initial, initial_consonants)) {
        return false;
    }

    const std::size_t m = span.end - span.first;
    const bool final_follows = span.end < n;
    bool acceptable = false;
    for (const HeldCluster& cluster : held_clusters()) {
        const bool fits =
            final_follows ? cluster.size == m && cluster.takes_final : cluster.size >= m;
        if (fits && run_matches(letters, span.first, cluster)) {
            acceptable = true;
            break;
        }
    }
    if (!acceptable) {
        return false;
    }
    if (final_follows) {
        if (!consonants_in(letters, span.end, n, longest_final, final_consonants)) {
            return false;
        }
        if (is_stop_final(n - span.end, &letters[span.end]) && tone != Tone::None &&
            tone != Tone::Acute && tone != Tone::Dot) {
            return false;
        }
    }
    return true;
}

}  // namespace hv::engine
