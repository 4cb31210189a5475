/*
 * Answers the engine's questions about words by turning keys or a composed word into lower-case
 * UTF-8 bytes in a stack buffer and looking those bytes up in the generated data. The three key
 * checks accept only ASCII letters, lowered one byte per key, and search a front-coded list or the
 * sorted table of ambiguous words. The syllable check encodes any UTF-16 text itself before
 * searching the syllable list. Empty input, too-long input or any other character answers no.
 */
#include "engine/word_lists.h"

#include <algorithm>
#include <string>

#include "engine/letter_case.h"
#include "engine/letters.h"
#include "engine/word_list_data.h"

namespace hv::engine {

namespace {

// Longer than any word of the lists, in UTF-8 bytes.
constexpr std::size_t max_word_bytes = 63;

// Keys in any case, ASCII letters only.
bool spells_word_of(const word_data::FrontCodedList& list, std::u16string_view keys) {
    // The length check keeps the 63-byte buffer from overflowing, since each accepted key becomes
    // exactly one byte.
    if (keys.empty() || keys.size() > max_word_bytes) {
        return false;
    }
    char letters[max_word_bytes];
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!is_ascii_letter(keys[i])) {
            return false;
        }
        letters[i] = static_cast<char>(ascii_lower(keys[i]));
    }
    // The lookup matches these exact bytes only, so the caller's case never matters once the keys
    // have been lowered.
    return list.contains(std::string_view(letters, keys.size()));
}

}  // namespace

bool is_common_english_word(std::u16string_view keys) {
    return spells_word_of(word_data::english_list, keys);
}

bool is_frequent_doubled_key_word(std::u16string_view keys) {
    return spells_word_of(word_data::doubled_key_english_list, keys);
}

bool is_capitals_abbreviation(std::u16string_view keys) {
    constexpr std::size_t max_abbreviation = 5;
    if (keys.size() < 2 || keys.size() > max_abbreviation) {
        return false;
    }
    char letters[max_abbreviation];
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Only capitals A to Z pass, so "gif" or "Gif" answers false even when "gif" is in the
        // list.
        if (keys[i] < u'A' || keys[i] > u'Z') {
            return false;
        }
        letters[i] = static_cast<char>(ascii_lower(keys[i]));
    }
    return word_data::abbreviation_list.contains(std::string_view(letters, keys.size()));
}

std::optional<AmbiguousReading> ambiguous_reading(std::u16string_view keys) {
    if (keys.empty() || keys.size() > max_word_bytes) {
        return std::nullopt;
    }
    char letters[max_word_bytes];
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!is_ascii_letter(keys[i])) {
            return std::nullopt;
        }
        letters[i] = static_cast<char>(ascii_lower(keys[i]));
    }
    const std::string_view word(letters, keys.size());
    const word_data::AmbiguousWord* begin = word_data::ambiguous_words;
    const word_data::AmbiguousWord* end = begin + word_data::ambiguous_word_count;
    // The lower bound finds the first entry whose keys are not below the word. A prefix of a
    // listed word lands on that longer entry, which is why the exact comparison follows.
    const word_data::AmbiguousWord* found = std::lower_bound(
        begin, end, word, [](const word_data::AmbiguousWord& entry, std::string_view wanted) {
            return std::string_view(entry.keys) < wanted;
        });
    if (found == end || std::string_view(found->keys) != word) {
        return std::nullopt;
    }
    return AmbiguousReading{found->english_class, found->syllable_class, found->out_of_order,
                            found->common_syllable};
}

bool is_common_vietnamese_syllable(std::u16string_view word) {
    // Small letters as UTF-8; every letter of a syllable lies below U+2000.
    char bytes[max_word_bytes];
    std::size_t size = 0;
    for (const char16_t unit : word) {
        const char16_t ch = small_letter(unit);
        // A unit below 0x80 takes one byte, below 0x800 two, otherwise three. For example, đ
        // (U+0111) becomes C4 91, and ế (U+1EBF) becomes E1 BA BF.
        const std::size_t needed = ch < 0x80 ? 1 : ch < 0x800 ? 2 : 3;
        // The check comes before writing, so a word whose bytes would pass 63 answers false
        // without overrunning the buffer. A control unit below 0x20 also answers false.
        if (size + needed > max_word_bytes || ch < 0x20) {
            return false;
        }
        if (needed == 1) {
            bytes[size++] = static_cast<char>(ch);
        } else if (needed == 2) {
            bytes[size++] = static_cast<char>(0xC0 | (ch >> 6));
            bytes[size++] = static_cast<char>(0x80 | (ch & 0x3F));
        } else {
            bytes[size++] = static_cast<char>(0xE0 | (ch >> 12));
            bytes[size++] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
            bytes[size++] = static_cast<char>(0x80 | (ch & 0x3F));
        }
    }
    return word_data::syllable_list.contains(std::string_view(bytes, size));
}

}  // namespace hv::engine
