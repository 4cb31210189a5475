#include <bitset>
#include <cstdint>
#include <tuple>

#include "engine/word_buffer.h"

namespace hv::engine {

namespace {

// Consonant strings are short; anything longer than the longest listed one cannot match, which
// also keeps a very long non-word from building long strings at every key.
constexpr std::size_t longest_initial = 3;
constexpr std::size_t longest_final = 2;
constexpr std::size_t longest_cluster = std::tuple_size_v<decltype(HeldCluster::vowels)>;
static_assert(WordBuffer::longest_syllable == longest_initial + longest_cluster + longest_final,
              "a syllable is an initial, a vowel cluster and a final");

// The lists are looked up at every key and for every mark tried, so each is turned once into a
// set of numbers: a string of up to three letters, each letter a digit from 1 to 27 (a to z,
// then đ) in base 28.
constexpr std::size_t consonant_radix = 28;
constexpr std::size_t consonant_codes = consonant_radix * consonant_radix * consonant_radix;
using ConsonantSet = std::bitset<consonant_codes>;

std::size_t consonant_digit(char16_t ch) {
    return ch == small_d_stroke ? 27 : static_cast<std::size_t>(ch - u'a') + 1;
}

template <std::size_t N>
ConsonantSet consonant_set(const std::array<std::u16string_view, N>& list) {
    ConsonantSet set;
    for (std::u16string_view consonant : list) {
        std::size_t code = 0;
        for (char16_t ch : consonant) {
            code = code * consonant_radix + consonant_digit(ch);
        }
        set.set(code);
    }
    return set;
}

// Letters [from, to) are one of the consonant strings of `set`; every letter is a to z.
bool consonants_in(const std::vector<Letter>& letters, std::size_t from, std::size_t to,
                   std::size_t longest, const ConsonantSet& set) {
    if (to - from > longest) {
        return false;
    }
    std::size_t code = 0;
    for (std::size_t i = from; i < to; ++i) {
        code = code * consonant_radix +
               consonant_digit(letters[i].mark == Mark::Stroke ? small_d_stroke : letters[i].ch);
    }
    return set.test(code);
}

// Built when the program starts, from constant tables, before any thread can ask.
const ConsonantSet initial_set = consonant_set(initial_consonants);
const ConsonantSet final_set = consonant_set(final_consonants);

// Vowel runs of up to three letters as numbers: each letter a digit from 1 to 30 (its base
// among a e i o u y, times five, plus its mark, plus one) in base 31. A run is acceptable when
// some cluster matches it; a letter without a mark matches any mark, so each cluster enters
// every run it matches with some of its marks left off.
constexpr std::size_t run_radix = 31;
constexpr std::size_t run_codes = run_radix * run_radix * run_radix;
constexpr std::u16string_view vowel_order = u"aeiouy";
constexpr std::size_t mark_count = 5;

std::size_t run_digit(char16_t base, Mark mark) {
    return vowel_order.find(base) * mark_count + static_cast<std::size_t>(mark) + 1;
}

struct RunSets {
    std::bitset<run_codes> open;          // runs that begin some cluster: nothing follows them
    std::bitset<run_codes> before_final;  // runs equal to a cluster that takes a final
};

void add_runs(RunSets& sets, const HeldCluster& cluster, std::size_t j, std::size_t code) {
    if (j > 0) {
        sets.open.set(code);
        if (j == cluster.size && cluster.takes_final) {
            sets.before_final.set(code);
        }
    }
    if (j == cluster.size) {
        return;
    }
    const ClusterVowel& vowel = cluster.vowels[j];
    add_runs(sets, cluster, j + 1, code * run_radix + run_digit(vowel.base, Mark::None));
    if (vowel.mark != Mark::None) {
        add_runs(sets, cluster, j + 1, code * run_radix + run_digit(vowel.base, vowel.mark));
    }
}

RunSets make_run_sets() {
    RunSets made;
    for (const HeldCluster& cluster : held_clusters()) {
        add_runs(made, cluster, 0, 0);
    }
    return made;
}

const RunSets run_sets = make_run_sets();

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
    if (n > longest_syllable) {
        return false;
    }
    // One pass for the letter check and the vowel run: vowel_span's rules, without its second
    // look at the letters, since validity is asked at every key and for every mark tried.
    VowelSpan span{n, n, true};
    for (std::size_t i = 0; i < n; ++i) {
        const Letter& letter = letters[i];
        if (!is_ascii_lower(letter.ch) || (letter.mark == Mark::Stroke && letter.ch != u'd')) {
            return false;
        }
        if (!is_vowel_char(letter.ch)) {
            continue;
        }
        if (span.first == n) {
            span.first = i;
        } else if (span.end != i) {
            return false;  // a vowel after the consonants that follow the run
        }
        span.end = i + 1;
    }
    if (span.first == 1 && span.end - span.first >= 2 && letters[1].mark == Mark::None &&
        ((letters[0].ch == u'q' && letters[1].ch == u'u') ||
         (letters[0].ch == u'g' && letters[1].ch == u'i'))) {
        span.first = 2;  // the u of qu and the i of gi belong to the initial
    }
    if (span.first == n) {
        return tone == Tone::None && consonants_in(letters, 0, n, longest_initial, initial_set);
    }
    if (span.first > 0 && !consonants_in(letters, 0, span.first, longest_initial, initial_set)) {
        return false;
    }

    // A run no cluster is as long as is matched by none.
    if (span.end - span.first > longest_cluster) {
        return false;
    }
    std::size_t run = 0;
    for (std::size_t i = span.first; i < span.end; ++i) {
        run = run * run_radix + run_digit(letters[i].ch, letters[i].mark);
    }
    const bool final_follows = span.end < n;
    if (!(final_follows ? run_sets.before_final : run_sets.open).test(run)) {
        return false;
    }
    if (final_follows) {
        if (!consonants_in(letters, span.end, n, longest_final, final_set)) {
            return false;
        }
        if (is_stop_final(n - span.end, &letters[span.end]) && tone != Tone::None &&
            tone != Tone::Acute && tone != Tone::Dot) {
            return false;
        }
    }
    return true;
}

bool WordBuffer::ends_short_of_syllable() const {
    // The rime ue is uê (huế, thuê) unless the u belongs to the initial qu (que), which
    // vowel_span already leaves out of the run: a plain u e is on its way to uê, never an end.
    const VowelSpan span = vowel_span();
    return span.end - span.first >= 2 && letters[span.first].ch == u'u' &&
           letters[span.first].mark == Mark::None && letters[span.first + 1].ch == u'e' &&
           letters[span.first + 1].mark == Mark::None;
}

}  // namespace hv::engine
