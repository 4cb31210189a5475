// Cost of a word end with shorthand and English words on, against the composer's own final text.
// Nothing is added per key: both features act only when a word ends.
#include <benchmark/benchmark.h>

#include <string_view>

#include "engine/composer.h"
#include "engine/joined_token.h"
#include "engine/quick_keys.h"
#include "engine/sentence_capital.h"
#include "engine/sentence_language.h"
#include "engine/shorthand.h"
#include "engine/word_end.h"
#include "engine/word_in_context.h"
#include "engine/word_lists.h"

namespace {

using namespace hv::engine;

constexpr std::u16string_view words[] = {u"coffeepot", u"vieetj",    u"thus",
                                         u"pessimism", u"nguwowif",  u"esteemed",
                                         u"vn",        u"reemerges", u"URI"};

Composer composer_with(std::u16string_view keys) {
    Composer composer;
    composer.auto_restore = true;
    for (char16_t key : keys) {
        composer.push_key(key);
    }
    return composer;
}

void BM_ComposerFinalText(benchmark::State& state) {
    const Composer composer = composer_with(words[state.range(0)]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(composer.final_text());
    }
}
BENCHMARK(BM_ComposerFinalText)->DenseRange(0, std::size(words) - 1);

void BM_WordEndEndWord(benchmark::State& state) {
    ShorthandSlot slot;
    slot.store(parse_shorthand("vn\tVi\xE1\xBB\x87t Nam\nko\tkh\xC3\xB4ng\n").table);
    WordEnd word_end(&slot);
    word_end.shorthand = true;
    word_end.keep_english = true;
    const Composer composer = composer_with(words[state.range(0)]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(word_end.end_word(composer));
    }
}
BENCHMARK(BM_WordEndEndWord)->DenseRange(0, std::size(words) - 1);

// The whole of a word end as the keyboard hook makes it, with the sentence and the token: a word
// of an English sentence whose first words are still pending (the costliest case: the
// correction of those words is built), then the blank after it.
void BM_WordEndInSentence(benchmark::State& state) {
    ShorthandSlot slot;
    WordEnd word_end(&slot);
    word_end.keep_english = true;
    SentenceLanguage sentence;
    sentence.keep_english = true;
    JoinedToken token;
    const Composer word = composer_with(words[state.range(0)]);
    const Composer opening[] = {composer_with(u"This"), composer_with(u"is"), composer_with(u"a"),
                                composer_with(u"test")};
    const auto end_word = [&](const Composer& composer, char16_t ending) {
        EndedWord ended = end_word_in_context(word_end, sentence, token, composer, ending);
        benchmark::DoNotOptimize(ended.earlier);
        sentence.character_typed(ending);
        return std::move(ended.text);
    };
    for (auto _ : state) {
        state.PauseTiming();
        sentence.forget();
        for (const Composer& composer : opening) {
            end_word(composer, u' ');
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(end_word(word, u' '));
    }
}
BENCHMARK(BM_WordEndInSentence)->DenseRange(0, std::size(words) - 1);

// The same word end with every typing option on: the quick consonants finish the word and the
// sentence capital reads it, as the keyboard hook has them do.
void BM_WordEndInSentenceWithOptions(benchmark::State& state) {
    ShorthandSlot slot;
    WordEnd word_end(&slot);
    word_end.keep_english = true;
    SentenceLanguage sentence;
    sentence.keep_english = true;
    JoinedToken token;
    QuickKeys quick;
    quick.telex_pairs = quick.start_consonants = quick.end_consonants = true;
    quick.keep_english = true;
    SentenceCapital capital;
    capital.on = true;
    const std::u16string_view keys = words[state.range(0)];
    const Composer opening[] = {composer_with(u"This"), composer_with(u"is"), composer_with(u"a"),
                                composer_with(u"test")};
    const auto end_word = [&](Composer& composer, char16_t ending) {
        quick.finish_word(composer, ending);
        EndedWord ended = end_word_in_context(word_end, sentence, token, composer, ending);
        benchmark::DoNotOptimize(ended.earlier);
        capital.word_ended(ended.text);
        sentence.character_typed(ending);
        quick.character_typed(ending);
        capital.character_typed(ending);
        return std::move(ended.text);
    };
    for (auto _ : state) {
        state.PauseTiming();
        sentence.forget();
        for (Composer composer : opening) {
            end_word(composer, u' ');
        }
        Composer word = composer_with(u"");
        for (char16_t key : keys) {
            quick.push_key(word, key);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(end_word(word, u' '));
    }
}
BENCHMARK(BM_WordEndInSentenceWithOptions)->DenseRange(0, std::size(words) - 1);

void BM_AmbiguousLookup(benchmark::State& state) {
    const std::u16string_view word = words[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(ambiguous_reading(word));
    }
}
BENCHMARK(BM_AmbiguousLookup)->DenseRange(0, std::size(words) - 1);

void BM_EnglishLookup(benchmark::State& state) {
    const std::u16string_view word = words[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(is_common_english_word(word));
    }
}
BENCHMARK(BM_EnglishLookup)->DenseRange(0, std::size(words) - 1);

void BM_SyllableLookup(benchmark::State& state) {
    constexpr std::u16string_view syllables[] = {u"thú", u"Nghiêng", u"cofeepot", u"được"};
    const std::u16string_view word = syllables[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(is_common_vietnamese_syllable(word));
    }
}
BENCHMARK(BM_SyllableLookup)->DenseRange(0, 3);

}  // namespace

BENCHMARK_MAIN();
