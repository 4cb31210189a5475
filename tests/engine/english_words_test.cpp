// The English words kept as typed, measured on whole word lists: Vietnamese text the build never
// reads (every word must still compose) and English lists other than the one built in.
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
#include "engine/letter_case.h"
#include "engine/letters.h"
#include "engine/word_lists.h"
#include "engine_test_support.h"
#include "screen_session.h"
#include "engine/utf8.h"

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
        // Words of software, from the larger lists and the abbreviations: ãu, dỉ, déc.
        {u"aux", true},
        {u"dir", true},
        {u"desc", true},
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

// English keys that compose to a syllable carry how common each reading is; those of the larger
// lists and the abbreviations (max, conf) are English keys too, of the lowest class.
TEST(AmbiguousWords, Lookup) {
    struct Case {
        std::u16string_view keys;
        std::optional<int> english_class;
        bool out_of_order;
    };
    const Case cases[] = {
        {u"this", 5, false},           {u"Thus", 5, false},
        {u"reset", 4, true},           {u"max", 0, false},
        {u"CONF", 0, false},           {u"coffeepot", std::nullopt, false},
        {u"thú", std::nullopt, false},
    };
    for (const Case& c : cases) {
        const std::optional<AmbiguousReading> reading = ambiguous_reading(c.keys);
        ASSERT_EQ(reading.has_value(), c.english_class.has_value()) << ascii(c.keys);
        if (reading) {
            EXPECT_EQ(reading->english_class, *c.english_class) << ascii(c.keys);
            EXPECT_EQ(reading->out_of_order, c.out_of_order) << ascii(c.keys);
        }
    }
}

std::vector<std::u16string> read_lines(const char* path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    engine::Utf8Decoder decoder;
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

// Vietnamese words from text that the word-list build never reads, so that a fault in how the
// build leaves words out shows here: a sample written for this test and Unicode CLDR's Vietnamese
// names of places and numbers (the build reads other CLDR files). Each word is kept only when
// Halverin types its Telex spelling as the word with the option off: foreign place names and
// words Telex cannot type say nothing about the option.
struct UnreadWord {
    std::u16string word;
    std::u16string keys;  // its Telex spelling
    bool modern;          // the tone placement that types the word
};

bool is_word_letter(char16_t ch) {
    return is_ascii_letter(ch) || ch == small_d_stroke || ch == capital_d_stroke ||
           decompose_letter(ch).found;
}

std::vector<UnreadWord> words_of_unread_text() {
    std::set<std::u16string> words;
    for (const char* path : {HV_VIETNAMESE_SAMPLE, HV_CLDR_PLACE_NAMES, HV_CLDR_NUMBER_NAMES}) {
        std::u16string word;
        for (const std::u16string& line : read_lines(path)) {
            for (std::size_t i = 0; i <= line.size(); ++i) {
                if (i < line.size() && is_word_letter(line[i])) {
                    word.push_back(small_letter(line[i]));
                    continue;
                }
                // Words of plain letters never change in Telex, with the option or without.
                if (!std::all_of(word.begin(), word.end(), is_ascii_lower)) {
                    words.insert(word);
                }
                word.clear();
            }
        }
    }
    std::vector<UnreadWord> typed_words;
    for (const std::u16string& word : words) {
        for (auto place : {word_data::TonePlace::AtEnd, word_data::TonePlace::AfterVowel}) {
            const std::u16string keys = word_data::telex_spelling(word, place);
            for (bool modern : {false, true}) {
                if (!keys.empty() && typed(keys + u" ", false, modern) == word + u" ") {
                    typed_words.push_back({word, keys, modern});
                }
            }
        }
    }
    return typed_words;
}

TEST(EnglishWords, NoVietnameseWordOfTextTheBuildNeverReadChanges) {
    const std::vector<UnreadWord> words = words_of_unread_text();
    std::set<std::u16string> distinct;
    for (const UnreadWord& w : words) {
        distinct.insert(w.word);
        EXPECT_EQ(typed(w.keys + u" ", true, w.modern), w.word + u" ")
            << ascii(w.keys) << (w.modern ? " modern" : " classic");
    }
    std::printf("Vietnamese text the build never reads: %zu words, %zu key strings typed\n",
                distinct.size(), words.size());
    // Guards against the texts not being read at all.
    EXPECT_GT(distinct.size(), 300u);
}

struct Rates {
    std::size_t words = 0;
    std::size_t syllable_words = 0;  // compose to a syllable of the dictionary
    std::size_t unread_words = 0;    // compose to a word of the text the build never reads
    std::size_t unread_kept = 0;     // of those, shown differently with the option on
    std::size_t other_words = 0;     // all the others
    std::size_t changed_off = 0;     // of those, changed with the option off
    std::size_t changed_on = 0;      // of those, changed with the option on
};

Rates measure(const char* path, const std::set<std::u16string>& syllables,
              const std::set<std::u16string>& unread_words) {
    Rates rates;
    for (const std::u16string& word : read_lines(path)) {
        if (word.empty() || !std::all_of(word.begin(), word.end(), is_ascii_lower)) {
            continue;
        }
        ++rates.words;
        const std::u16string off = typed(word, false);
        const std::u16string on = typed(word, true);
        const std::u16string off_modern = typed(word, false, true);
        if (unread_words.contains(off) || unread_words.contains(off_modern)) {
            ++rates.unread_words;
            rates.unread_kept += on != off;
        }
        // The dictionary places some tones the modern way (loà, toé).
        if (syllables.contains(off) || syllables.contains(off_modern)) {
            ++rates.syllable_words;
        } else {
            ++rates.other_words;
            rates.changed_off += off != word;
            rates.changed_on += on != word;
        }
    }
    std::printf(
        "%s: %zu lower-case words; %zu compose to a word of the unread Vietnamese text (%zu of "
        "them changed by the option); %zu to a dictionary syllable; of the other %zu, changed: "
        "%zu (%.2f %%) without the option, %zu (%.2f %%) with it\n",
        path, rates.words, rates.unread_words, rates.unread_kept, rates.syllable_words,
        rates.other_words, rates.changed_off, 100.0 * rates.changed_off / rates.other_words,
        rates.changed_on, 100.0 * rates.changed_on / rates.other_words);
    return rates;
}

TEST(EnglishWords, FewWordsOfAnotherListChange) {
    const std::set<std::u16string> syllables = dictionary_syllables();
    std::set<std::u16string> unread_words;
    for (const UnreadWord& w : words_of_unread_text()) {
        unread_words.insert(w.word);
    }
    for (const char* list : {HV_ENGLISH_TEST_WORDS, HV_ENGLISH_SMALL_WORDS}) {
        const Rates rates = measure(list, syllables, unread_words);
        ASSERT_GT(rates.other_words, 30000u) << list;
        EXPECT_LE(rates.changed_on * 100, rates.other_words) << list;
        // English words that Telex turns into a Vietnamese word: the option must leave that
        // word to Vietnamese.
        EXPECT_GT(rates.unread_words, 0u) << list;
        EXPECT_EQ(rates.unread_kept, 0u) << list;
    }
}

}  // namespace
}  // namespace hv::engine
