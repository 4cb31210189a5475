/*
 * Reads a Hunspell dictionary into a set of lower-case syllables, and turns a syllable into the
 * Telex keys that type it. The reader decodes the whole file as UTF-8 before splitting, so one bad
 * byte anywhere yields nullopt. The speller decomposes each letter into base, mark and tone, emits
 * keys letter by letter, and holds the tone key back until the end.
 */
#include "dictionary_syllables.h"

#include <fstream>
#include <iterator>

#include "engine/letter_case.h"
#include "engine/letters.h"
#include "engine/utf8.h"

namespace hv::word_data {

using namespace hv::engine;

std::optional<std::set<std::u16string>> read_dictionary_syllables(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    engine::Utf8Decoder decoder;
    std::u16string text;
    if (!decoder.feed(bytes, text) || !decoder.finish()) {
        return std::nullopt;
    }
    std::set<std::u16string> syllables;
    // With no newline the loop never runs, and an empty set comes back rather than nullopt.
    std::size_t start = text.find(u'\n');  // past the entry count
    while (start != text.npos && start < text.size()) {
        ++start;
        std::size_t end = text.find(u'\n', start);
        end = end == text.npos ? text.size() : end;
        const std::u16string_view line = std::u16string_view(text).substr(start, end - start);
        const std::u16string_view entry = line.substr(0, line.find(u'/'));
        std::u16string syllable;
        // Running i up to entry.size() flushes a line's last syllable without a trailing blank:
        // "Hà Nội" gives "hà" and "nội". Duplicates collapse in the set.
        for (std::size_t i = 0; i <= entry.size(); ++i) {
            if (i == entry.size() || entry[i] == u' ' || entry[i] == u'\r' || entry[i] == u'\t') {
                if (!syllable.empty()) {
                    syllables.insert(syllable);
                }
                syllable.clear();
            } else {
                syllable.push_back(small_letter(entry[i]));
            }
        }
        // start lands on the newline, and the ++start at the loop top steps past it.
        start = end;
    }
    return syllables;
}

std::u16string telex_spelling(std::u16string_view syllable, TonePlace place) {
    std::u16string keys;
    char16_t tone_key = 0;
    std::size_t tone_at = 0;
    for (char16_t unit : syllable) {
        if (unit == small_d_stroke) {
            keys += u"dd";
            continue;
        }
        const DecomposedLetter parts = decompose_letter(unit);
        // A letter with no mark or tone must be plain a-z, else the syllable cannot be spelled.
        if (!parts.found) {
            if (!is_ascii_lower(unit)) {
                return {};
            }
            keys.push_back(unit);
            continue;
        }
        if (!is_ascii_lower(parts.base)) {
            return {};
        }
        keys.push_back(parts.base);
        if (parts.mark == Mark::Circumflex) {
            keys.push_back(parts.base);
        } else if (parts.mark == Mark::Breve || parts.mark == Mark::Horn) {
            keys.push_back(u'w');
        }
        if (parts.tone != Tone::None) {
            tone_key = telex_tone_keys[static_cast<int>(parts.tone) - 1];
            // When several letters carry a tone, only the last one counts. For "việt" tone_at is 4
            // (after "viee"), so AfterVowel puts the tone key there and AtEnd puts it after the t.
            tone_at = keys.size();
        }
    }
    if (tone_key != 0) {
        keys.insert(place == TonePlace::AtEnd ? keys.size() : tone_at, 1, tone_key);
    }
    return keys;
}

}  // namespace hv::word_data
