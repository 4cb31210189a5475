#pragma once

#include <optional>
#include <string_view>

namespace hv::engine {

// True when the keys of a word, in any case, spell a common English word that Telex may change
// and does not turn into a Vietnamese syllable. Only ASCII letters can match.
bool is_common_english_word(std::u16string_view keys);

// True when the keys, in any case, spell one of the most common English words (SCOWL's sizes 10
// and 20) with a doubled Telex tone key (off, less, class): as common as any word a single key
// would make of them, they are that word and no escape.
bool is_frequent_doubled_key_word(std::u16string_view keys);

// True when a composed word, in any case, is a Vietnamese syllable in common use with a mark, a
// tone or đ: the only syllables that differ from the keys typed for them.
bool is_common_vietnamese_syllable(std::u16string_view word);

// True when the keys are all capitals and spell an abbreviation (GIF, URI, POSIX) that Telex
// turns into a syllable by a tone key alone, and no Vietnamese syllable the built-in texts use
// often (CÓ, BẢO): in capitals such keys are far more often the abbreviation.
bool is_capitals_abbreviation(std::u16string_view keys);

// How common the two readings of an English word that Telex composes into a Vietnamese syllable
// are (word_list_data.h says the scale of each).
struct AmbiguousReading {
    int english_class;
    int syllable_class;
    bool out_of_order;     // keys no Telex writer types for the syllable (dwarf, reset)
    bool common_syllable;  // one of the 500 syllables most often seen (có, sĩ, bên)
};

// The readings of keys that spell such a word, in any case; nothing for any other keys.
std::optional<AmbiguousReading> ambiguous_reading(std::u16string_view keys);

}  // namespace hv::engine
