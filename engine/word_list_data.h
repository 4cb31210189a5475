#pragma once

// The word lists built into the program, generated at build time by
// tools/word_data/word_lists.py from Debian's word lists; nothing here is edited by hand.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace hv::engine::word_data {

// Words sorted by their UTF-8 bytes and front-coded in blocks: a block starts at
// block_starts[b] with a byte 0 and a whole word; every later word of the block is one byte below
// 0x20 giving how many bytes it shares with the word before it, then its remaining bytes.
struct FrontCodedList {
    const char* bytes;
    std::size_t size;
    const std::uint32_t* block_starts;
    std::size_t block_count;

    // True when the list holds exactly these UTF-8 bytes.
    bool contains(std::string_view word) const;
};

// Common English words that Telex changes with some option, lower case, a to z only, less every
// word that Telex turns into a syllable of a Vietnamese dictionary.
extern const FrontCodedList english_list;
// Those of the most common English words that double a Telex tone key (off, less, class).
extern const FrontCodedList doubled_key_english_list;
// Vietnamese syllables in common use that carry a mark, a tone or đ: lower case, precomposed,
// as UTF-8.
extern const FrontCodedList syllable_list;
// Abbreviations written in capitals (gif, uri) that Telex turns into a rare syllable by a tone key
// alone: lower case, a to z.
extern const FrontCodedList abbreviation_list;

// An English word that Telex composes into a Vietnamese syllable, with how common each reading is:
// english_class 5 for the most common English words (SCOWL size 10) down to 1 (size 50), and 0
// for a word of SCOWL's larger lists or abbreviations (max, conf);
// syllable_class 0 for a syllable seldom or never seen in the Vietnamese texts, up to 4.
struct AmbiguousWord {
    const char* keys;  // lower case, a to z
    std::uint8_t english_class;
    std::uint8_t syllable_class;
    // The keys type the syllable in an order no Telex writer uses: its tone changes once set
    // (dwarf, dừa) or a mark comes after the tone (reset, rết).
    bool out_of_order;
    // The syllable is one of the 500 most often seen in the Vietnamese texts.
    bool common_syllable;
};
// Sorted by keys.
extern const AmbiguousWord ambiguous_words[];
extern const std::size_t ambiguous_word_count;

}  // namespace hv::engine::word_data
