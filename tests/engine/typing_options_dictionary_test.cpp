// Every syllable of a Vietnamese dictionary, typed the usual way in Telex, comes out the same
// with each typing option on as with it off: the options only act on keys no Vietnamese writer
// types for the syllable.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <set>
#include <string>

#include "dictionary_syllables.h"
#include "engine/letters.h"
#include "screen_session.h"

namespace hv::engine {
namespace {

struct TypingOption {
    const char* name;
    void (*set)(compose::ScreenSession&);
};

const TypingOption typing_options[] = {
    {"quick Telex", [](compose::ScreenSession& s) { s.quick_keys(true, false, false); }},
    {"quick start", [](compose::ScreenSession& s) { s.quick_keys(false, true, false); }},
    {"quick end", [](compose::ScreenSession& s) { s.quick_keys(false, false, true); }},
    {"sentence capital", [](compose::ScreenSession& s) { s.sentence_capitals(true); }},
    {"Esc", [](compose::ScreenSession& s) { s.esc_restores_keys(true); }},
};

std::u16string typed(std::u16string_view keys, const TypingOption* option, bool english) {
    compose::ScreenSession session(InputMethod::Telex, false, true);
    session.keep_english_words(english);
    if (option != nullptr) {
        option->set(session);
    }
    for (char16_t key : keys) {
        session.type(key);
    }
    session.finish();
    return session.screen();
}

// Each syllable typed alone, after a blank, and as the first word of a sentence, where the
// capital is typed as a writer types it with Shift: the option must change none of them.
TEST(TypingOptions, LeaveEveryDictionarySyllableAsTyped) {
    const std::optional<std::set<std::u16string>> syllables =
        word_data::read_dictionary_syllables(HV_VIETNAMESE_WORDS);
    ASSERT_TRUE(syllables) << HV_VIETNAMESE_WORDS;
    for (const TypingOption& option : typing_options) {
        for (bool english : {false, true}) {
            std::size_t checked = 0;
            std::size_t changed = 0;
            for (const std::u16string& syllable : *syllables) {
                for (auto place : {word_data::TonePlace::AtEnd, word_data::TonePlace::AfterVowel}) {
                    const std::u16string keys = word_data::telex_spelling(syllable, place);
                    if (keys.empty()) {
                        continue;
                    }
                    std::u16string capital_keys = keys;
                    capital_keys[0] = ascii_upper(capital_keys[0]);
                    for (const std::u16string& text :
                         {u"xin " + keys + u" ", u"xin. " + capital_keys + u" "}) {
                        ++checked;
                        if (typed(text, &option, english) != typed(text, nullptr, english)) {
                            ++changed;
                            ADD_FAILURE() << option.name << (english ? ", English on: " : ": ")
                                          << ::testing::PrintToString(text);
                        }
                    }
                }
            }
            std::printf("%s%s: %zu of %zu typed syllables changed\n", option.name,
                        english ? " with Keep English" : "", changed, checked);
            EXPECT_GT(checked, 10000u);
        }
    }
}

}  // namespace
}  // namespace hv::engine
