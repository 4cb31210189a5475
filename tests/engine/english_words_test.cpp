// The English words kept as typed, measured on whole word lists: Debian's Vietnamese dictionary
// (every syllable must still compose) and an English list other than the one built in.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/word_lists.h"
#include "engine/letters.h"
#include "engine_test_support.h"
#include "screen_session.h"
#include "utf8.h"

namespace hv::engine {
namespace {

using testing::ascii;

TEST(EnglishWords, Lookup) {
    struct Case {
        std::u16string_view keys;
        bool english;
    };
    const Case cases[] = {
        {u"coffeepot", true},  {u"Coffeepot", true},  {u"PESSIMISM", true},
        {u"esteemed", true},   {u"quests", true},     {u"reemerges", true},
        {u"a", true},          {u"zygotes", true},    {u"thus", true},
        {u"coffeepo", false},  {u"coffeepots", true}, {u"", false},
        {u"aaaa", false},      {u"zzzzzz", false},    {u"co-op", false},
        {u"caf\u00E9", false}, {u"t3st", false},      {std::u16string(64, u'a'), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_common_english_word(c.keys), c.english) << ascii(c.keys);
    }
}

TEST(VietnameseSyllables, Lookup) {
    struct Case {
        std::u16string_view word;
        bool syllable;
    };
    const Case cases[] = {
        {u"thú", true},       {u"Thú", true},       {u"NGHIÊNG", true}, {u"việt", true},
        {u"được", true},      {u"Đường", true},     {u"a", true},       {u"thu", true},
        {u"cofeepot", false}, {u"thus", false},     {u"", false},       {u"gét", false},
        {u"thú ", false},     {u"nghiêngg", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_common_vietnamese_syllable(c.word), c.syllable)
            << ascii(c.word) << " " << c.word.size();
    }
}

std::vector<std::u16string> read_lines(const char* path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    compose::Utf8Decoder decoder;
    std::u16string text;
    EXPECT_TRUE(decoder.feed(bytes, text) && decoder.finish()) << path;
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(u'\n', start)) != text.npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

std::u16string lower(std::u16string text) {
    for (char16_t& unit : text) {
        const DecomposedLetter parts = decompose_letter(unit);
        if (unit == capital_d_stroke) {
            unit = small_d_stroke;
        } else if (parts.found && is_ascii_upper(parts.base)) {
            for (int row = 0; row < vowel_row_count; ++row) {
                for (int tone = 0; tone < tone_count; ++tone) {
                    if (upper_vowels[row][tone] == unit) {
                        unit = lower_vowels[row][tone];
                    }
                }
            }
        } else {
            unit = ascii_lower(unit);
        }
    }
    return text;
}

// The lower-case syllables of the Vietnamese dictionary (its first line is the entry count).
std::set<std::u16string> dictionary_syllables() {
    std::set<std::u16string> syllables;
    const std::vector<std::u16string> lines = read_lines(HV_VIETNAMESE_WORDS);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::u16string word = lines[i].substr(0, lines[i].find(u'/'));
        std::size_t start = 0;
        while (start < word.size()) {
            std::size_t end = word.find(u' ', start);
            end = end == word.npos ? word.size() : end;
            if (end > start) {
                syllables.insert(lower(word.substr(start, end - start)));
            }
            start = end + 1;
        }
    }
    return syllables;
}

enum class TonePlace { AtEnd, AfterVowel };

// Telex keys for a syllable: each mark right after its vowel, the tone key at the end or right
// after the vowel that carries it. Empty when the syllable holds a character Telex cannot type.
std::u16string telex_keys(std::u16string_view syllable, TonePlace place) {
    std::u16string keys;
    char16_t tone_key = 0;
    std::size_t tone_at = 0;
    for (char16_t unit : syllable) {
        if (unit == small_d_stroke) {
            keys += u"dd";
            continue;
        }
        const DecomposedLetter parts = decompose_letter(unit);
        if (!parts.found) {
            if (!is_ascii_lower(unit)) {
                return {};
            }
            keys.push_back(unit);
            continue;
        }
        keys.push_back(parts.base);
        if (parts.mark == Mark::Circumflex) {
            keys.push_back(parts.base);
        } else if (parts.mark == Mark::Breve || parts.mark == Mark::Horn) {
            keys.push_back(u'w');
        }
        if (parts.tone != Tone::None) {
            tone_key = telex_tone_keys[static_cast<int>(parts.tone) - 1];
            tone_at = keys.size();
        }
    }
    if (tone_key != 0) {
        keys.insert(place == TonePlace::AtEnd ? keys.size() : tone_at, 1, tone_key);
    }
    return keys;
}

std::u16string typed(std::u16string_view keys, bool english, bool modern = false) {
    compose::ScreenSession session(InputMethod::Telex, modern, true);
    session.keep_english_words(english);
    for (char16_t key : keys) {
        session.type(key);
    }
    session.finish();
    return session.screen();
}

TEST(EnglishWords, NoSyllableOfTheVietnameseDictionaryChanges) {
    const std::set<std::u16string> syllables = dictionary_syllables();
    ASSERT_GT(syllables.size(), 6000u);
    std::size_t tried = 0;
    for (const std::u16string& syllable : syllables) {
        for (TonePlace place : {TonePlace::AtEnd, TonePlace::AfterVowel}) {
            const std::u16string keys = telex_keys(syllable, place);
            if (keys.empty()) {
                continue;
            }
            ++tried;
            for (bool modern : {false, true}) {
                EXPECT_EQ(typed(keys + u" ", true, modern), typed(keys + u" ", false, modern))
                    << ascii(keys) << (modern ? " modern" : " classic");
            }
        }
    }
    std::printf("Vietnamese dictionary: %zu syllables, %zu key strings typed\n", syllables.size(),
                tried);
    EXPECT_GT(tried, 2 * 6000u);
}

struct Rates {
    std::size_t words = 0;
    std::size_t syllable_words = 0;  // compose to a syllable of the dictionary
    std::size_t syllables_kept = 0;  // of those, shown differently with the option on
    std::size_t other_words = 0;     // all the others
    std::size_t changed_off = 0;     // of those, changed with the option off
    std::size_t changed_on = 0;      // of those, changed with the option on
};

Rates measure(const char* path, const std::set<std::u16string>& syllables) {
    Rates rates;
    for (const std::u16string& word : read_lines(path)) {
        if (word.empty() || !std::all_of(word.begin(), word.end(), is_ascii_lower)) {
            continue;
        }
        ++rates.words;
        const std::u16string off = typed(word, false);
        const std::u16string on = typed(word, true);
        // The dictionary places some tones the modern way (loà, toé).
        if (syllables.contains(off) || syllables.contains(typed(word, false, true))) {
            ++rates.syllable_words;
            rates.syllables_kept += on != off;
        } else {
            ++rates.other_words;
            rates.changed_off += off != word;
            rates.changed_on += on != word;
        }
    }
    std::printf(
        "%s: %zu lower-case words; %zu compose to a dictionary syllable (%zu of them changed by "
        "the option); of the other %zu, changed: %zu (%.2f %%) without the option, %zu (%.2f %%) "
        "with it\n",
        path, rates.words, rates.syllable_words, rates.syllables_kept, rates.other_words,
        rates.changed_off, 100.0 * rates.changed_off / rates.other_words, rates.changed_on,
        100.0 * rates.changed_on / rates.other_words);
    return rates;
}

TEST(EnglishWords, FewWordsOfAnotherListChange) {
    const std::set<std::u16string> syllables = dictionary_syllables();
    for (const char* list : {HV_ENGLISH_TEST_WORDS, HV_ENGLISH_SMALL_WORDS}) {
        const Rates rates = measure(list, syllables);
        ASSERT_GT(rates.other_words, 30000u) << list;
        EXPECT_LE(rates.changed_on * 100, rates.other_words) << list;
        EXPECT_EQ(rates.syllables_kept, 0u) << list;
    }
}

}  // namespace
}  // namespace hv::engine
