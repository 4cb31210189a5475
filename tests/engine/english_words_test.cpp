// The English words kept as typed, measured on whole word lists: Debian's Vietnamese dictionary
// (every syllable must still compose) and an English list other than the one built in.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary_syllables.h"
#include "engine/letters.h"
#include "engine/word_lists.h"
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
        // Words Telex would change, in any case.
        {u"coffeepot", true},
        {u"Coffeepot", true},
        {u"PESSIMISM", true},
        {u"esteemed", true},
        {u"quests", true},
        {u"reemerges", true},
        {u"coffeepots", true},
        // Words a syllable would be lost to: thú, hể, ứa, tét.
        {u"thus", false},
        {u"here", false},
        {u"was", false},
        {u"test", false},
        // Words Telex never changes need no entry.
        {u"a", false},
        {u"the", false},
        {u"zygotes", false},
        // Not words of the list.
        {u"coffeepo", false},
        {u"", false},
        {u"aaaa", false},
        {u"zzzzzz", false},
        {u"co-op", false},
        {u"caf\u00E9", false},
        {u"t3st", false},
        {std::u16string(64, u'a'), false},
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
        {u"được", true},      {u"Đường", true},     {u"a", false},      {u"thu", false},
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

std::set<std::u16string> dictionary_syllables() {
    std::optional<std::set<std::u16string>> syllables =
        word_data::read_dictionary_syllables(HV_VIETNAMESE_WORDS);
    EXPECT_TRUE(syllables) << HV_VIETNAMESE_WORDS;
    return syllables.value_or(std::set<std::u16string>{});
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
        for (auto place : {word_data::TonePlace::AtEnd, word_data::TonePlace::AfterVowel}) {
            const std::u16string keys = word_data::telex_spelling(syllable, place);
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
