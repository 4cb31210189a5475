// The engine's cost per key as the key decision asks for it (text, the key, text), for sentences
// and for words far longer than any syllable.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "engine/composer.h"

namespace {

using hv::InputMethod;
using hv::engine::Composer;

constexpr std::u16string_view telex_text =
    u"Tieengs Vieetj laf ngoon nguwx chinhs thuwcs cuar nuwowcs Coongj hoaf xaax hooij chur "
    u"nghiax Vieetj Nam. Ddaay laf tieengs mej ddeer cuar khoangr tams muwowi laam trieeuj "
    u"nguwowif, vaf laf ngoon nguwx thuws hai cuar nhieeuf daan toocj thieeur soos. Chuwx "
    u"quoocs nguwx duwaj treen bangr chuwx caai Latinh vowis caacs daaus thanh ddieeuj.";

constexpr std::u16string_view vni_text =
    u"Tie6ng1 Vie6t5 la2 ngo6n ngu74 chi1nh thu71c cu3a nu7o71c Co6ng5 ho2a xa4 ho6i5 chu3 "
    u"nghi4a Vie6t5 Nam. D9a6y la2 tie6ng1 me5 d9e3 cu3a khoa3ng ta1m mu7o7i la8m trie6u5 "
    u"ngu7o7i2, va2 la2 ngo6n ngu74 thu71 hai cu3a nhie6u2 da6n to6c5 thie63u so61.";

void type_text(benchmark::State& state, std::u16string_view text, InputMethod method) {
    Composer composer;
    composer.method = method;
    composer.auto_restore = true;
    std::size_t keys = 0;
    for (auto _ : state) {
        for (char16_t key : text) {
            if (composer.is_word_key(key)) {
                std::u16string before = composer.text();
                composer.push_key(key);
                std::u16string after = composer.text();
                benchmark::DoNotOptimize(before);
                benchmark::DoNotOptimize(after);
            } else {
                benchmark::DoNotOptimize(composer.final_text());
                composer.reset();
            }
            ++keys;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(keys));
    state.counters["ns_per_key"] = benchmark::Counter(
        static_cast<double>(keys), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TelexSentence(benchmark::State& state) {
    type_text(state, telex_text, InputMethod::Telex);
}
void BM_VniSentence(benchmark::State& state) {
    type_text(state, vni_text, InputMethod::VNI);
}

double thread_cpu_us() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Windows removes a hook that answers too slowly, so the slowest key counts, not the mean. Thread
// CPU time is used so that another process taking the core does not count against a key.
void report_key_times(benchmark::State& state, std::vector<double>& key_us) {
    std::sort(key_us.begin(), key_us.end());
    const auto at = [&](double fraction) {
        return key_us[static_cast<std::size_t>(fraction * static_cast<double>(key_us.size() - 1))];
    };
    state.counters["median_key_us"] = at(0.5);
    state.counters["p99_key_us"] = at(0.99);
    state.counters["slowest_key_us"] = key_us.back();
}

// What the key decision asks of the engine for one key of a word.
template <typename Step>
double timed_key(Composer& composer, Step step) {
    const double start = thread_cpu_us();
    std::u16string before = composer.text();
    step();
    std::u16string after = composer.text();
    const double spent = thread_cpu_us() - start;
    benchmark::DoNotOptimize(before);
    benchmark::DoNotOptimize(after);
    return spent;
}

// One word of N keys with no word end (a held key, a pasted token).
void BM_LongWord(benchmark::State& state) {
    const auto length = static_cast<std::size_t>(state.range(0));
    std::vector<double> key_us;
    key_us.reserve(length * 8);
    for (auto _ : state) {
        Composer composer;
        composer.auto_restore = true;
        for (std::size_t i = 0; i < length; ++i) {
            key_us.push_back(timed_key(composer, [&] { composer.push_key(u"aws"[i % 3]); }));
        }
    }
    report_key_times(state, key_us);
}

// Letters that make no syllable, after a Vietnamese start: the word is given back as typed, or,
// with keeping words as typed off, stays composed with its tone on the ê.
std::u16string long_word(std::size_t length) {
    std::u16string keys = u"vieetj";
    for (std::size_t i = keys.size(); i < length; ++i) {
        keys.push_back(u"bcdfghklmnpqrtvxaeiouyAEW"[(i * 7 + i / 5) % 25]);
    }
    return keys;
}

// Backspaces typed at the end of a word of N keys; each re-opens the shorter word it leaves.
void BM_BackspaceInLongWord(benchmark::State& state) {
    constexpr int backspaces = 20;
    const std::u16string keys = long_word(static_cast<std::size_t>(state.range(0)));
    std::vector<double> key_us;
    for (auto _ : state) {
        state.PauseTiming();
        Composer composer;
        composer.auto_restore = state.range(1) != 0;
        for (char16_t key : keys) {
            composer.push_key(key);
        }
        benchmark::DoNotOptimize(composer.text());
        state.ResumeTiming();
        for (int i = 0; i < backspaces; ++i) {
            key_us.push_back(timed_key(composer, [&] { composer.backspace(); }));
        }
    }
    report_key_times(state, key_us);
}

}  // namespace

BENCHMARK(BM_TelexSentence);
BENCHMARK(BM_VniSentence);
BENCHMARK(BM_LongWord)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackspaceInLongWord)
    ->ArgNames({"keys", "restore"})
    ->ArgsProduct({{100, 1000, 10000}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
