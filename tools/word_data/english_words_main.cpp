// halverin-english-words DICTIONARY OUTPUT AMBIGUOUS ENGLISH...
//
// Writes the words of English word lists (the lower-case a-z ones) that may be kept as typed.
// Left out: every word that a Vietnamese dictionary's syllable would be lost to, because it is
// the Telex spelling of a syllable or because the engine composes it into one (here -> hể,
// was -> ứa) with either tone placement; and every word that Telex never changes with any
// option, which the program would never look up. The quick consonant options change words that
// plain Telex leaves (far, tags, bugs): such words are kept, so that Keep English can guard them.
// Run at build time; nothing of the dictionary is written.
//
// AMBIGUOUS receives every word that Telex (classic tones, words that cannot be Vietnamese kept
// as typed) composes into letters with a mark or a tone, one
// "word<TAB>composed<TAB>dictionary<TAB>order" a line ("-" when the composition is no syllable of
// the dictionary; order "out-of-order" when the keys type the syllable in an order no Telex writer
// uses, else "-"): those composed into a syllable of the dictionary or of the program's list are
// the words whose language the sentence decides (word_lists.py picks them).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary_syllables.h"
#include "engine/composer.h"
#include "engine/letters.h"
#include "engine/utf8.h"

namespace {

using hv::engine::Composer;

// What Telex shows for the keys with every option: tone placement classic or modern, auto-restore
// off or on. VNI needs digits to change a word, so these are all the ways a word can come out.
std::vector<std::u16string> compositions(const std::u16string& keys) {
    std::vector<std::u16string> texts;
    for (const bool modern_tone : {false, true}) {
        for (const bool auto_restore : {false, true}) {
            Composer composer;
            composer.method = hv::InputMethod::Telex;
            composer.modern_tone = modern_tone;
            composer.auto_restore = auto_restore;
            for (const char16_t key : keys) {
                composer.push_key(key);
            }
            texts.push_back(composer.final_text());
        }
    }
    return texts;
}

// Telex writers put a letter's mark before the word's tone and type one tone: keys whose tone
// changes once set (dwarf: dửa, then dừa) or whose mark comes after the tone (reset: ré, then
// rế) are how an English word comes out, not how anyone types the syllable.
bool typed_out_of_order(const std::u16string& keys) {
    Composer composer;
    composer.method = hv::InputMethod::Telex;
    std::optional<hv::engine::Tone> tone;
    std::size_t marks = 0;
    for (const char16_t key : keys) {
        composer.push_key(key);
        std::optional<hv::engine::Tone> now;
        std::size_t now_marks = 0;
        for (const char16_t shown : composer.text()) {
            const hv::engine::DecomposedLetter letter = hv::engine::decompose_letter(shown);
            if (!letter.found) {
                continue;
            }
            if (letter.tone != hv::engine::Tone::None) {
                now = letter.tone;
            }
            now_marks += letter.mark != hv::engine::Mark::None ? 1 : 0;
        }
        if (tone && ((now && *now != *tone) || now_marks > marks)) {
            return true;
        }
        tone = now;
        marks = now_marks;
    }
    return false;
}

// Keys that the quick Telex pairs or the quick start and end consonants may read otherwise: a
// doubled pair letter or f, j, w at the start; g, h or k last but for tone keys. A superset of
// what they change: the options ask the list only after they have changed a word.
bool quick_keys_may_change(const std::string& keys) {
    constexpr std::string_view pair_letters = "cgknpqt";
    constexpr std::string_view start_letters = "fjw";
    constexpr std::string_view end_letters = "ghk";
    constexpr std::string_view tone_keys = "sfrxj";
    if (keys.size() < 2) {
        return false;
    }
    if (start_letters.find(keys[0]) != std::string_view::npos ||
        (keys[0] == keys[1] && pair_letters.find(keys[0]) != std::string_view::npos)) {
        return true;
    }
    std::size_t last = keys.size();
    while (last > 1 && tone_keys.find(keys[last - 1]) != std::string_view::npos) {
        --last;
    }
    return end_letters.find(keys[last - 1]) != std::string_view::npos;
}

bool is_lower_ascii_word(const std::string& line) {
    if (line.empty()) {
        return false;
    }
    for (const char ch : line) {
        if (ch < 'a' || ch > 'z') {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: halverin-english-words DICTIONARY OUTPUT AMBIGUOUS ENGLISH...\n");
        return 2;
    }
    const auto syllables = hv::word_data::read_dictionary_syllables(argv[1]);
    if (!syllables || syllables->empty()) {
        std::fprintf(stderr, "halverin-english-words: %s is missing or not a UTF-8 dictionary\n",
                     argv[1]);
        return 1;
    }
    std::set<std::u16string> spellings;
    for (const std::u16string& syllable : *syllables) {
        for (auto place : {hv::word_data::TonePlace::AtEnd, hv::word_data::TonePlace::AfterVowel}) {
            spellings.insert(hv::word_data::telex_spelling(syllable, place));
        }
    }

    // A word may stand in more than one list (wamerican holds some of the abbreviations): each
    // word is chosen once.
    std::set<std::string> words;
    for (int i = 4; i < argc; ++i) {
        std::ifstream english(argv[i]);
        if (!english) {
            std::fprintf(stderr, "halverin-english-words: cannot read %s\n", argv[i]);
            return 1;
        }
        for (std::string line; std::getline(english, line);) {
            if (is_lower_ascii_word(line)) {
                words.insert(std::move(line));
            }
        }
    }
    std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
    std::ofstream ambiguous(argv[3], std::ios::binary | std::ios::trunc);
    std::size_t kept = 0;
    std::size_t left_out = 0;
    std::size_t unchanged = 0;
    for (const std::string& line : words) {
        const std::u16string keys(line.begin(), line.end());
        const std::vector<std::u16string> texts = compositions(keys);
        const auto is_syllable = [&](const std::u16string& text) {
            return syllables->contains(text);
        };
        // texts[1]: classic tones, kept as typed when not Vietnamese.
        const std::u16string& composed = texts[1];
        if (std::ranges::any_of(composed, [](char16_t c) { return c >= 0x80; })) {
            ambiguous << line << '\t' << hv::engine::to_utf8(composed) << '\t'
                      << (is_syllable(composed) ? "dictionary" : "-") << '\t'
                      << (typed_out_of_order(keys) ? "out-of-order" : "-") << '\n';
        }
        if (spellings.contains(keys) || std::ranges::any_of(texts, is_syllable)) {
            ++left_out;
            continue;
        }
        if (std::ranges::all_of(texts, [&](const std::u16string& text) { return text == keys; }) &&
            !quick_keys_may_change(line)) {
            ++unchanged;
            continue;
        }
        output << line << '\n';
        ++kept;
    }
    if (!output.flush()) {
        std::fprintf(stderr, "halverin-english-words: cannot write %s\n", argv[2]);
        return 1;
    }
    if (!ambiguous.flush()) {
        std::fprintf(stderr, "halverin-english-words: cannot write %s\n", argv[3]);
        return 1;
    }
    std::printf("%zu English words kept, %zu left out as Vietnamese, %zu never changed\n", kept,
                left_out, unchanged);
    return 0;
}
